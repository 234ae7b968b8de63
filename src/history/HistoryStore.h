#pragma once
/** @brief The history's database: one SQLite file, used only from the recorder's worker thread. */

#include "AlertRecord.h"
#include "Handoff.h"
#include "Sample.h"

#include <QObject>

#include <algorithm>

namespace history {

// One bucket of a chart: the readings between atMs and the next bucket's start.
struct SeriesPoint
{
    qint64 atMs = 0;
    double min = 0;
    double mean = 0;
    double max = 0;
};

// The width of each of `buckets` equal buckets over [fromMs, toMs), rounded up (at least 1 ms).
inline qint64 bucketMs(qint64 fromMs, qint64 toMs, int buckets)
{
    return buckets > 0 ? std::max<qint64>(1, (toMs - fromMs + buckets - 1) / buckets) : 1;
}

class HistoryStore : public QObject
{
    Q_OBJECT

public:
    enum class State { Closed, Recording, DiskFull, WriteFailed, Unavailable };
    Q_ENUM(State)

    // Kept: minute rows this long, then folded into hour rows; hour rows, events and ended alerts this long.
    static constexpr qint64 minuteRowDays = 30;
    static constexpr qint64 hourRowDays = 5 * 365;
    static constexpr qint64 eventDays = 365;
    // Rows held while the disk is full, a week of every reading's minutes; older ones go first.
    static constexpr qsizetype maxPendingRows = 7 * 24 * 60 * reading::count;
    static constexpr qsizetype maxPendingEvents = 10000;
    static constexpr int schemaVersion = 2;
    // SQLite's application id of a history file ("Othn"): a file with another is another program's.
    static constexpr quint32 applicationId = 0x4f74686e;
    // The alert log shows at most this many.
    static constexpr int maxListedAlerts = 1000;

    explicit HistoryStore(const QString &path);
    ~HistoryStore() override;

    // Everything below runs on the thread the store lives on.
    // Opens the file (made owner-only), or moves a damaged or locked one aside and starts a new one.
    void open();
    // Rows and events in one transaction; what cannot be written (a full disk) waits for the next write.
    void write(const QList<MinuteRow> &rows, const QList<Event> &events);
    // Minute rows older than minuteRowDays become hour rows; rows and events past their time go.
    void fold(qint64 nowMs);
    // The reading between fromMs and toMs in `buckets` equal buckets (min of mins, mean weighted by the
    // minutes' polls, max of maxes); a bucket without a row is absent.
    QList<SeriesPoint> series(const QString &key, qint64 fromMs, qint64 toMs, int buckets) const;
    // The latest events of a key, newest first.
    QList<Event> lastEvents(const QString &key, int count) const;
    // A device's last run: its last switching on and the first switching off after it (offMs 0 while
    // it still runs); none when it never ran. States recorded again since (at each start) change nothing.
    struct Run
    {
        qint64 onMs = 0;
        qint64 offMs = 0;
    };
    std::optional<Run> lastRun(const QString &key) const;
    // An alert's record, new or changed (known by its key and start); it waits like rows on a full disk.
    void writeAlert(const AlertRecord &alert);
    // The alerts raised since `fromMs`, newest first (at most maxListedAlerts).
    QList<AlertRecord> alerts(qint64 fromMs) const;
    // What the alerts need to go on where they stopped, for the devices named.
    AlertResume alertResume(const QStringList &devices) const;
    void close();

    State state() const { return m_state; }
    // Work for the store's thread (see Handoff), from any thread.
    void post(std::function<void()> job) { m_inbox.post(std::move(job)); }
    Q_INVOKABLE void runJobs() { m_inbox.run(); }

private:
    bool openFile();
    enum class Migration { Done, Newer, Failed };
    Migration migrate();
    bool writePending();
    void moveAside(const QString &why);
    // History is off for this run: one line says why, and the file is not touched.
    void unavailable(const QString &why);
    void setState(State state);

    QString m_path;
    QString m_connection;
    QList<MinuteRow> m_pendingRows;
    QList<Event> m_pendingEvents;
    QList<AlertRecord> m_pendingAlerts;
    State m_state = State::Closed;
    Handoff m_inbox{this, "runJobs"};
};

} // namespace history
