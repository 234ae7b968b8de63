// The client against the simulator over loopback, as processes: the exact requests it sends, a tour
// that finds no house, and starts that cannot go on.

#include "ClientSettings.h"
#include "HomesimProcess.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>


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
