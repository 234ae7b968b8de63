// The camera password in a real Secret Service (started for the test by with_keyring.sh): saving puts
// it into the keyring and not into the file, the next start reads it from there, and a password that
// is already in the file keeps working.
#include "core/AppState.h"
#include "net/Keyring.h"
#include "net/Settings.h"
#include "shell/AppDelegate.h"
#include "shell/Beallitasok.h"
#include "shell/Screens.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Presenter.h"
#include "ui/TextField.h"

#include "FileSizeLimit.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using shell::Beallitasok;

// Upper limit in milliseconds for one wait on the keyring or on what follows from it. The waits
// end as soon as their condition holds, so the full time is spent only when a test is about to
// fail.
static constexpr int keyringDeadlineMs = 20000;

class TestKeyring : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    // An unreadable file gives empty text too, so a check that something is absent needs a check
    // beside it that an expected line is present.
    static QByteArray fileText(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A hand-written, owner-only settings file.
    QString writeSettings(const QString &name, const QByteArray &text)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
            return {};
        // Closing writes out the buffered bytes, so the program finds the whole text when it opens
        // the path.
        f.close();
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return path;
    }

    // Turns the callback lookup into a plain call by running the event loop until the callback has
    // come. A missing password and a lookup that ran out of time both give nullopt.
    static std::optional<QString> keyringPassword(const QString &settingsFile)
    {
        std::optional<QString> found;
        bool done = false;
        // Declared after the locals that the callback writes to, so it is destroyed before them.
        QObject context;
        net::Keyring::readPassword(settingsFile, &context, [&](std::optional<QString> p) {
            found = p;
            done = true;
        });
        return QTest::qWaitFor([&] { return done; }, keyringDeadlineMs) ? found : std::nullopt;
    }

    // Starts the program's delegate on the file; true once the password is known.
    static std::unique_ptr<shell::AppDelegate> startWith(const QString &path, const QString &password)
    {
        auto app = std::make_unique<shell::AppDelegate>(shell::Options{path, {}, {}, false, {}});
        if (!app->didFinishLaunchingWithOptions() || !app->start())
            return nullptr;
        if (!QTest::qWaitFor([&] { return net::Settings::shared().cameraPassword == password; }, keyringDeadlineMs))
            return nullptr;
        return app;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(net::Keyring::sessionHasOne(), "run through with_keyring.sh");
        shell::registerScreens();
    }

    void saved_intoTheKeyringNotTheFile_andReadAtTheNextStart()
    {
        const QString path = dir.filePath(QStringLiteral("otthon.ini"));
        // Blanks at both ends, a comma, a semicolon, quotes and accented letters are what an INI
        // file would trim, split or escape; the password must come back exactly.
        const QString password = QStringLiteral(" kulcs,tartó;\"jelszó\" ");
        net::Settings::load(path);
        {
            // The block destroys the screen before the next start is played.
            std::unique_ptr<Beallitasok> screen(
                qobject_cast<Beallitasok *>(ui::Layout::shared().instantiate(Beallitasok::screenIdentifier)));
            screen->loadViewIfNeeded();
            screen->settingsFile = path;
            screen->Kiszolgalo()->setText(QStringLiteral("127.0.0.1:1"));
            screen->Azonosito()->setText(QStringLiteral("demo"));
            screen->Jelszo()->setText(password);
            QSignalSpy saved(screen.get(), &Beallitasok::saved);
            screen->MentesAction();
            // wait() counts only signals that arrive while it runs, so saved has to come from the
            // event loop, after MentesAction has returned.
            QVERIFY(saved.wait(keyringDeadlineMs));
        }
        const QByteArray text = fileText(path);
        QVERIFY(text.contains("installationId=demo"));
        QVERIFY2(!text.contains("cameraPassword") && !text.contains("kulcs"), text.constData());
        QCOMPARE(keyringPassword(path), std::optional<QString>(password));

        // The next start: the file has no password, the keyring gives it, no settings screen opens.
        net::Settings::shared() = net::Settings();
        auto app = startWith(path, password);
        QVERIFY(app);
        // An absence cannot be waited for, so a settings screen gets 200 ms in which it could
        // still open.
        QTest::qWait(200);
        QVERIFY(ui::Presenter::shared().screens().isEmpty());
    }

    // Fixed: a save that failed (here the file cannot grow, as on a full disk) had put the new
    // password into the keyring already, so that it was in force after a restart although the screen
    // said the old settings stayed. Now the file goes first: a failed save leaves the keyring as it was.
    void aFailedSave_leavesTheKeyringAsItWas()
    {
        const QString path = dir.filePath(QStringLiteral("hibas.ini"));
        const auto save = [&](const QString &id, const QString &password) {
            std::unique_ptr<Beallitasok> screen(
                qobject_cast<Beallitasok *>(ui::Layout::shared().instantiate(Beallitasok::screenIdentifier)));
            screen->loadViewIfNeeded();
            screen->settingsFile = path;
            screen->Kiszolgalo()->setText(QStringLiteral("127.0.0.1:1"));
            screen->Azonosito()->setText(id);
            screen->Jelszo()->setText(password);
            QSignalSpy saved(screen.get(), &Beallitasok::saved);
            screen->MentesAction();
            return saved.wait(keyringDeadlineMs);
        };
        QVERIFY(save(QStringLiteral("demo"), QStringLiteral("regi")));
        QCOMPARE(keyringPassword(path), std::optional<QString>(QStringLiteral("regi")));
        const QByteArray before = fileText(path);
        {
            const FileSizeLimit limit(1024);
            QVERIFY(limit.isSet());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings cannot be saved to"));
            QVERIFY(!save(QString(4096, u'h'), QStringLiteral("uj")));
        }
        QCOMPARE(keyringPassword(path), std::optional<QString>(QStringLiteral("regi")));
        QCOMPARE(fileText(path), before);
    }

    void passwordAlreadyInTheFile_keepsWorking()
    {
        const QString path = writeSettings(QStringLiteral("regi.ini"),
                                           "directoryHost=127.0.0.1:1\ninstallationId=demo\ncameraPassword=fajlbol\n");
        // With nothing found under this path, the password that startWith waits for has to come
        // from the file.
        QCOMPARE(keyringPassword(path), std::nullopt);
        auto app = startWith(path, QStringLiteral("fajlbol"));
        QVERIFY(app);
        QVERIFY(ui::Presenter::shared().screens().isEmpty());
    }

    void noPasswordAnywhere_opensTheSettingsScreen()
    {
        const QString path = writeSettings(QStringLiteral("jelszo-nelkul.ini"),
                                           "directoryHost=127.0.0.1:1\ninstallationId=demo\n");
        auto app = startWith(path, QString());
        QVERIFY(app);
        QTRY_VERIFY_WITH_TIMEOUT(!ui::Presenter::shared().screens().isEmpty(), keyringDeadlineMs);
        auto *shown = qobject_cast<Beallitasok *>(ui::Presenter::shared().screens().first());
        QVERIFY(shown);
        QVERIFY(!shown->Bevezeto()->isHidden());
        // The presenter outlives the delegate, so the opened screen is dismissed here.
        ui::Presenter::shared().dismissAll();
    }
};

QTEST_MAIN(TestKeyring)
#include "tst_keyring.moc"
