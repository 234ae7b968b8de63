// A keyring that asks the person a question nobody answers (started for the test by
// with_unanswered_keyring.sh): saving gives it up after its time limit, keeps the password in the
// owner-only settings file, and says so; the next start reads the password from the file.
#include "net/Keyring.h"
#include "net/Settings.h"
#include "shell/Beallitasok.h"
#include "shell/Screens.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/TextField.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using shell::Beallitasok;

// Well past the keyring's own limit: the save ends by that limit, never by this one.
static constexpr int deadlineMs = 6 * net::Keyring::answerLimitMs;

class TestUnansweredKeyring : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase()
    {
        QVERIFY2(net::Keyring::sessionHasOne(), "run through with_unanswered_keyring.sh");
        shell::registerScreens();
    }

    void saving_givesTheKeyringUp_andKeepsThePasswordInTheFile()
    {
        const QString path = dir.filePath(QStringLiteral("otthon.ini"));
        net::Settings::load(path);
        std::unique_ptr<Beallitasok> screen(
            qobject_cast<Beallitasok *>(ui::Layout::shared().instantiate(Beallitasok::screenIdentifier)));
        screen->loadViewIfNeeded();
        screen->settingsFile = path;
        screen->Kiszolgalo()->setText(QStringLiteral("127.0.0.1:1"));
        screen->Azonosito()->setText(QStringLiteral("demo"));
        screen->Jelszo()->setText(QStringLiteral("titok-a-fajlban"));
        QSignalSpy saved(screen.get(), &Beallitasok::saved);
        screen->MentesAction();
        QVERIFY(saved.wait(deadlineMs));
        QVERIFY2(screen->Allapot()->text().contains(QStringLiteral("kulcstartó nem vette át")),
                 qPrintable(screen->Allapot()->text()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("cameraPassword=titok-a-fajlban"));
        QCOMPARE(file.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
                 QFile::Permissions());
        net::Settings::load(path);
        QCOMPARE(net::Settings::shared().cameraPassword, QStringLiteral("titok-a-fajlban"));
    }
};

QTEST_MAIN(TestUnansweredKeyring)
#include "tst_keyring_unanswered.moc"
