// The settings file: odd values written by hand and by the program read back exactly, the file is
// owner-only, a file others can read is reported once with its fix, and directory hosts are checked.
#include "net/Settings.h"
#include "net/SettingsFile.h"

#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <sys/stat.h>

// The file's permission bits, as `ls -l` shows them.
static int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

using net::Settings;
Q_DECLARE_METATYPE(core::WriteProblem)

class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

    QString writeFile(const QByteArray &text, QFileDevice::Permissions permissions = QFileDevice::ReadOwner
                                                                                       | QFileDevice::WriteOwner)
    {
        const QString path = dir.filePath(QStringLiteral("kezzel.ini"));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(text) != text.size())
            return {};
        f.close();
        QFile::setPermissions(path, permissions);
        return path;
    }

    static void addOddValues()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("comma") << "a,b";
        QTest::newRow("semicolon") << "semi;colon";
        QTest::newRow("equals signs") << "a=b==";
        QTest::newRow("quotes") << "say \"hi\"";
        QTest::newRow("only quotes") << "\"\"";
        QTest::newRow("backslashes") << "C:\\n\\\\x";
        QTest::newRow("blank at start") << "  lead";
        QTest::newRow("blank at end") << "trail\t ";
        QTest::newRow("hash") << "#nem megjegyzés";
        QTest::newRow("non-ASCII") << "árvíztűrő tükörfúrógép ✓";
        QTest::newRow("line break") << "két\nsor\r";
        QTest::newRow("all at once") << " ű,;=\"\\ ";
        QTest::newRow("empty") << "";
    }

private slots:
    void handWrittenValues_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("password");
        QTest::newRow("plain") << QByteArray("cameraPassword=s3cret") << "s3cret";
        QTest::newRow("comma") << QByteArray("cameraPassword=a,b") << "a,b";
        QTest::newRow("semicolon") << QByteArray("cameraPassword=semi;colon") << "semi;colon";
        QTest::newRow("equals signs") << QByteArray("cameraPassword = a=b==") << "a=b==";
        QTest::newRow("quote inside") << QByteArray("cameraPassword=pa\"ss") << "pa\"ss";
        QTest::newRow("blanks around, bare") << QByteArray("cameraPassword=  abc \t") << "abc";
        QTest::newRow("blanks kept in quotes") << QByteArray("cameraPassword=\"  abc  \"") << "  abc  ";
        QTest::newRow("escapes in quotes") << QByteArray("cameraPassword=\"say \\\"hi\\\" \\\\ ok\"")
                                           << "say \"hi\" \\ ok";
        QTest::newRow("other backslash in quotes") << QByteArray("cameraPassword=\"a\\qb\"") << "a\\qb";
        QTest::newRow("backslash bare") << QByteArray("cameraPassword=C:\\jelszo") << "C:\\jelszo";
        QTest::newRow("comma in quotes") << QByteArray("cameraPassword=\"a,b\"") << "a,b";
        QTest::newRow("empty quotes") << QByteArray("cameraPassword=\"\"") << "";
        QTest::newRow("one quote") << QByteArray("cameraPassword=\"") << "\"";
        QTest::newRow("non-ASCII") << QByteArray("cameraPassword=jelszó-ű") << "jelszó-ű";
        QTest::newRow("CRLF") << QByteArray("cameraPassword=x y\r") << "x y";
        QTest::newRow("later line wins") << QByteArray("cameraPassword=regi\ncameraPassword=uj") << "uj";
        QTest::newRow("other section ignored") << QByteArray("cameraPassword=ez\n[Mas]\ncameraPassword=nem") << "ez";
        QTest::newRow("comment") << QByteArray("; cameraPassword=nem\n#cameraPassword=sem\ncameraPassword=igen")
                                 << "igen";
    }
    void handWrittenValues()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, password);
        const QString path = writeFile("[General]\ndirectoryHost=127.0.0.1:8670\ninstallationId=haz\n" + line + "\n");
        Settings::load(path);
        QCOMPARE(Settings::shared().cameraPassword, password);
        QCOMPARE(Settings::shared().directoryHost, QStringLiteral("127.0.0.1:8670"));
    }

    void programWrittenValues_roundTripExactly_data() { addOddValues(); }
    void programWrittenValues_roundTripExactly()
    {
        QFETCH(QString, value);
        Settings s;
        s.directoryHost = QStringLiteral("otthon.example:8670");
        s.installationId = value;
        s.cameraUserName = value;
        s.cameraPassword = value;
        const QString path = dir.filePath(QStringLiteral("program.ini"));
        QFile::remove(path);
        core::WriteError error;
        QVERIFY2(Settings::save(s, path, true, &error), qPrintable(error.detail));
        QCOMPARE(modeOf(path), 0600);
        Settings::load(path);
        QCOMPARE(Settings::shared().installationId, value);
        QCOMPARE(Settings::shared().cameraUserName, value);
        QCOMPARE(Settings::shared().cameraPassword, value);
        // Saving again what was read changes nothing in the file.
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray first = f.readAll();
        f.close();
        QVERIFY(Settings::save(Settings::shared(), path, true, &error));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), first);
    }

    void saving_keepsOtherLines_andCanLeaveThePasswordOut()
    {
        const QString path = writeFile("; kézzel írt megjegyzés\n[General]\ndirectoryHost=regi:1\n"
                                       "cameraPassword=regi\nmasKulcs=marad\n[Mas]\ncameraPassword=idegen\n",
                                       QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("chmod 600"));
        Settings::load(path);
        Settings s = Settings::shared();
        s.directoryHost = QStringLiteral("uj:2");
        s.installationId = QStringLiteral("haz");
        core::WriteError error;
        QVERIFY(Settings::save(s, path, false, &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("; kézzel írt megjegyzés\n[General]\ndirectoryHost=uj:2\nmasKulcs=marad\n"
                                         "installationId=haz\ncameraUserName=nuvra\n[Mas]\ncameraPassword=idegen\n"));
        // A file others could read is owner-only once the program has written it.
        QCOMPARE(modeOf(path), 0600);
    }

    // Cameras' names go in lines of their own, only those that have one; read back trimmed.
    void cameraNames_onlyThoseGiven()
    {
        const QString path = writeFile("[General]\ncameraName2=regi\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Settings::load(path);
        QCOMPARE(Settings::shared().cameraNames[1], QStringLiteral("regi"));
        Settings s = Settings::shared();
        s.cameraNames = {QStringLiteral("Kapu"), QString(), QStringLiteral("Kert, hátul"), QString()};
        core::WriteError error;
        QVERIFY(Settings::save(s, path, false, &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY2(text.contains("cameraName1=Kapu\n") && !text.contains("cameraName2") && !text.contains("cameraName4"),
                 text.constData());
        Settings::load(path);
        QCOMPARE(Settings::shared().cameraNames, s.cameraNames);
    }

    // The password in the clear is off unless the file says "1"; its line is written only once it is allowed.
    void basicLogin_offUnlessAllowed()
    {
        const QString path = writeFile("[General]\ncameraAllowBasic=yes\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("has unusable cameraAllowBasic"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("lacks or has unusable"));
        Settings::load(path);
        QVERIFY(!Settings::shared().cameraAllowBasic);
        Settings s = Settings::shared();
        s.cameraAllowBasic = true;
        core::WriteError error;
        QVERIFY(Settings::save(s, path, false, &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(f.readAll().contains("cameraAllowBasic=1\n"));
        Settings::load(path);
        QVERIFY(Settings::shared().cameraAllowBasic);
    }

    // The panel's keys: only those that differ from their defaults or that the file had already are written;
    // the night and the panel mode read back as set.
    void displaySettings_onlyTheChosenKeys()
    {
        const QString path = writeFile("[General]\ndimLevel=30\n", QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Settings::load(path);
        Settings s = Settings::shared();
        s.display.clockAfterSeconds = 600;
        s.display.nightStart = QTime(22, 0);
        s.display.nightEnd = QTime(6, 30);
        s.display.panelMode = false;
        core::WriteError error;
        QVERIFY(Settings::save(s, path, false, &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY2(text.contains("dimLevel=30\n") && text.contains("clockAfterSeconds=600\n")
                     && text.contains("nightStart=22:00\n") && text.contains("nightEnd=06:30\n")
                     && text.contains("panelMode=0\n") && !text.contains("dimAfterSeconds")
                     && !text.contains("homeAfterSeconds") && !text.contains("gateCamera"),
                 text.constData());
        Settings::load(path);
        QVERIFY(Settings::shared().display == s.display);
    }

    // The alerts' keys the same way; the frost turned off is an empty value (no line would bring the default
    // back), and unusable values keep their defaults.
    void alertSettings_onlyTheChosenKeys_frostOffStaysOff()
    {
        const QString path = writeFile("[General]\nalertGateMinutes=10\nalertVolume=loud\nalertFrostBelow=-99\n",
                                       QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Settings::load(path);
        QCOMPARE(Settings::shared().alerts, net::AlertSettings());
        Settings s = Settings::shared();
        s.alerts.frostBelow.reset();
        s.alerts.zoneMinutes = 0;
        s.alerts.quietStart = QTime(22, 0);
        s.alerts.quietEnd = QTime(7, 0);
        core::WriteError error;
        QVERIFY(Settings::save(s, path, false, &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY2(text.contains("alertGateMinutes=10\n") && text.contains("alertFrostBelow=\n")
                     && text.contains("alertZoneMinutes=0\n") && text.contains("alertQuietStart=22:00\n")
                     && text.contains("alertQuietEnd=07:00\n") && text.contains("alertVolume=70\n")
                     && !text.contains("alertPoolMinutes") && !text.contains("alertAlarmFault"),
                 text.constData());
        Settings::load(path);
        QCOMPARE(Settings::shared().alerts, s.alerts);
        QVERIFY(Settings::shared().alerts.isQuiet(QTime(23, 30)) && !Settings::shared().alerts.isQuiet(QTime(12, 0)));
    }

    // A save that cannot be written whole (the disk full half-way) leaves the old file exactly as it
    // was, says why, and leaves no half-written file behind.
    void aFailedSave_keepsTheOldFile()
    {
        const QByteArray old = "[General]\ndirectoryHost=regi:1\ninstallationId=haz\ncameraPassword=titok\n";
        QTemporaryDir here;
        const QString path = here.filePath(QStringLiteral("otthon.ini"));
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly) && written.write(old) == old.size());
        written.close();
        Settings s;
        s.directoryHost = QStringLiteral("uj:2");
        s.installationId = QString(4096, u'h');
        core::WriteError error;
        {
            const FileSizeLimit limit(1024);
            QVERIFY(limit.isSet());
            QVERIFY(!Settings::save(s, path, true, &error));
        }
        QCOMPARE(error.problem, core::WriteProblem::DiskFull);
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        QCOMPARE(QDir(here.path()).entryList(QDir::Files), QStringList({QStringLiteral("otthon.ini")}));
    }

    void writeProblems_data()
    {
        QTest::addColumn<int>("errnum");
        QTest::addColumn<core::WriteProblem>("problem");
        QTest::newRow("no space") << ENOSPC << core::WriteProblem::DiskFull;
        QTest::newRow("quota") << EDQUOT << core::WriteProblem::DiskFull;
        QTest::newRow("read-only") << EROFS << core::WriteProblem::ReadOnly;
        QTest::newRow("access") << EACCES << core::WriteProblem::NoPermission;
        QTest::newRow("input/output") << EIO << core::WriteProblem::Other;
    }
    void writeProblems()
    {
        QFETCH(int, errnum);
        QFETCH(core::WriteProblem, problem);
        QCOMPARE(core::writeProblemOf(errnum), problem);
    }

    void fileOthersCanRead_warnsOnceWithTheFix_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("warned");
        QTest::newRow("0600") << 0600 << false;
        QTest::newRow("0640") << 0640 << true;
        QTest::newRow("0604") << 0604 << true;
        QTest::newRow("0660") << 0660 << true;
    }
    void fileOthersCanRead_warnsOnceWithTheFix()
    {
        QFETCH(int, mode);
        QFETCH(bool, warned);
        QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (mode & 040)
            permissions |= QFileDevice::ReadGroup;
        if (mode & 020)
            permissions |= QFileDevice::WriteGroup;
        if (mode & 04)
            permissions |= QFileDevice::ReadOther;
        const QString path = writeFile("directoryHost=a:1\ninstallationId=b\ncameraPassword=c\n", permissions);
        if (warned) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(
                QStringLiteral("settings file %1 can be read by other users.*run: chmod 600 %1$")
                    .arg(QRegularExpression::escape(path))));
        }
        QTest::failOnWarning(QRegularExpression(".")); // nothing else, and nothing at all for 0600
        Settings::load(path);
        QVERIFY(Settings::shared().complete());
    }

    // The local address: kept as written and used when it is a host; with a port or a path it is
    // reported unusable (and the client does not use it); none written when none is set.
    void localAddress_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("usable");
        QTest::newRow("address") << "192.168.1.20" << true;
        QTest::newRow("name") << "vezerlo.lan" << true;
        QTest::newRow("with port") << "192.168.1.20:670" << false;
        QTest::newRow("with path") << "192.168.1.20/x" << false;
        QTest::newRow("none") << "" << true;
    }
    void localAddress()
    {
        QFETCH(QString, address);
        QFETCH(bool, usable);
        Settings s;
        s.directoryHost = QStringLiteral("otthon.example:8670");
        s.installationId = QStringLiteral("haz");
        s.cameraPassword = QStringLiteral("x");
        s.localAddress = address;
        QCOMPARE(!s.missing().contains(Settings::localAddressKey), usable);
        QCOMPARE(s.usableLocalAddress(), usable ? address : QString());
        const QString path = dir.filePath(QStringLiteral("local.ini"));
        QFile::remove(path);
        core::WriteError error;
        QVERIFY(Settings::save(s, path, true, &error));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll().contains("localAddress"), !address.isEmpty());
        if (!usable)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unusable localAddress"));
        Settings::load(path);
        QCOMPARE(Settings::shared().localAddress, address);
    }

    // Fixed: the settings file was read whole, whatever it was: /dev/zero ended the program
    // (std::bad_alloc) and a pipe held its start for ever. Only a regular file of 64 KB at most is
    // read, and nothing is written over what is not one.
    void notASettingsFile_isNotRead()
    {
        const QString pipe = dir.filePath(QStringLiteral("pipe.ini"));
        QVERIFY(::mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        const QByteArray bigText = "[General]\ninstallationId=nagy\n" + QByteArray(Settings::maxFileBytes, ';');
        const QString big = writeFile(bigText);
        for (const QString &path : {QStringLiteral("/dev/zero"), pipe, big}) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("is not a settings file"));
            Settings::load(path);
            QVERIFY(Settings::shared().installationId.isEmpty());
            core::WriteError error;
            QVERIFY(!Settings::save(Settings::shared(), path, true, &error));
        }
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
        QCOMPARE(QFileInfo(big).size(), bigText.size());
    }

    void directoryHostForms_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("usable");
        QTest::newRow("name and port") << "haz.example:8670" << true;
        QTest::newRow("address and port") << "127.0.0.1:8670" << true;
        QTest::newRow("name only") << "haz.example" << true;
        QTest::newRow("v6 and port") << "[::1]:80" << true;
        QTest::newRow("v6 only") << "[::1]" << true;
        QTest::newRow("port 0") << "haz:0" << false;
        QTest::newRow("port too big") << "haz:65536" << false;
        QTest::newRow("port not a number") << "haz:8a" << false;
        QTest::newRow("empty port") << "haz:" << false;
        QTest::newRow("scheme") << "http://haz" << false;
        QTest::newRow("path") << "haz/x" << false;
        QTest::newRow("user part") << "u@haz" << false;
        QTest::newRow("blank") << "ha z" << false;
        QTest::newRow("empty") << "" << false;
    }
    void directoryHostForms()
    {
        QFETCH(QString, host);
        QFETCH(bool, usable);
        QCOMPARE(net::isDirectoryHost(host), usable);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
