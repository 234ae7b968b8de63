// The client against the simulator over loopback, as processes: the exact requests it sends,
// and the headless tour.

#include "HomesimProcess.h"

#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

static const QString client = QStringLiteral(OTTHON_BUILD_DIR "/otthon");

// The client's settings for a directory server on that port.
static QString writeSettings(const QTemporaryDir &dir, quint16 directoryPort)
{
    const QString path = dir.filePath("otthon.ini");
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(QStringLiteral("[General]\ndirectoryHost=127.0.0.1:%1\ninstallationId=demo\ncameraUserName=nuvra\n"
                           "cameraPassword=titok\n").arg(directoryPort).toUtf8());
    return path;
}

// The minute rows a history file holds; -1 when it cannot be read.
static int minuteRows(const QString &path)
{
    int rows = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec("SELECT count(*) FROM minutes") && q.next())
            rows = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase("peek");
    return rows;
}

class EndToEndTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void poll_lookupFirstThenControllerEverySecond()
    {
        HomesimProcess sim;
        QVERIFY(sim.start({"--controller-port", "670", "--no-drift"}));
        QProcess app;
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(client, {"-platform", "offscreen", "--settings", writeSettings(dir, sim.directoryPort()), "--history",
                           dir.filePath("history.sqlite")});
        QVERIFY(app.waitForStarted());

        // When each request line showed up in the simulator's log.
        QElapsedTimer clock;
        clock.start();
        QList<qint64> seenAt;
        QStringList lines;
        const QString lookup = QStringLiteral("GET /Nuvra/nuvra.php?dt=server:demo HTTP/1.1");
        const int polls = 5;
        // A second tick may come before the first lookup's answer on a loaded machine: it asks again.
        const auto lookups = [&] {
            return int(std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return l != lookup; }) - lines.begin());
        };
        while (lines.size() < lookups() + polls && clock.elapsed() < 20000) {
            QTest::qWait(20);
            lines = sim.logLines();
            while (seenAt.size() < lines.size())
                seenAt.append(clock.elapsed());
        }
        // A service manager's stop is a clean quit: exit status 0, the open minute of readings kept.
        app.terminate();
        QVERIFY(app.waitForFinished(20000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        QVERIFY2(minuteRows(dir.filePath("history.sqlite")) > 0, "the open minute was lost");

        const int first = lookups();
        QVERIFY2(first >= 1 && lines.size() >= first + polls, qPrintable(lines.join('\n')));
        for (int i = first; i < first + polls; ++i) {
            QCOMPARE(lines[i], QStringLiteral("GET /nuvra/nuvra.php HTTP/1.1"));
            if (i == first)
                continue;
            // One poll a second: never two at once, never a tick skipped.
            const qint64 gap = seenAt[i] - seenAt[i - 1];
            QVERIFY2(gap >= 500 && gap <= 2500, qPrintable(QString::number(gap)));
        }
    }

    // The tour in each language: every page in order, and on every screen texts in that
    // language, none cut off; last the first two pages side by side in a landscape window.
    void tour_savesThePagesInOrder_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("seen"); // a text the Kulso page shows in that language
        QTest::addColumn<QString>("beside"); // and the Kozos page
        QTest::newRow("Hungarian") << "hu" << "Kültér" << "Beltér";
        QTest::newRow("English") << "en" << "Outdoors" << "Indoors";
    }
    void tour_savesThePagesInOrder()
    {
        QFETCH(QString, lang);
        QFETCH(QString, seen);
        QFETCH(QString, beside);
        HomesimProcess sim;
        QVERIFY(sim.start({"--controller-port", "670", "--schedule"}));
        QProcess app;
        app.setProcessChannelMode(QProcess::SeparateChannels);
        const QString out = dir.filePath("tour-" + lang);
        app.start(client, {"-platform", "offscreen", "--settings", writeSettings(dir, sim.directoryPort()), "--no-history", "--tour", out,
                           "--lang", lang});
        const bool finished = app.waitForFinished(180000);
        const QStringList files = QString::fromUtf8(app.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // What the client said, and the last picture it saved, for a run that did not end well.
        const QStringList lines = QString::fromUtf8(app.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        const QString said = QStringLiteral("last saved: %1\n%2")
                                 .arg(files.value(files.size() - 1), lines.mid(std::max<qsizetype>(0, lines.size() - 30)).join('\n'));
        QVERIFY2(finished, qPrintable(said));
        QVERIFY2(app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0, qPrintable(said));

        QStringList pages;
        for (const QString &file : files) {
            QVERIFY2(file.startsWith(out + "/") && file.endsWith(".png"), qPrintable(file));
            const QImage picture(file);
            QCOMPARE(picture.width(), file.endsWith("-fekvo.png") ? 1280 : 414);
            for (const char *page : {"Kulso", "Kozos", "Ontozo", "Medence"}) {
                if (file.endsWith(QStringLiteral("-%1.png").arg(page)))
                    pages.append(page);
            }
        }
        QCOMPARE(pages, (QStringList{"Kulso", "Kozos", "Ontozo", "Medence"}));
        QVERIFY(files.first().endsWith("/01-Kulso.png"));
        QVERIFY(files.last().endsWith("-fekvo.png"));
        // The pictures show the house: its folder and its files are the owner's alone.
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        QCOMPARE(QFile::permissions(out) & others, QFileDevice::Permissions());
        for (const QString &file : files)
            QCOMPARE(QFile::permissions(file) & others, QFileDevice::Permissions());

        // Letters only Hungarian has: an English screen shows none of them.
        static const QRegularExpression hungarian(QStringLiteral("[áéíóöőúüűÁÉÍÓÖŐÚÜŰ]"));
        for (const QString &file : files) {
            QFile texts(QString(file).replace(".png", ".txt"));
            QVERIFY2(texts.open(QIODevice::ReadOnly), qPrintable(texts.fileName()));
            const QStringList lines = QString::fromUtf8(texts.readAll()).split('\n', Qt::SkipEmptyParts);
            QVERIFY2(!lines.isEmpty(), qPrintable(file));
            for (const QString &line : lines) {
                QVERIFY2(!line.startsWith("cut: "), qPrintable(file + ": " + line));
                if (lang == "en")
                    QVERIFY2(!line.contains(hungarian), qPrintable(file + ": " + line));
            }
            if (file.endsWith("-Kulso.png"))
                QVERIFY2(lines.contains(seen), qPrintable(lines.join(" | ")));
            if (file.endsWith("-fekvo.png"))
                QVERIFY2(lines.contains(seen) && lines.contains(beside), qPrintable(lines.join(" | ")));
        }
    }

    void tour_withoutAnAnswer_endsWithOneClearLine()
    {
        QProcess app;
        // Nothing listens on the directory port: no answer can come.
        app.start(client, {"-platform", "offscreen", "--settings", writeSettings(dir, 9), "--no-history", "--tour", dir.filePath("none")});
        QVERIFY(app.waitForFinished(40000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QVERIFY(app.exitCode() != 0);
        QVERIFY(app.readAllStandardOutput().isEmpty());
        const QStringList errors = QString::fromUtf8(app.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(errors.last(), QStringLiteral("otthon: tour: no answer from the controller within 15 s"));
    }

    // Started before any display is there (an autostart too early), or with an option lacking its value: one
    // clear line and the exit status that says which, never an abort.
    void startWithoutADisplayOrAValue_oneLineAndItsStatus_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("line");
        QTest::newRow("no display") << QStringList{"--no-history"} << 1
                                    << "otthon: cannot open the display (DISPLAY=, WAYLAND_DISPLAY=); start it in a graphical "
                                       "session, or with -platform offscreen";
        QTest::newRow("--settings without its file") << QStringList{"--settings"} << 2
                                                     << "otthon: Missing value after '--settings'. See --help.";
    }
    void startWithoutADisplayOrAValue_oneLineAndItsStatus()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, line);
        QProcess app;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        app.setProcessEnvironment(env);
        app.start(client, arguments);
        QVERIFY(app.waitForFinished(20000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), status);
        const QStringList said = QString::fromUtf8(app.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(said, QStringList{line});
    }

    // A first start: no file yet. The program runs and opens its settings screen, which will write it.
    void missingSettingsFile_opensTheSettingsScreen()
    {
        QProcess app;
        app.start(client, {"-platform", "offscreen", "--settings", dir.filePath("nincs.ini"), "--no-history"});
        QByteArray said;
        QTRY_VERIFY_WITH_TIMEOUT((said += app.readAllStandardError()).contains("showing the settings screen"), 20000);
        QCOMPARE(app.state(), QProcess::Running);
        app.terminate();
        QVERIFY(app.waitForFinished(10000));
    }
};

QTEST_GUILESS_MAIN(EndToEndTest)
#include "tst_e2e.moc"
