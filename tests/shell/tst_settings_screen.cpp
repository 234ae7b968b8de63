// The settings screen driven through its models: the link try against the simulated house names what
// worked or failed, wrong fields are refused in words, and saving writes an owner-only file that reads
// back exactly and is used at once.
#include "CamsimProcess.h"
#include "HomesimProcess.h"

#include "core/AppState.h"
#include "net/CommandPin.h"
#include "net/JsonHttp.h"
#include "net/Settings.h"
#include "shell/Beallitasok.h"
#include "shell/Screens.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Layout.h"
#include "ui/Spinner.h"
#include "ui/Switch.h"
#include "ui/TextField.h"

#include "FileSizeLimit.h"

#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The file's permission bits, as `ls -l` shows them.
static int modeOf(const QString &path)
{
    struct stat st;
    // The mask drops the file type bits and keeps the permissions with setuid, setgid and sticky.
    // A file that cannot be examined gives -1, which equals no mode, so a missing file fails the
    // comparison with 0600.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

using core::AppState;
using shell::Beallitasok;

// The home controller listens on its real port, 670: the test runs in a network namespace of its own.
static constexpr int probeDeadlineMs = 15000;

// One simulated house serves the whole run, while the screen is made anew for each test and each
// data row. The settings file has the same path throughout and init() does not delete it, so the
// order of the slots matters: Qt Test runs them as declared, and the tests that expect no file
// stand before the first one that saves.
class TestSettingsScreen : public QObject
{
    Q_OBJECT

    HomesimProcess house;
    // Held by pointer because a test may need cameras with another login: startCameras() then
    // replaces the whole process.
    std::unique_ptr<CamsimProcess> cameras;
    QTemporaryDir dir;
    // Made by init() and dropped by cleanup(). Some tests call init() themselves to get a freshly
    // opened screen, after which pointers and spies on the earlier one are of no use.
    std::unique_ptr<Beallitasok> screen;

    // The port is asked of the running house, so this is usable only after initTestCase() has
    // started it.
    QString directoryHost() const { return QStringLiteral("127.0.0.1:%1").arg(house.directoryPort()); }

    // Sets the four connection fields only; the display and code sections stay as the screen
    // opened them.
    void fill(const QString &host, const QString &id, const QString &user, const QString &password)
    {
        screen->Kiszolgalo()->setText(host);
        screen->Azonosito()->setText(id);
        screen->Felhasznalo()->setText(user);
        screen->Jelszo()->setText(password);
    }

    bool startCameras(const QStringList &options)
    {
        cameras.reset(); // its ports are free once it has gone
        cameras = std::make_unique<CamsimProcess>();
        return cameras->start(options);
    }

    // Presses the try button, waits for the spinner to stop and returns the status words. Fields
    // refused at once never start the spinner, so their words come back without waiting. At the
    // deadline it returns a text of its own, which then shows up in the caller's failed
    // comparison.
    QString probe()
    {
        screen->ProbaAction();
        if (!QTest::qWaitFor([this] { return !screen->Spinner()->isAnimating(); }, probeDeadlineMs))
            return QStringLiteral("(the try did not end)");
        return screen->Allapot()->text();
    }

private slots:
    void initTestCase()
    {
        shell::registerScreens();
        QVERIFY(house.start({QStringLiteral("--controller-port"), QStringLiteral("670"), QStringLiteral("--no-drift")}));
        QVERIFY(startCameras({}));
        // The file does not exist yet, so loading it warns. The expectation has to be set before
        // the load, and Qt Test fails the slot if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings file .* not found"));
        net::Settings::load(dir.filePath(QStringLiteral("otthon.ini")));
    }

    void init()
    {
        // The state is shared by the whole process; without the reset, an address left by an
        // earlier test would spoil the checks that baseUrl is empty.
        AppState::shared().reset();
        // Takes back the fault and the short answer a previous row may have set. The address is
        // not among them, so the test that changes it restores it itself.
        QVERIFY(house.control("fault=none&short=7").answered);
        // The cast gives null if the layout makes something other than this screen, and the next
        // line stops the test before the pointer is used.
        screen.reset(qobject_cast<Beallitasok *>(ui::Layout::shared().instantiate(Beallitasok::screenIdentifier)));
        QVERIFY(screen);
        screen->loadViewIfNeeded();
        screen->settingsFile = dir.filePath(QStringLiteral("otthon.ini"));
    }

    // An empty fault leaves the house as init() set it, and an empty password means the cameras'
    // right one. The words are only the beginning of the expected text, so what follows them is
    // left open.
    void tryingTheLink_saysWhatWorkedOrFailed_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("fault");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("password");
        const QString here = directoryHost();
        const QString right = CamsimProcess::password;
        QTest::newRow("works") << here << "demo" << QByteArray() << "Sikerült: a címtár megadta a ház címét (127.0.0.1)" << QString();
        // The camera itself is asked: a wrong password is found before it is saved.
        QTest::newRow("wrong camera password")
            << here << "demo" << QByteArray() << "Az 1. kamera (127.0.0.1:671) nem fogadta el a felhasználónevet vagy a jelszót."
            << "rossz";
        // Nothing listens on port 1 of the loopback address, so the connection is refused at once
        // instead of timing out.
        QTest::newRow("closed port") << "127.0.0.1:1" << "demo" << QByteArray()
                                     << "A címtár-kiszolgáló (127.0.0.1) elutasította a kapcsolatot" << QString();
        // The .invalid ending is reserved and never resolves, so this row does not depend on any
        // real name server.
        QTest::newRow("no such host") << "nincs-ilyen-gep.invalid:8670" << "demo" << QByteArray()
                                      << "Nincs ilyen nevű gép: nincs-ilyen-gep.invalid." << QString();
        // The identifier has a blank inside, and the message must quote it unchanged.
        QTest::newRow("unknown installation") << here << "masik haz" << QByteArray()
                                              << "A címtár nem ismer „masik haz” azonosítójú telepítést." << QString();
        QTest::newRow("controller not JSON") << here << "demo" << QByteArray("fault=non-json")
                                             << "A ház vezérlője (127.0.0.1) nem állapotjelentést küldött." << QString();
        QTest::newRow("controller short") << here << "demo" << QByteArray("short=2")
                                          << "A ház vezérlője (127.0.0.1) nem állapotjelentést küldött." << QString();
        // The program's own polls fail on these, so the try must not say that it works.
        QTest::newRow("controller cut short") << here << "demo" << QByteArray("fault=truncated")
                                              << "A ház vezérlője (127.0.0.1) csonka vagy hibás választ küldött." << QString();
        QTest::newRow("controller redirect loop") << here << "demo" << QByteArray("fault=redirect-loop")
                                                  << "A ház vezérlője (127.0.0.1) körbe-körbe továbbirányítja a kérést." << QString();
        QTest::newRow("directory gives junk") << here << "demo" << QByteArray("address=1.2.3.4%2Fx")
                                              << "A címtár-kiszolgáló (127.0.0.1) a ház címe helyett használhatatlan" << QString();
    }
    void tryingTheLink_saysWhatWorkedOrFailed()
    {
        QFETCH(QString, host);
        QFETCH(QString, id);
        QFETCH(QByteArray, fault);
        QFETCH(QString, words);
        QFETCH(QString, password);
        if (!fault.isEmpty())
            QVERIFY(house.control(fault).answered);
        fill(host, id, CamsimProcess::user, password.isEmpty() ? CamsimProcess::password : password);
        const QString said = probe();
        QVERIFY2(said.startsWith(words), qPrintable(said));
        QVERIFY(screen->Proba()->isEnabled());
        // Trying changes nothing that the program uses.
        QVERIFY(AppState::shared().baseUrl.isEmpty());
        // The shared settings must not have taken over the host just tried; only saving may do
        // that.
        QVERIFY(net::Settings::shared().directoryHost != host || host.isEmpty());
        // Undoes the junk address row. init() does not touch the address, so the following rows
        // and tests would otherwise be sent to it.
        QVERIFY(house.control("address=127.0.0.1").answered);
    }

    // An old camera that asks for the password in the clear is not given it until the switch allows it.
    void aCameraAskingForThePasswordInTheClear_getsItOnlyWhenAllowed()
    {
        // Replaces the cameras with ones that offer only the Basic login, where the password would
        // travel readable.
        QVERIFY(startCameras({QStringLiteral("--login"), QStringLiteral("basic")}));
        fill(directoryHost(), QStringLiteral("demo"), CamsimProcess::user, CamsimProcess::password);
        QCOMPARE(probe(), QStringLiteral("Az 1. kamera (127.0.0.1:671) nyíltan kéri a jelszót (Basic), ezért a program nem "
                                         "küldte el. Ha a kamera mást nem tud, kapcsolja be a jelszó alatt a nyílt jelszóküldést."));
        // Only the switch changes between the two tries; the fields stay as filled, so the second
        // result is owed to the switch alone.
        screen->NyiltJelszo()->toggleByUser();
        QVERIFY2(probe().startsWith(QStringLiteral("Sikerült")), qPrintable(screen->Allapot()->text()));
        // Later tests try against cameras with their default login, so they are started again
        // without options.
        QVERIFY(startCameras({}));
    }

    void wrongFields_areRefusedInWords_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("words");
        QTest::newRow("scheme in host") << "http://otthon:8670" << "demo" << "x" << "A címtár-kiszolgáló címe nem jó";
        // Ports end at 65535, so 70000 has the right form but no valid value.
        QTest::newRow("port out of range") << "otthon:70000" << "demo" << "x" << "A címtár-kiszolgáló címe nem jó";
        // Two blanks are not an empty string; the row makes sure that an identifier of blanks
        // alone counts as missing.
        QTest::newRow("no identifier") << "otthon:8670" << "  " << "x" << "Adja meg a telepítés azonosítóját.";
        QTest::newRow("no password") << "otthon:8670" << "demo" << "" << "Adja meg a kamerák jelszavát.";
    }
    void wrongFields_areRefusedInWords()
    {
        QFETCH(QString, host);
        QFETCH(QString, id);
        QFETCH(QString, password);
        QFETCH(QString, words);
        fill(host, id, QStringLiteral("nuvra"), password);
        const QStringList before = house.logLines();
        // No waiting here: the refusal has to be on the screen when the action returns, for the
        // try and for the save alike.
        screen->ProbaAction();
        QVERIFY2(screen->Allapot()->text().startsWith(words), qPrintable(screen->Allapot()->text()));
        screen->MentesAction();
        QVERIFY2(screen->Allapot()->text().startsWith(words), qPrintable(screen->Allapot()->text()));
        QVERIFY(!screen->Spinner()->isAnimating());
        QVERIFY(!QFile::exists(screen->settingsFile));
        // An unchanged log shows that the house was not asked anything: the fields are checked
        // before a request goes out.
        QCOMPARE(house.logLines(), before);
    }

    // The display section's fields are checked on saving, each fault in words; nothing is written then.
    void wrongDisplayFields_areRefusedInWords_data()
    {
        QTest::addColumn<QString>("dim");
        QTest::addColumn<QString>("nightStart");
        QTest::addColumn<QString>("nightEnd");
        QTest::addColumn<QString>("words");
        QTest::newRow("dim in words") << "soon" << "" << "" << "Elsötétítés: 0 és 86400 közötti";
        // The hours end at 23:59, so 24:00 is refused although it looks like a time. The end given
        // here is valid, which leaves the start as the only fault.
        QTest::newRow("night 24:00") << "60" << "24:00" << "06:00" << "Éjszaka kezdete: óra és perc kell";
        QTest::newRow("night without end") << "60" << "22:00" << "" << "Az éjszakának kezdete és vége is kell";
    }
    void wrongDisplayFields_areRefusedInWords()
    {
        QFETCH(QString, dim);
        QFETCH(QString, nightStart);
        QFETCH(QString, nightEnd);
        QFETCH(QString, words);
        // The connection fields are all acceptable, so the refusal can come only from the display
        // section.
        fill(directoryHost(), QStringLiteral("demo"), QStringLiteral("nuvra"), QStringLiteral("x"));
        screen->Kijelzo()->Elsotetites()->setText(dim);
        screen->Kijelzo()->EjszakaKezdete()->setText(nightStart);
        screen->Kijelzo()->EjszakaVege()->setText(nightEnd);
        QVERIFY(screen->hasUnsavedEdits());
        screen->MentesAction();
        QVERIFY2(screen->Allapot()->text().startsWith(words), qPrintable(screen->Allapot()->text()));
        QVERIFY(!QFile::exists(screen->settingsFile));
    }

    void passwordIsHidden_untilShown()
    {
        QVERIFY(screen->Jelszo()->isSecureTextEntry());
        QCOMPARE(screen->JelszoMutat()->title(), QStringLiteral("Mutat"));
        screen->JelszoMutatAction();
        QVERIFY(!screen->Jelszo()->isSecureTextEntry());
        QCOMPARE(screen->JelszoMutat()->title(), QStringLiteral("Elrejt"));
        screen->JelszoMutatAction();
        QVERIFY(screen->Jelszo()->isSecureTextEntry());
    }

    void saving_writesAnOwnerOnlyFileOfExactValues_andTakesEffectAtOnce()
    {
        // Blanks at both ends, a comma, semicolon, quote, equals sign, backslash and an accented
        // letter: characters that an INI file may trim, split or treat as syntax unless they are
        // escaped. The comma in the user name tests the same in a second field.
        const QString odd = QStringLiteral(" jel,szó;\"=\\ű ");
        fill(directoryHost(), QStringLiteral("demo"), QStringLiteral("nuvra,2"), odd);
        // The program was looking at another house.
        AppState::shared().baseUrl = QStringLiteral("http://10.1.1.1:670/nuvra/nuvra.php");
        AppState::shared().homeAddress = QStringLiteral("10.1.1.1");
        // The spy is set up before the action, so the signal is counted whether it comes during
        // the call or later.
        QSignalSpy saved(screen.get(), &Beallitasok::saved);
        screen->MentesAction();
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(screen->Allapot()->text(), QStringLiteral("Mentve."));

        const QString path = screen->settingsFile;
        QCOMPARE(modeOf(path), 0600);
        // Read back from the disk, so the comparisons below judge what was written and not the
        // values the save left in memory.
        net::Settings::load(path);
        QCOMPARE(net::Settings::shared().cameraPassword, odd);
        QCOMPARE(net::Settings::shared().cameraUserName, QStringLiteral("nuvra,2"));
        QCOMPARE(net::Settings::shared().directoryHost, directoryHost());

        // The next poll asks the new directory and then the house it names.
        QVERIFY(AppState::shared().baseUrl.isEmpty());
        // Two rounds because the address was forgotten: the first answer is the directory's, the
        // second comes from the house it named. Each round waits for its own answer before the
        // next request starts.
        for (int i = 0; i < 2; ++i) {
            QSignalSpy answered(&net::JsonHttpEvents::shared(), &net::JsonHttpEvents::answered);
            (new net::JsonHttp)->CommonMethod(QString());
            QVERIFY(answered.wait(probeDeadlineMs));
        }
        QCOMPARE(AppState::shared().homeAddress, QStringLiteral("127.0.0.1"));
        QVERIFY(AppState::shared().controllerOnline);
        QVERIFY(AppState::shared().statusReceived);
    }

    // The code: set (typed twice alike), changed and removed only with the present one; the file holds its
    // hash alone.
    void code_setChangedAndRemoved_onlyItsHashWritten()
    {
        // Opens a fresh screen, fills in the code fields and saves. Returns "saved" or the words
        // of the refusal, so that each step below is a single comparison.
        const auto save = [this](const QString &current, const QString &typed, const QString &again, bool remove) {
            init(); // the screen as it opens, with the settings now in use
            fill(directoryHost(), QStringLiteral("demo"), QStringLiteral("nuvra"), QStringLiteral("x"));
            screen->Kod()->Jelenlegi()->setText(current);
            screen->Kod()->Uj()->setText(typed);
            screen->Kod()->Ismet()->setText(again);
            screen->Kod()->Torles()->setOn(remove);
            // Must come after init(), which replaces the screen; a spy made earlier would watch
            // the destroyed one.
            QSignalSpy saved(screen.get(), &Beallitasok::saved);
            screen->MentesAction();
            // Refused at once, in words; or on its way to the file (the buttons wait meanwhile).
            if (saved.isEmpty() && screen->Mentes()->isEnabled())
                return screen->Allapot()->text();
            // The count is looked at first, since wait() waits for a further signal and would run
            // to its deadline if the only one had already come.
            return saved.size() == 1 || saved.wait(probeDeadlineMs) ? QStringLiteral("saved") : screen->Allapot()->text();
        };
        QCOMPARE(save({}, "2468", "2460", false), QStringLiteral("Az új kód és megismétlése nem egyezik."));
        QCOMPARE(save({}, "24", "24", false), QStringLiteral("Az új kód 4–8 számjegy legyen."));
        // No code is in force yet, so the empty present code is accepted here; from the next
        // change on it is asked for.
        QCOMPARE(save({}, "2468", "2468", false), QStringLiteral("saved"));
        QFile file(screen->settingsFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The stored text names its method and 100000 rounds before the hash itself. The code in
        // the clear must not appear anywhere in the file.
        QVERIFY2(text.contains("commandPin=\"pbkdf2_sha256$100000$") && !text.contains("2468") && !text.contains("pinFor"),
                 text.constData());
        net::Settings::load(screen->settingsFile);
        QVERIFY(net::pin::matches(QStringLiteral("2468"), net::Settings::shared().commandPin));

        QCOMPARE(save("0000", "1357", "1357", false),
                 QStringLiteral("A kód megváltoztatásához vagy törléséhez adja meg a jelenlegi kódot."));
        // From here 1357 is the code in force. The removal with 2468 below is therefore refused,
        // though that code was right one step earlier, and the one with 1357 goes through.
        QCOMPARE(save("2468", "1357", "1357", false), QStringLiteral("saved"));
        QVERIFY(net::pin::matches(QStringLiteral("1357"), net::Settings::shared().commandPin));
        QCOMPARE(save("2468", {}, {}, true), QStringLiteral("A kód megváltoztatásához vagy törléséhez adja meg a jelenlegi kódot."));
        QCOMPARE(save("1357", {}, {}, true), QStringLiteral("saved"));
        // Looked up without loading the file again: the removal has to hold in the running program
        // at once. Without a code, even the alarm is not guarded.
        QVERIFY(net::Settings::shared().commandPin.isEmpty());
        QVERIFY(!net::Settings::shared().guards(net::pin::alarm));
    }

    // Settings a try has just refused are saved only when asked for twice; a change of the fields
    // takes the question back. Closing with edits asks the same way; without edits it closes at once.
    void afterAFailedTry_savingAsks_andClosingWithEditsAsks()
    {
        fill(directoryHost(), QStringLiteral("demo"), CamsimProcess::user, QStringLiteral("rossz"));
        QVERIFY(probe().contains("nem fogadta el"));
        QSignalSpy saved(screen.get(), &Beallitasok::saved);
        // Only asks: the try has just failed with exactly these fields. The button's new title
        // shows that the next press would save them.
        screen->MentesAction();
        QCOMPARE(screen->Allapot()->text(), QStringLiteral("A próba nem sikerült ezekkel az adatokkal. Mentse mégis?"));
        QCOMPARE(screen->Mentes()->title(), QStringLiteral("Mentés mégis"));
        screen->Jelszo()->setText(QStringLiteral("rossz2")); // other fields: a question of their own
        screen->MentesAction();
        // One signal for two presses: the first asked, and the second saved without asking because
        // the changed password had not been tried.
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(screen->Mentes()->title(), QStringLiteral("Mentés"));

        init();
        fill(directoryHost(), QStringLiteral("demo"), CamsimProcess::user, QStringLiteral("rossz"));
        QVERIFY(probe().contains("nem fogadta el"));
        // A new spy for the new screen; the one above belonged to the screen that init() has just
        // destroyed.
        QSignalSpy savedAnyway(screen.get(), &Beallitasok::saved);
        screen->MentesAction();
        QVERIFY(savedAnyway.isEmpty());
        screen->MentesAction(); // asked twice: saved as it stands
        QTRY_COMPARE(savedAnyway.size(), 1);

        init();
        // One changed field is enough to count as an unsaved edit.
        screen->Felhasznalo()->setText(QStringLiteral("valaki"));
        screen->BezarasAction();
        QCOMPARE(screen->Allapot()->text(), QStringLiteral("A módosítások nincsenek mentve. Bezárja mentés nélkül?"));
        QCOMPARE(screen->Bezaras()->title(), QStringLiteral("Bezárás mentés nélkül"));
        QVERIFY(screen->hasUnsavedEdits());
    }

    // A save that fails (the disk full) says so in words, keeps the old file and the screen open.
    void aFailedSave_saysWhyAndKeepsTheOldFile()
    {
        const QByteArray old = "[General]\ndirectoryHost=regi:1\n";
        QFile file(screen->settingsFile);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(old) == old.size());
        file.close();
        // The identifier alone is 4096 bytes long, four times the limit set below, so the new file
        // cannot be written in full.
        fill(directoryHost(), QString(4096, u'h'), QStringLiteral("nuvra"), QStringLiteral("titok"));
        QSignalSpy saved(screen.get(), &Beallitasok::saved);
        {
            // Lives only in this block, around the save, so that the limit object is gone before
            // the results are checked.
            const FileSizeLimit limit(1024);
            QVERIFY(limit.isSet());
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings cannot be saved to"));
            screen->MentesAction();
            // A failed save sends no saved signal, so the end of the spinner is what tells that it
            // is over.
            QTRY_VERIFY(!screen->Spinner()->isAnimating());
        }
        QCOMPARE(screen->Allapot()->text(),
                 QStringLiteral("Nincs mentve: megtelt a lemez. A korábbi beállítások maradtak érvényben."));
        QCOMPARE(saved.size(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Compared byte for byte: a file cut short or partly overwritten by the failed save would
        // differ.
        QCOMPARE(file.readAll(), old);
        QVERIFY(file.remove());
    }

    // Closing the screen during a try ends the try with it: its connection is closed at once, and
    // nothing of it is left to call back into the gone screen (the deadline included).
    void closingTheScreen_endsItsTry()
    {
        QTcpServer silent; // a directory server that accepts and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        fill(QStringLiteral("127.0.0.1:%1").arg(silent.serverPort()), QStringLiteral("demo"), QStringLiteral("nuvra"),
             QStringLiteral("titok"));
        screen->ProbaAction();
        // Waits until the connection stands, so that the screen is destroyed in the middle of the
        // try and not before it began.
        QVERIFY(QTest::qWaitFor([&] { return silent.hasPendingConnections(); }, probeDeadlineMs));
        QTcpSocket *peer = silent.nextPendingConnection();
        // Watches the server's end of the connection, which sees the close even though the screen
        // and its try no longer exist.
        QSignalSpy gone(peer, &QTcpSocket::disconnected);
        screen.reset();
        QVERIFY(gone.wait(probeDeadlineMs));
    }

    void cleanup()
    {
        // Runs after failed tests too, so a try or question left open on the screen does not reach
        // into the next test.
        screen.reset();
    }
};

// Unlike a guiless main, this one creates a GUI application, since the test works with real screen
// objects.
QTEST_MAIN(TestSettingsScreen)
#include "tst_settings_screen.moc"
