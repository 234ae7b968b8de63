// The history: statuses folded into minutes and events, the database on its worker thread, what a
// chart reads back, old rows folded, and a file that is killed, damaged or out of room.
#include "history/FoldClock.h"
#include "history/HistoryStore.h"
#include "history/MinuteAggregator.h"
#include "history/Recorder.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

using namespace history;

// QTest keeps column values by metatype, so the row and event lists in aggregation_data have to be
// known to it before addColumn and QFETCH can use them. The macro must stand outside any
// namespace, which is why the names are spelled with history:: here.
Q_DECLARE_METATYPE(QList<history::MinuteRow>)
Q_DECLARE_METATYPE(QList<history::Event>)

static constexpr qint64 minuteMs = 60000;
static constexpr qint64 dayMs = 24 * 60 * minuteMs;

// The states may be left out, for tests that look at readings alone.
static Sample sample(qint64 atMs, QMap<QString, double> readings, QMap<QString, int> states = {})
{
    return {atMs, readings, states};
}

// Rows of one key straight from the file, as "minute:min/mean/max/count".
static QStringList rowsIn(const QString &path, const QString &table, const QString &key)
{
    QStringList rows;
    {
        // The handle and the query live in a block of their own because removeDatabase below needs
        // them gone; Qt warns and leaves queries broken when a connection is removed while still
        // in use.
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "peek");
        db.setDatabaseName(path);
        if (!db.open())
            return {"cannot open"};
        QSqlQuery q(db);
        // ORDER BY 2 sorts by the second column, the minute or hour number that value(1) reads, so
        // the rows come back in time order whatever order they were written in.
        q.exec(QString("SELECT * FROM %1 WHERE key = '%2' ORDER BY 2").arg(table, key));
        while (q.next())
            rows << QString("%1:%2/%3/%4/%5").arg(q.value(1).toLongLong()).arg(q.value(2).toDouble())
                        .arg(q.value(3).toDouble()).arg(q.value(4).toDouble()).arg(q.value(5).toInt());
    }
    QSqlDatabase::removeDatabase("peek");
    return rows;
}

// SQLite answers "ok" when it finds no damage. If the file cannot be opened or the check cannot
// run, the result stays a null string, so a comparison with "ok" fails there too.
static QString integrity(const QString &path)
{
    QString answer;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec("PRAGMA integrity_check") && q.next())
            answer = q.value(0).toString();
    }
    QSqlDatabase::removeDatabase("check");
    return answer;
}

class TestRecorder : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    // One temporary directory serves the whole test object, so each test takes a file name of its
    // own; a shared name would let rows from one test show up in another.
    QString file(const QString &name) const { return dir.filePath(name); }

private slots:
    void aggregation_data()
    {
        QTest::addColumn<QList<Sample>>("samples");
        QTest::addColumn<QList<MinuteRow>>("rows"); // every row the samples end, then the open minute
        QTest::addColumn<QList<Event>>("events");
        const qint64 t = 1000 * minuteMs; // a minute's start
        QTest::newRow("one minute, three polls")
            << QList<Sample>{sample(t, {{"outdoor", 2}}), sample(t + 1000, {{"outdoor", 4}}),
                             sample(t + 59999, {{"outdoor", 3}})}
            << QList<MinuteRow>{{1000, "outdoor", 2, 3, 4, 3}} << QList<Event>{};
        QTest::newRow("a minute without a status has no row")
            << QList<Sample>{sample(t, {{"pool", 25}}), sample(t + 2 * minuteMs, {{"pool", 27}})}
            << QList<MinuteRow>{{1000, "pool", 25, 25, 25, 1}, {1002, "pool", 27, 27, 27, 1}} << QList<Event>{};
        QTest::newRow("a reading the status lacks counts only where it was")
            << QList<Sample>{sample(t, {{"outdoor", 1}, {"pool", 20}}), sample(t + 1000, {{"outdoor", 3}})}
            << QList<MinuteRow>{{1000, "outdoor", 1, 2, 3, 2}, {1000, "pool", 20, 20, 20, 1}} << QList<Event>{};
        QTest::newRow("a clock set back ends the minute")
            << QList<Sample>{sample(t + minuteMs, {{"outdoor", 5}}), sample(t, {{"outdoor", 6}})}
            << QList<MinuteRow>{{1001, "outdoor", 5, 5, 5, 1}, {1000, "outdoor", 6, 6, 6, 1}} << QList<Event>{};
        // Fixed: a "nan" reading once stopped recording for good (the database refuses it).
        QTest::newRow("a reading that cannot be right is left out")
            << QList<Sample>{sample(t, {{"outdoor", qQNaN()}, {"pool", 24}}), sample(t + 1000, {{"outdoor", 3}}),
                             sample(t + 2000, {{"outdoor", 1e9}, {"pressure", 12}}), sample(t + 3000, {{"pressure", 1012}})}
            << QList<MinuteRow>{{1000, "outdoor", 3, 3, 3, 1}, {1000, "pool", 24, 24, 24, 1},
                                {1000, "pressure", 1012, 1012, 1012, 1}}
            << QList<Event>{};
        QTest::newRow("states: known first, then each change")
            << QList<Sample>{sample(t, {}, {{"gate", 1}, {"zone1", 0}}), sample(t + 1000, {}, {{"gate", 1}, {"zone1", 1}}),
                             sample(t + 2000, {}, {{"gate", 0}, {"zone1", 1}})}
            << QList<MinuteRow>{}
            << QList<Event>{{t, "gate", 1}, {t, "zone1", 0}, {t + 1000, "zone1", 1}, {t + 2000, "gate", 0}};
    }

    void aggregation()
    {
        QFETCH(QList<Sample>, samples);
        QFETCH(QList<MinuteRow>, rows);
        QFETCH(QList<Event>, events);
        MinuteAggregator minutes;
        QList<MinuteRow> gotRows;
        QList<Event> gotEvents;
        for (const Sample &s : samples) {
            // add returns the rows of a minute that this sample has ended, along with the events
            // the sample itself brings.
            const auto out = minutes.add(s);
            gotRows += out.rows;
            gotEvents += out.events;
        }
        // The last minute has no later sample to end it, so without flush its rows would be
        // missing from the comparison.
        gotRows += minutes.flush();
        QCOMPARE(gotRows, rows);
        QCOMPARE(gotEvents, events);
    }

    // What a chart reads: buckets of the asked width, min of mins, the mean weighted by polls, max of
    // maxes; no bucket where there was no row; hour rows beside minute rows.
    void series_bucketsKeepMinAndMax_gapsStayGaps()
    {
        HistoryStore store(file("series.sqlite"));
        store.open();
        QCOMPARE(store.state(), HistoryStore::State::Recording);
        store.write({{10, "outdoor", 1, 2, 3, 60}, {11, "outdoor", 0, 4, 9, 20}, {14, "outdoor", 5, 5, 5, 1},
                     {10, "pool", 20, 20, 20, 60}},
                    {});
        // Six minutes in three buckets makes two minutes each: 10-11, 12-13 and 14-15.
        const QList<SeriesPoint> points = store.series("outdoor", 10 * minuteMs, 16 * minuteMs, 3);
        QCOMPARE(points.size(), 2); // minutes 12-13 have no row
        QCOMPARE(points[0].atMs, 10 * minuteMs);
        QCOMPARE(points[0].min, 0.0);
        QCOMPARE(points[0].max, 9.0);
        // (120 + 80) / 80 = 2.5. An unweighted mean of 2 and 4 would give 3, so this tells the two
        // apart.
        QCOMPARE(points[0].mean, (2.0 * 60 + 4.0 * 20) / 80);
        QCOMPARE(points[1].atMs, 14 * minuteMs);
        QCOMPARE(points[1].mean, 5.0);
    }

    // Minute rows older than 30 days become hour rows (whole hours, once); past their time, rows and
    // events go. A chart over the folded day still reads the same extremes.
    void fold_minutesIntoHours_dropsWhatIsPastItsTime()
    {
        const QString path = file("fold.sqlite");
        HistoryStore store(path);
        store.open();
        const qint64 now = 2000 * dayMs;
        // Dividing and multiplying by 60 in whole numbers rounds down to an hour's first minute.
        // With now at day 2000 this is minute 1969 * 1440 = 2835360, which is hour 47256.
        const qint64 old = (now - 31 * dayMs) / minuteMs / 60 * 60; // the start of an hour 31 days back
        // old and old + 59 are the first and last minute of one hour and must merge, old + 60
        // opens the next hour, and the row an hour before now is too young to fold.
        store.write({{old, "outdoor", 1, 2, 3, 60}, {old + 59, "outdoor", -1, 4, 5, 30}, {old + 60, "outdoor", 7, 7, 7, 1},
                     {now / minuteMs - 60, "outdoor", 9, 9, 9, 1}},
                    {{now - 400 * dayMs, "gate", 1}, {now - 10 * dayMs, "gate", 0}});
        store.write({{(now - 6 * 365 * dayMs) / minuteMs, "pool", 1, 1, 1, 1}}, {});
        store.fold(now);
        const qint64 hour = old / 60;
        // The merged hour takes the lowest min, the highest max, the summed count and the weighted
        // mean 240 / 90. Both sides print through QString::arg with six significant digits, so the
        // mean compares as 2.66667.
        QCOMPARE(rowsIn(path, "hours", "outdoor"),
                 QStringList({QString("%1:-1/%2/5/90").arg(hour).arg((2.0 * 60 + 4.0 * 30) / 90), QString("%1:7/7/7/1").arg(hour + 1)}));
        QCOMPARE(rowsIn(path, "minutes", "outdoor"), QStringList({QString("%1:9/9/9/1").arg(now / minuteMs - 60)}));
        QCOMPARE(rowsIn(path, "hours", "pool"), QStringList()); // older than five years
        QCOMPARE(store.lastEvents("gate", 5), QList<Event>({{now - 10 * dayMs, "gate", 0}}));
        // One bucket covers both folded hours. Their minute rows are gone by now, so the answer
        // has to come from the hours table.
        const auto points = store.series("outdoor", old * minuteMs, (old + 120) * minuteMs, 1);
        QCOMPARE(points.size(), 1);
        QCOMPARE(points[0].min, -1.0);
        QCOMPARE(points[0].max, 7.0);
    }

    // Fixed: a wall clock 430 days ahead for 8 s (a time service's mistake) folded every minute row of
    // the last 30 days into hours and deleted the events against the wrong "now"; a clock set back an
    // hour replaced the minutes recorded again. Now rows keep their times, nothing is folded against a
    // clock that stepped, the old times fold again once it is back, and a minute recorded again is merged.
    void clockSteps_keepEveryRow()
    {
        const QString path = file("clock.sqlite");
        const qint64 t = 2000 * dayMs;
        qint64 mono = 0;
        {
            Recorder recorder(path);
            recorder.setMonotonicClock([&] { return mono; });
            QTRY_COMPARE(recorder.state(), HistoryStore::State::Recording);
            const auto poll = [&](qint64 wall, double value, int gate) {
                recorder.record(sample(wall, {{"outdoor", value}}, {{"gate", gate}}));
            };
            for (int m = 0; m < 90; ++m, mono += minuteMs)
                poll(t + m * minuteMs, 10, m % 2); // 90 minutes, the gate changing each
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the wall clock stepped by 37152000 s"));
            for (int s = 0; s < 8; ++s, mono += 1000)
                poll(t + 90 * minuteMs + 430 * dayMs + s * 1000, 10, 0); // ahead, for 8 seconds
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the wall clock stepped by -37152"));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("the wall clock stepped by -1778 s"));
            poll(t + 90 * minuteMs + 8000, 10, 0);
            for (int m = 60; m < 90; ++m, mono += minuteMs)
                poll(t + m * minuteMs + 30000, 20, 0); // set back half an hour: those minutes again
            mono += FoldClock::intervalMs;
            poll(t + 91 * minuteMs + FoldClock::intervalMs, 10, 0); // a fold falls due an hour later
        }
        const QStringList minutes = rowsIn(path, "minutes", "outdoor");
        QVERIFY2(minutes.size() >= 90, qPrintable(QString::number(minutes.size())));
        QVERIFY(rowsIn(path, "hours", "outdoor").isEmpty());
        QVERIFY2(minutes.contains(QString("%1:10/15/20/2").arg(t / minuteMs + 70)), qPrintable(minutes.join(' ')));
        HistoryStore store(path);
        store.open();
        QCOMPARE(store.lastEvents("gate", 200).size(), 91); // 90 states and changes, the excursion's, none lost
    }

    // Fixed: "last watered" read only each zone's three newest events, and every start records every
    // zone's state again, so three starts after a watering blanked it. The last run is read itself.
    void lastRun_survivesTheStatesRecordedAtEachStart()
    {
        HistoryStore store(file("runs.sqlite"));
        store.open();
        QVERIFY(!store.lastRun("zone1"));
        store.write({}, {{1000, "zone1", 0}, {2000, "zone1", 1}, {5000, "zone1", 0}});
        for (qint64 start : {9000, 12000, 15000})
            store.write({}, {{start, "zone1", 0}}); // three starts
        const auto run = store.lastRun("zone1");
        QVERIFY(run);
        QCOMPARE(run->onMs, 2000);
        QCOMPARE(run->offMs, 5000);
        store.write({}, {{20000, "zone1", 1}});
        QCOMPARE(store.lastRun("zone1")->offMs, 0); // watering now
    }

    // A file of the first version keeps its rows and gains the alerts; an alert is written again as it
    // changes; the log lists them newest first; where the alerts stopped is read back; ended alerts older than
    // a year go, open ones stay.
    void alerts_keptBesideTheReadings()
    {
        const QString path = file("alerts.sqlite");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "first");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            for (const char *sql : {"CREATE TABLE minutes(key TEXT NOT NULL, minute INTEGER NOT NULL, min REAL NOT NULL,"
                                    " mean REAL NOT NULL, max REAL NOT NULL, count INTEGER NOT NULL, PRIMARY KEY(key, minute)) WITHOUT ROWID",
                                    "CREATE TABLE hours(key TEXT NOT NULL, hour INTEGER NOT NULL, min REAL NOT NULL, mean REAL NOT NULL,"
                                    " max REAL NOT NULL, count INTEGER NOT NULL, PRIMARY KEY(key, hour)) WITHOUT ROWID",
                                    "CREATE TABLE events(at INTEGER NOT NULL, key TEXT NOT NULL, value INTEGER NOT NULL)",
                                    "CREATE INDEX events_by_key ON events(key, at)",
                                    "INSERT INTO minutes VALUES ('outdoor', 1000, 1, 2, 3, 60)",
                                    "INSERT INTO events VALUES (61000000, 'gate', 0)", "PRAGMA user_version=1"})
                QVERIFY2(q.exec(sql), sql);
        }
        QSqlDatabase::removeDatabase("first");
        HistoryStore store(path);
        store.open();
        QCOMPARE(store.state(), HistoryStore::State::Recording);
        QCOMPARE(rowsIn(path, "minutes", "outdoor"), QStringList{"1000:1/2/3/60"});

        const qint64 now = 2000 * dayMs;
        AlertRecord gate{"gate", now - 20 * minuteMs, now - 10 * minuteMs};
        store.writeAlert(gate);
        gate.acknowledgedMs = now - 5 * minuteMs;
        store.writeAlert(gate); // the same alert, changed
        const AlertRecord old{"frost", now - 400 * dayMs, now - 400 * dayMs, 0, 0, now - 399 * dayMs};
        const AlertRecord oldOpen{"alarmFault", now - 380 * dayMs, now - 380 * dayMs};
        store.writeAlert(old);
        store.writeAlert(oldOpen);
        QCOMPARE(store.alerts(0), (QList<AlertRecord>{gate, oldOpen, old}));

        const AlertResume resume = store.alertResume({"gate", "shower"});
        QCOMPARE(resume.lastEvents.value("gate"), (Event{61000000, "gate", 0}));
        QVERIFY(!resume.lastEvents.contains("shower"));
        QCOMPARE(resume.lastStatusMs, 61000000); // the event is later than the minute's end
        QCOMPARE(resume.open, (QList<AlertRecord>{oldOpen, gate}));

        store.fold(now);
        QCOMPARE(store.alerts(0), (QList<AlertRecord>{gate, oldOpen}));
    }

    // The recorder's worker does the writing; the answers come back on this thread.
    void recorder_writesOnItsWorker_answersHere()
    {
        const qint64 t = 5000 * minuteMs;
        {
            Recorder recorder(file("recorder.sqlite"));
            QTRY_COMPARE(recorder.state(), HistoryStore::State::Recording);
            for (int s = 0; s < 120; ++s)
                recorder.record(sample(t + s * 1000, {{"outdoor", s / 2.0}}, {{"gate", s < 60 ? 1 : 0}}));
            QList<SeriesPoint> got;
            bool answered = false;
            recorder.requestSeries("outdoor", t, t + 2 * minuteMs, 2, this, [&](const QList<SeriesPoint> &points) {
                got = points;
                answered = true;
            });
            QTRY_VERIFY(answered);
            QCOMPARE(got.size(), 1); // the second minute is still open
            QCOMPARE(got[0].max, 29.5);
            QList<Event> events;
            recorder.requestLastEvents("gate", 5, this, [&](const QList<Event> &e) { events = e; });
            QTRY_COMPARE(events.size(), 2);
            QCOMPARE(events.first(), Event({t + 60 * 1000, "gate", 0}));
        }
        // Closing hands over the open minute.
        QCOMPARE(rowsIn(file("recorder.sqlite"), "minutes", "outdoor").last(),
                 QString("%1:30/44.75/59.5/60").arg(t / minuteMs + 1));
    }

    // A killed writer loses at most the minute it was writing, and leaves a sound file.
    void killedWriter_losesAtMostAMinute()
    {
        const QString path = file("killed.sqlite");
        QProcess writer;
        writer.start(OTTHON_BUILD_DIR "/tests/history_writer", {path});
        QVERIFY(writer.waitForStarted());
        QByteArray said;
        // The writer says a minute after its write has succeeded, so 200 lines stand for 200
        // committed minutes. The macro evaluates its expression again and again, and += keeps what
        // earlier rounds have already read.
        QTRY_VERIFY_WITH_TIMEOUT((said += writer.readAllStandardOutput()).count('\n') >= 200, 30000);
        writer.kill();
        QVERIFY(writer.waitForFinished());
        // Lines said just before the kill may still wait in the pipe; they count as committed too.
        said += writer.readAllStandardOutput();
        const qint64 last = said.trimmed().split('\n').last().toLongLong();
        QCOMPARE(integrity(path), QString("ok"));
        const QStringList rows = rowsIn(path, "minutes", "pool");
        // Minutes are numbered from 0, so a last line of 250 promises 251 rows. There may be one
        // more, committed but not yet said, hence >=.
        QVERIFY2(rows.size() >= last + 1, qPrintable(QString("%1 rows, %2 said").arg(rows.size()).arg(last + 1)));
    }

    // A damaged history file (an SQLite file whose pages are broken) is moved aside for whoever wants to
    // look at it, and recording goes on in a new one.
    void damagedFile_movedAside_recordingGoesOn()
    {
        const QString path = file("damaged.sqlite");
        {
            HistoryStore first(path);
            first.open();
            first.write({{1, "outdoor", 1, 1, 1, 1}}, {});
        }
        QFile broken(path);
        QVERIFY(broken.open(QIODevice::ReadWrite));
        QVERIFY(broken.seek(100) && broken.write(QByteArray(8000, 'x')) == 8000); // past SQLite's header
        broken.close();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("history file cannot be used .* moved aside as .*damaged\\.sqlite\\.damaged-"));
        HistoryStore store(path);
        store.open();
        QCOMPARE(store.state(), HistoryStore::State::Recording);
        const QStringList aside = QDir(dir.path()).entryList({"damaged.sqlite.damaged-*"});
        QVERIFY(!aside.isEmpty());
        store.write({{1, "outdoor", 1, 1, 1, 1}}, {});
        QCOMPARE(store.series("outdoor", 0, 10 * minuteMs, 1).size(), 1);
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // A history that others could read (made under a loose umask, say), and its journal files, become the
    // owner's alone when it is opened.
    void readableFile_becomesOwnerOnly()
    {
        const QString path = file("readable.sqlite");
        {
            HistoryStore first(path);
            first.open();
            first.write({{1, "outdoor", 1, 1, 1, 1}}, {});
            QVERIFY(QFile::exists(path + "-wal"));
            for (const QString &name : {path, path + "-wal", path + "-shm"})
                QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
        }
        HistoryStore store(path);
        store.open();
        QCOMPARE(store.state(), HistoryStore::State::Recording);
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
        for (const QString &name : {path, path + "-wal", path + "-shm"})
            if (QFile::exists(name))
                QCOMPARE(QFile::permissions(name) & others, QFile::Permissions());
        QCOMPARE(store.series("outdoor", 0, 10 * minuteMs, 1).size(), 1);
    }

    // What is not a history file the history neither opens nor moves: a text, a folder, a device, a
    // pipe, another program's database, a history from a newer program. One line says so, the run goes
    // on without a history, and the thing is as it was.
    void notAHistoryFile_isLeftAsItIs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("text") << "text";
        QTest::newRow("folder") << "folder";
        QTest::newRow("device") << "device";
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("another program's database") << "other";
        QTest::newRow("newer history") << "newer";
    }
    void notAHistoryFile_isLeftAsItIs()
    {
        QFETCH(QString, kind);
        const QString path = kind == "device" ? QStringLiteral("/dev/null") : file("thing-" + kind);
        const auto sqlite = [&](const QString &pragma) {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "maker");
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("CREATE TABLE t(x)") && q.exec(pragma));
            q.finish();
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("maker");
        };
        if (kind == "text") {
            QFile text(path);
            QVERIFY(text.open(QIODevice::WriteOnly) && text.write("kézzel írt jegyzet\n") > 0);
        } else if (kind == "folder") {
            QVERIFY(QDir().mkpath(path + "/benne"));
        } else if (kind == "pipe") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else if (kind == "other") {
            sqlite("PRAGMA application_id=12345");
        } else if (kind == "newer") {
            sqlite(QString("PRAGMA user_version=%1").arg(HistoryStore::schemaVersion + 1));
        }
        const QFileInfo before(path);
        const QByteArray content = before.isFile() ? [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }()
                                                   : QByteArray();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("history is off: .*left as it is"));
        HistoryStore store(path);
        store.open();
        QCOMPARE(store.state(), HistoryStore::State::Unavailable);
        const QFileInfo after(path);
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.isFile(), before.isFile());
        if (after.isFile()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), content);
        }
        QVERIFY(QDir(dir.path()).entryList({"thing-*.damaged-*"}).isEmpty());
        if (kind == "folder")
            QVERIFY(QFileInfo::exists(path + "/benne"));
    }

    // A file another program holds locked is moved aside too (it keeps what it holds); recording goes on
    // in a new one.
    void lockedFile_movedAside_recordingGoesOn()
    {
        const QString path = file("locked.sqlite");
        {
            // The block creates a sound file with one row and closes it, so the lock taken below
            // is all that stands in the way of opening it.
            HistoryStore first(path);
            first.open();
            first.write({{1, "outdoor", 1, 1, 1, 1}}, {});
        }
        QSqlDatabase holder = QSqlDatabase::addDatabase("QSQLITE", "holder");
        holder.setDatabaseName(path);
        QVERIFY(holder.open());
        QSqlQuery lock(holder);
        // In this mode SQLite keeps its lock until the connection closes, and BEGIN EXCLUSIVE
        // takes it at once instead of at the first write.
        QVERIFY(lock.exec("PRAGMA locking_mode=EXCLUSIVE"));
        QVERIFY(lock.exec("BEGIN EXCLUSIVE"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("history file cannot be used .* moved aside as .*locked\\.sqlite\\.damaged-"));
        HistoryStore store(path);
        store.open();
        QCOMPARE(store.state(), HistoryStore::State::Recording);
        store.write({{2, "outdoor", 2, 2, 2, 1}}, {});
        // Ten buckets of one minute each would show minutes 1 and 2 as two points, so a single
        // point means the old row stayed in the old file.
        QCOMPARE(store.series("outdoor", 0, 10 * minuteMs, 10).size(), 1); // only the new file's row
        lock.exec("ROLLBACK");
        lock.finish();
        holder.close();
        // The handle is emptied first, since removeDatabase needs that no copy of the connection
        // is left.
        holder = QSqlDatabase();
        QSqlDatabase::removeDatabase("holder");
        const QStringList aside = QDir(dir.path()).entryList({"locked.sqlite.damaged-*"});
        // The pattern allows digits and hyphens alone after "damaged-", so names with a further
        // suffix, such as a journal's, are not counted.
        QCOMPARE(aside.filter(QRegularExpression("damaged-[0-9-]+$")).size(), 1); // and its journal beside it
    }

    // A full disk pauses recording with the rows kept; with room again they are all written.
    void fullDisk_pausesWithoutLoss()
    {
        const QString mount = file("small");
        QVERIFY(QDir().mkpath(mount));
        if (QProcess::execute("mount", {"-t", "tmpfs", "-o", "size=256k", "tmpfs", mount}) != 0)
            QSKIP("cannot mount a small tmpfs here (run by ctest in a namespace of its own)");
        const QString path = mount + "/history.sqlite";
        {
            HistoryStore store(path);
            store.open();
            QCOMPARE(store.state(), HistoryStore::State::Recording);
            QFile filler(mount + "/filler");
            QVERIFY(filler.open(QIODevice::WriteOnly));
            // Fills the mount until a write falls short of 4096 bytes. The store is already open,
            // so it is a later write that meets the full disk.
            while (filler.write(QByteArray(4096, '\0')) == 4096) {
            }
            filler.close();
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("history paused, the rows wait"));
            QList<MinuteRow> rows;
            for (qint64 m = 0; m < 3000; ++m)
                rows.append({m, "outdoor", 1, 2, 3, 60});
            store.write(rows, {});
            QCOMPARE(store.state(), HistoryStore::State::DiskFull);
            // Written while the disk is still full, this row has to join the 3000 that wait.
            store.write({{3000, "outdoor", 1, 2, 3, 60}}, {});
            QCOMPARE(store.state(), HistoryStore::State::DiskFull);
            QVERIFY(QFile::remove(mount + "/filler"));
            // This write brings an event and no rows, yet it must also carry out the waiting ones:
            // 3000 + 1 = 3001 below.
            store.write({}, {{1, "gate", 1}});
            QCOMPARE(store.state(), HistoryStore::State::Recording);
        }
        QCOMPARE(rowsIn(path, "minutes", "outdoor").size(), 3001);
        QCOMPARE(integrity(path), QString("ok"));
        // The store and the reading connections are closed by now; an open file would keep the
        // mount busy.
        QProcess::execute("umount", {mount});
    }
};

QTEST_GUILESS_MAIN(TestRecorder)
#include "tst_recorder.moc"
