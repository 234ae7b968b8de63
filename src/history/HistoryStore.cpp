/*
 * Stores minute rows, hour rows, events and alerts in one SQLite file and reads them back for
 * charts and for resuming alerts. open() has to come first: it vets the file, brings its tables up
 * to date and then writes what was queued meanwhile. New data goes into pending lists, which
 * writePending() empties in a single transaction, so a failed write leaves them whole for the next
 * attempt. The state decides what may run: writes are tried except while closed or unavailable,
 * and folding needs a working database. The readers look for the named connection instead, and
 * answer with an empty result when there is none.
 */
#include "HistoryStore.h"

#include "Log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <QtEndian>

Q_LOGGING_CATEGORY(lcHistory, "home.history")

namespace history {

static constexpr qint64 minutesPerDay = 24 * 60;
static constexpr qint64 msPerMinute = 60000;
// SQLite's answer when a write finds no room.
static const QString diskFullCode = QStringLiteral("13");

// What each version adds to the one before it (the first to an empty file).
static const QList<QList<const char *>> schemaSteps = {
    {
        "CREATE TABLE minutes(key TEXT NOT NULL, minute INTEGER NOT NULL, min REAL NOT NULL, mean REAL NOT NULL,"
        " max REAL NOT NULL, count INTEGER NOT NULL, PRIMARY KEY(key, minute)) WITHOUT ROWID",
        "CREATE TABLE hours(key TEXT NOT NULL, hour INTEGER NOT NULL, min REAL NOT NULL, mean REAL NOT NULL,"
        " max REAL NOT NULL, count INTEGER NOT NULL, PRIMARY KEY(key, hour)) WITHOUT ROWID",
        "CREATE TABLE events(at INTEGER NOT NULL, key TEXT NOT NULL, value INTEGER NOT NULL)",
        "CREATE INDEX events_by_key ON events(key, at)",
    },
    {
        "CREATE TABLE alerts(key TEXT NOT NULL, began INTEGER NOT NULL, raised INTEGER NOT NULL,"
        " acknowledged INTEGER NOT NULL, snoozed_until INTEGER NOT NULL, ended INTEGER NOT NULL,"
        " PRIMARY KEY(key, began)) WITHOUT ROWID",
        "CREATE INDEX alerts_by_raised ON alerts(raised)",
    },
};

// The object's address goes into the connection name, because Qt looks connections up by name
// across the whole process and two stores must not share one. No file is touched until open().
HistoryStore::HistoryStore(const QString &path)
    : m_path(path)
    , m_connection(QStringLiteral("history-%1").arg(quintptr(this)))
{
}

HistoryStore::~HistoryStore()
{
    close();
}

void HistoryStore::setState(State state)
{
    m_state = state;
}

// Runs one statement and, if asked, hands back the first column of its first row as text. Without
// a row `answer` stays as it was and the result is still true, so callers that need a certain
// answer compare the text too.
static bool run(QSqlDatabase &db, const QString &sql, QString *answer = nullptr)
{
    QSqlQuery q(db);
    if (!q.exec(sql))
        return false;
    if (answer && q.next())
        *answer = q.value(0).toString();
    return true;
}

// Why the file at `path` is one the history may neither open nor put aside; empty when it may (none
// there yet, an empty one, or an SQLite database that is not another program's).
static QString refusalOf(const QString &path)
{
    const QFileInfo info(path);
    // A missing file passes here and openFile() creates it later. An empty one passes further
    // down, since SQLite takes a file of no bytes as a new database.
    if (!info.exists())
        return {};
    if (!info.isFile())
        return QStringLiteral("it is not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("it cannot be read: ") + file.errorString();
    const QByteArray head = file.read(100); // SQLite's file header
    if (head.isEmpty())
        return {};
    if (!head.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return QStringLiteral("it is not an SQLite database");
    // The last field read below is four bytes at offset 68, ending at byte 72, so a shorter head
    // would be read past its end.
    if (head.size() < 72)
        return QStringLiteral("it is cut short");
    // SQLite stores its header numbers big-endian whatever the machine. An id of 0 means that none
    // was ever set, so such a file is accepted, and migrate() marks it when it steps the version
    // up.
    const quint32 id = qFromBigEndian<quint32>(head.constData() + 68);
    if (id != 0 && id != HistoryStore::applicationId)
        return QStringLiteral("it is another program's database");
    // Read from the header: opening it as SQLite would already change it (its journal mode).
    if (qFromBigEndian<qint32>(head.constData() + 60) > HistoryStore::schemaVersion)
        return QStringLiteral("a newer version of the program made it");
    return {};
}

void HistoryStore::open()
{
    // The refusal comes before anything that could alter or rename the file: a foreign or newer
    // database must not reach moveAside(), which is for files that passed this check and then
    // failed to open or migrate.
    if (const QString refusal = refusalOf(m_path); !refusal.isEmpty())
        return unavailable(QStringLiteral("left as it is: ") + refusal);
    Migration migration = openFile() ? migrate() : Migration::Failed;
    if (migration == Migration::Failed) {
        // The error read first: no handle to the connection may be alive when it is removed.
        const QString why = QSqlDatabase::database(m_connection, false).lastError().text();
        moveAside(why);
        // One more try, now normally with a fresh file under the same path. A second failure is
        // final, so a folder that cannot be written does not lead to an endless loop.
        migration = openFile() ? migrate() : Migration::Failed;
    }
    if (migration == Migration::Newer)
        return unavailable(QStringLiteral("left as it is: a newer version of the program made it"));
    if (migration == Migration::Failed)
        return unavailable(QStringLiteral("it cannot be started"));
    setState(State::Recording);
    // Rows, events and alerts handed over while the store was closed have only been queued; this
    // writes them. If it fails, writePending() replaces the state set just above with the matching
    // failure state.
    writePending();
}

void HistoryStore::unavailable(const QString &why)
{
    qCWarning(lcHistory).noquote() << "history is off:" << m_path << why;
    // With the connection gone the readers return nothing, and the Unavailable state keeps write()
    // and writeAlert() from trying the database. They still queue, within their limits.
    close();
    setState(State::Unavailable);
}

// The readings tell when the household is at home: an existing file (and its journal files) that others
// may read or write is made the owner's alone; one that cannot be is said once, and used as it is.
static void keepOwnerOnly(const QString &path)
{
    constexpr QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                          | QFile::WriteOther | QFile::ExeOther;
    for (const QString &name : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")}) {
        QFile file(name);
        // Files already closed to others are skipped, so no permissions are changed without need.
        // The journal files are looked at as well because recent rows can be in the -wal file
        // before they reach the main one.
        if (!file.exists() || !(file.permissions() & others))
            continue;
        if (!file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            qCWarning(lcHistory).noquote() << "history: others may read" << name << "and it cannot be made the owner's alone:"
                                           << file.errorString();
    }
}

// A new file is made owner-only before SQLite writes to it; its journal files take the same permissions.
bool HistoryStore::openFile()
{
    const QFileInfo file(m_path);
    if (!QDir().mkpath(file.absolutePath()))
        return false;
    if (!file.exists()) {
        QFile made(m_path);
        if (!made.open(QIODevice::WriteOnly) || !made.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
            return false;
    } else {
        keepOwnerOnly(m_path);
    }
    // The connection name must be free at this point; before the second attempt of open(),
    // moveAside() has released it through close(). The timeout lets a statement wait up to a
    // second for another connection's lock before it fails.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=1000"));
    QString journal;
    QString check;
    return db.open() && run(db, QStringLiteral("PRAGMA journal_mode=WAL"), &journal)
           && journal == QLatin1String("wal") && run(db, QStringLiteral("PRAGMA synchronous=NORMAL"))
           && run(db, QStringLiteral("PRAGMA quick_check"), &check) && check == QLatin1String("ok");
}

// A file steps up from its version to ours in one transaction (and is marked as a history file); a file
// from a newer program is not ours to change.
HistoryStore::Migration HistoryStore::migrate()
{
    static_assert(schemaVersion == 2, "one step of schemaSteps for each version");
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QString version;
    if (!run(db, QStringLiteral("PRAGMA user_version"), &version))
        return Migration::Failed;
    // The version is asked again although refusalOf() read it from the header: a change still in
    // the write-ahead log is visible to SQLite but not yet in the main file's header.
    if (version.toInt() > schemaVersion)
        return Migration::Newer;
    // Nothing needs changing, but BEGIN IMMEDIATE takes the write lock at once. A file that can be
    // read but not written therefore fails here, at the start, and not at the first row.
    if (version.toInt() == schemaVersion)
        return run(db, QStringLiteral("BEGIN IMMEDIATE")) && run(db, QStringLiteral("COMMIT")) ? Migration::Done
                                                                                              : Migration::Failed;
    if (!db.transaction())
        return Migration::Failed;
    // The file's version is the index of its next step. A new file has version 0 and runs both
    // steps; a file at version 1 runs only the second, which adds the alerts table.
    for (int step = version.toInt(); step < schemaVersion; ++step) {
        for (const char *statement : schemaSteps.at(step)) {
            if (!run(db, QString::fromLatin1(statement))) {
                db.rollback();
                return Migration::Failed;
            }
        }
    }
    // Both marks are set inside the transaction, so the version number changes together with the
    // tables it describes. A failure leaves no file with new tables under an old number.
    const bool done = run(db, QStringLiteral("PRAGMA user_version=%1").arg(schemaVersion))
                      && run(db, QStringLiteral("PRAGMA application_id=%1").arg(applicationId)) && db.commit();
    return done ? Migration::Done : Migration::Failed;
}

// The file stays for whoever wants to look at it; the history starts again beside it.
void HistoryStore::moveAside(const QString &why)
{
    // The connection is closed before the renames, so that SQLite no longer holds the files while
    // their names change.
    close();
    if (!QFile::exists(m_path))
        return;
    const QString aside = m_path + QStringLiteral(".damaged-")
                          + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The journal files move under the same new name. The -wal file may hold committed rows that
    // belong to the old database, and left behind it would lie beside the new one under the name
    // SQLite looks for.
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFile::exists(m_path + suffix))
            QFile::rename(m_path + suffix, aside + suffix);
    }
    const QString reason = why.trimmed().isEmpty() ? QStringLiteral("its own check found it damaged") : why.trimmed();
    qCWarning(lcHistory).noquote() << "history file cannot be used (" + reason + "); moved aside as" << aside;
}

void HistoryStore::close()
{
    // Makes repeated calls harmless: moveAside(), unavailable() and the destructor all come here,
    // sometimes when no connection was ever added.
    if (!QSqlDatabase::contains(m_connection))
        return;
    // The handle is a temporary that ends with this statement. Qt requires that none is left when
    // removeDatabase() runs, so do not keep it in a local variable.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void HistoryStore::write(const QList<MinuteRow> &rows, const QList<Event> &events)
{
    m_pendingRows += rows;
    m_pendingEvents += events;
    // The list is cut from the front, where the oldest rows are, and before the write is tried.
    // The limit therefore also holds while the store is closed or unavailable and nothing drains
    // the list.
    if (const qsizetype extra = m_pendingRows.size() - maxPendingRows; extra > 0)
        m_pendingRows.remove(0, extra);
    if (const qsizetype extra = m_pendingEvents.size() - maxPendingEvents; extra > 0)
        m_pendingEvents.remove(0, extra);
    // DiskFull and WriteFailed are let through on purpose: each new call is also the retry, and
    // the first that succeeds writes the whole backlog and sets the state back to Recording.
    if (m_state != State::Closed && m_state != State::Unavailable)
        writePending();
}

void HistoryStore::writeAlert(const AlertRecord &alert)
{
    // Records are appended even when an earlier one for the same alert still waits. Order matters:
    // the later record replaces the earlier when they are written, so the newest state wins.
    m_pendingAlerts.append(alert);
    if (const qsizetype extra = m_pendingAlerts.size() - maxPendingEvents; extra > 0)
        m_pendingAlerts.remove(0, extra);
    if (m_state != State::Closed && m_state != State::Unavailable)
        writePending();
}

bool HistoryStore::writePending()
{
    if (m_pendingRows.isEmpty() && m_pendingEvents.isEmpty() && m_pendingAlerts.isEmpty())
        return true;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // `written` carries the first failure through the rest: once false, no further statement is
    // prepared or executed, and the rollback below undoes what came before. In the merge, a mean
    // of 20 from 2 polls and one of 23 from 1 poll give (40 + 23) / 3 = 21.
    bool written = db.transaction();
    QSqlQuery row(db);
    // A minute recorded again (the clock set back over it, a restart within it) is merged, not replaced.
    written = written && row.prepare(QStringLiteral(
                  "INSERT INTO minutes VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT(key, minute) DO UPDATE SET"
                  " min = MIN(min, excluded.min), max = MAX(max, excluded.max),"
                  " mean = (mean * count + excluded.mean * excluded.count) / (count + excluded.count),"
                  " count = count + excluded.count"));
    for (qsizetype i = 0; written && i < m_pendingRows.size(); ++i) {
        const MinuteRow &r = m_pendingRows.at(i);
        for (const QVariant &v : {QVariant(r.key), QVariant(r.minute), QVariant(r.min), QVariant(r.mean),
                                  QVariant(r.max), QVariant(r.count)})
            row.addBindValue(v);
        written = row.exec();
    }
    QSqlQuery event(db);
    written = written && event.prepare(QStringLiteral("INSERT INTO events VALUES (?, ?, ?)"));
    for (qsizetype i = 0; written && i < m_pendingEvents.size(); ++i) {
        const Event &e = m_pendingEvents.at(i);
        event.addBindValue(e.atMs);
        event.addBindValue(e.key);
        event.addBindValue(e.value);
        written = event.exec();
    }
    QSqlQuery alert(db);
    // The primary key is the alert's key and its start, so a changed record takes the place of the
    // stored one and no second row appears.
    written = written && alert.prepare(QStringLiteral("INSERT OR REPLACE INTO alerts VALUES (?, ?, ?, ?, ?, ?)"));
    for (qsizetype i = 0; written && i < m_pendingAlerts.size(); ++i) {
        const AlertRecord &a = m_pendingAlerts.at(i);
        for (const QVariant &v : {QVariant(a.key), QVariant(a.beganMs), QVariant(a.raisedMs), QVariant(a.acknowledgedMs),
                                  QVariant(a.snoozedUntilMs), QVariant(a.endedMs)})
            alert.addBindValue(v);
        written = alert.exec();
    }
    written = written && db.commit();
    // The lists are cleared only after the commit. Clearing earlier would lose rows on a failure,
    // and keeping them after a success would merge the same minutes again and double their counts.
    if (written) {
        m_pendingRows.clear();
        m_pendingEvents.clear();
        m_pendingAlerts.clear();
        setState(State::Recording);
        return true;
    }
    // Read before the rollback, which could replace the connection's error. If the connection
    // reports none, the first statement that has an error supplies it.
    QSqlError error = db.lastError();
    for (const QSqlQuery *q : {&row, &event, &alert}) {
        if (!error.isValid())
            error = q->lastError();
    }
    db.rollback();
    const bool full = error.nativeErrorCode() == diskFullCode || error.text().contains(QLatin1String("full"));
    // Warns only on the change from working to failing. While an outage lasts, each retry finds
    // another state here and stays quiet.
    if (m_state == State::Recording)
        qCWarning(lcHistory).noquote() << "history paused, the rows wait:" << error.text();
    setState(full ? State::DiskFull : State::WriteFailed);
    return false;
}

void HistoryStore::fold(qint64 nowMs)
{
    // Skipped while writes fail, since rows are still waiting and folding itself needs room in the
    // file. The next due fold catches up, because the limits are computed from `nowMs` and not
    // from the previous fold.
    if (m_state != State::Recording)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    const qint64 nowMinute = nowMs / msPerMinute;
    // Whole hours only, so that each hour is folded once, from all its minutes.
    const qint64 cut = (nowMinute - minuteRowDays * minutesPerDay) / 60 * 60;
    QSqlQuery q(db);
    bool done = db.transaction();
    done = done && q.prepare(QStringLiteral(
               "INSERT INTO hours SELECT key, minute / 60, MIN(min), SUM(mean * count) / SUM(count), MAX(max),"
               " SUM(count) FROM minutes WHERE minute < ? GROUP BY key, minute / 60 ORDER BY 1, 2"
               " ON CONFLICT(key, hour) DO UPDATE SET min = MIN(min, excluded.min),"
               " mean = (mean * count + excluded.mean * excluded.count) / (count + excluded.count),"
               " max = MAX(max, excluded.max), count = count + excluded.count"));
    q.addBindValue(cut);
    done = done && q.exec();
    // Each limit is in its own table's unit: minutes, hours, then milliseconds twice. The first
    // delete must use the same `cut` as the insert above, or minutes would be removed without
    // being folded, or be folded twice. An alert that has not ended stays whatever its age.
    for (const auto &[sql, limit] : {std::pair{"DELETE FROM minutes WHERE minute < ?", cut},
                                     std::pair{"DELETE FROM hours WHERE hour < ?", (nowMinute - hourRowDays * minutesPerDay) / 60},
                                     std::pair{"DELETE FROM events WHERE at < ?", nowMs - eventDays * minutesPerDay * msPerMinute},
                                     std::pair{"DELETE FROM alerts WHERE ended > 0 AND raised < ?", nowMs - eventDays * minutesPerDay * msPerMinute}}) {
        done = done && q.prepare(QString::fromLatin1(sql));
        q.addBindValue(limit);
        done = done && q.exec();
    }
    // The insert and the deletes stand or fall together. After a rollback the minute rows are all
    // still there, so a later fold can start over.
    if (!(done && db.commit())) {
        qCWarning(lcHistory).noquote() << "history could not fold old rows:" << q.lastError().text();
        db.rollback();
    }
}

QList<SeriesPoint> HistoryStore::series(const QString &key, qint64 fromMs, qint64 toMs, int buckets) const
{
    QList<SeriesPoint> points;
    if (!QSqlDatabase::contains(m_connection) || buckets <= 0 || toMs <= fromMs)
        return points;
    // The chart must use this same width to place its points. It is rounded up, so the buckets
    // cover the whole span and the last may reach past `toMs`.
    const qint64 bucket = bucketMs(fromMs, toMs, buckets);
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.setForwardOnly(true);
    // Both tables are read as one list of start times, so a span across the fold limit mixes
    // minute and hour rows, each weighted by its count. An hour row counts wholly in the bucket
    // where its hour starts, so buckets narrower than an hour are absent between such rows.
    q.prepare(QStringLiteral(
        "SELECT (t - :from) / :bucket AS b, MIN(mn), SUM(mean * n) / SUM(n), MAX(mx) FROM ("
        " SELECT minute * 60000 AS t, min AS mn, mean, max AS mx, count AS n FROM minutes"
        "  WHERE key = :key AND minute >= :fromMinute AND minute < :toMinute"
        " UNION ALL"
        " SELECT hour * 3600000, min, mean, max, count FROM hours"
        "  WHERE key = :key AND hour >= :fromHour AND hour < :toHour)"
        " WHERE t >= :from AND t < :to GROUP BY b ORDER BY b"));
    q.bindValue(QStringLiteral(":from"), fromMs);
    q.bindValue(QStringLiteral(":to"), toMs);
    q.bindValue(QStringLiteral(":bucket"), bucket);
    q.bindValue(QStringLiteral(":key"), key);
    q.bindValue(QStringLiteral(":fromMinute"), fromMs / msPerMinute);
    // Rounded up so that a started minute is not lost: toMs 90000 gives 2, which lets in minute 1,
    // starting at 60000. The key ranges only narrow the search; the outer condition on t sets the
    // exact bounds.
    q.bindValue(QStringLiteral(":toMinute"), (toMs + msPerMinute - 1) / msPerMinute);
    q.bindValue(QStringLiteral(":fromHour"), fromMs / (60 * msPerMinute));
    q.bindValue(QStringLiteral(":toHour"), (toMs + 60 * msPerMinute - 1) / (60 * msPerMinute));
    if (!q.exec())
        return points;
    // Turns the bucket number back into its start time. With a width of 172800 ms and fromMs 0,
    // minute 5 starts at 300000, falls in bucket 1 and is reported at 172800.
    while (q.next())
        points.append({fromMs + q.value(0).toLongLong() * bucket, q.value(1).toDouble(), q.value(2).toDouble(),
                       q.value(3).toDouble()});
    return points;
}

std::optional<HistoryStore::Run> HistoryStore::lastRun(const QString &key) const
{
    if (!QSqlDatabase::contains(m_connection))
        return std::nullopt;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // The inner query takes the earliest 0 after the chosen start, so repeated off events do not
    // lengthen a run: on at 100, off at 200 and again at 300 gives 100 to 200. Without one it
    // yields NULL, which becomes offMs 0.
    q.prepare(QStringLiteral("SELECT o.at, (SELECT MIN(f.at) FROM events f WHERE f.key = o.key AND f.value = 0 AND f.at > o.at)"
                             " FROM events o WHERE o.key = ? AND o.value != 0 ORDER BY o.at DESC LIMIT 1"));
    q.addBindValue(key);
    if (!q.exec() || !q.next())
        return std::nullopt;
    return Run{q.value(0).toLongLong(), q.value(1).isNull() ? 0 : q.value(1).toLongLong()};
}

QList<Event> HistoryStore::lastEvents(const QString &key, int count) const
{
    QList<Event> events;
    if (!QSqlDatabase::contains(m_connection))
        return events;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    q.prepare(QStringLiteral("SELECT at, value FROM events WHERE key = ? ORDER BY at DESC LIMIT ?"));
    q.addBindValue(key);
    q.addBindValue(count);
    if (q.exec()) {
        while (q.next())
            events.append({q.value(0).toLongLong(), key, q.value(1).toInt()});
    }
    return events;
}

// Reads columns by position, so the SELECT lists in alerts() and alertResume() must both keep this
// order: key, began, raised, acknowledged, snoozed_until, ended.
static AlertRecord alertAt(const QSqlQuery &q)
{
    return {q.value(0).toString(), q.value(1).toLongLong(), q.value(2).toLongLong(), q.value(3).toLongLong(),
            q.value(4).toLongLong(), q.value(5).toLongLong()};
}

QList<AlertRecord> HistoryStore::alerts(qint64 fromMs) const
{
    QList<AlertRecord> alerts;
    if (!QSqlDatabase::contains(m_connection))
        return alerts;
    QSqlQuery q(QSqlDatabase::database(m_connection, false));
    // The newest come first, so the limit drops the oldest. Sorting by key as well gives alerts
    // raised at the same millisecond a fixed order.
    q.prepare(QStringLiteral("SELECT key, began, raised, acknowledged, snoozed_until, ended FROM alerts"
                             " WHERE raised >= ? ORDER BY raised DESC, key LIMIT ?"));
    q.addBindValue(fromMs);
    q.addBindValue(maxListedAlerts);
    if (q.exec()) {
        while (q.next())
            alerts.append(alertAt(q));
    }
    return alerts;
}

AlertResume HistoryStore::alertResume(const QStringList &devices) const
{
    AlertResume resume;
    if (!QSqlDatabase::contains(m_connection))
        return resume;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    for (const QString &device : devices) {
        // A device without a stored event gets no entry, so the caller can tell it from one whose
        // last value was 0.
        if (const QList<Event> last = lastEvents(device, 1); !last.isEmpty())
            resume.lastEvents.insert(device, last.first());
    }
    // The last minute with a reading ended at most a minute after its last status.
    QSqlQuery q(db);
    // MAX over an empty table still returns one row, holding NULL, hence the extra check. Minute
    // 10 gives 11 * 60000 - 1 = 659999, its last millisecond; a later event moves the time on.
    if (q.exec(QStringLiteral("SELECT MAX(minute) FROM minutes")) && q.next() && !q.value(0).isNull())
        resume.lastStatusMs = (q.value(0).toLongLong() + 1) * msPerMinute - 1;
    if (q.exec(QStringLiteral("SELECT MAX(at) FROM events")) && q.next() && !q.value(0).isNull())
        resume.lastStatusMs = std::max(resume.lastStatusMs, q.value(0).toLongLong());
    // An `ended` of 0 marks an alert as still open. These come oldest first and without a limit,
    // unlike the list from alerts().
    if (q.exec(QStringLiteral("SELECT key, began, raised, acknowledged, snoozed_until, ended FROM alerts WHERE ended = 0 ORDER BY raised"))) {
        while (q.next())
            resume.open.append(alertAt(q));
    }
    return resume;
}

} // namespace history
