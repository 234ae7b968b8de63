/*
 * Stands between the window's thread and the database's worker thread. Samples are folded into
 * minutes here, and finished rows, events and due folds are posted to the store; questions are
 * posted the same way, and their results return through m_answers to run on the window's thread.
 * After construction the store is touched only inside posted jobs. A recorder made with an empty
 * path has no store: it records nothing and answers questions with empty results.
 */
#include "Recorder.h"

#include "Log.h"

#include <QElapsedTimer>
#include <QStandardPaths>

#include <limits>

namespace history {

static Recorder *current = nullptr;

Recorder *Recorder::instance()
{
    return current;
}

Recorder::Recorder(const QString &path, QObject *parent)
    : QObject(parent)
{
    // Counts from its first call, which starts the timer and gives about 0. The timer is held by a
    // shared pointer, so copies of the function keep one common start.
    m_monotonicMs = [clock = std::make_shared<QElapsedTimer>()] {
        if (!clock->isValid())
            clock->start();
        return clock->elapsed();
    };
    // Left before current is set, so instance() does not offer a recorder that keeps no history.
    if (path.isEmpty())
        return;
    current = this;
    m_thread.setObjectName(QStringLiteral("history"));
    m_store = new HistoryStore(path);
    // Moved before the thread starts and before the first job is posted; even opening the database
    // is a job for the worker.
    m_store->moveToThread(&m_thread);
    m_thread.start();
    toWorker([](HistoryStore &store) { store.open(); });
}

Recorder::~Recorder()
{
    // A newer recorder may have taken the place, and then it must stay.
    if (current == this)
        current = nullptr;
    if (!m_store)
        return;
    // The open minute is written before the program goes: the one wait on the database, at quit. The
    // worker's last job ends its thread.
    const QList<MinuteRow> rows = m_minutes.flush();
    // Posted directly and not through toWorker, which would read the store's state after this job
    // has deleted it.
    m_store->post([store = m_store, rows] {
        store->write(rows, {});
        delete store;
        QThread::currentThread()->quit();
    });
    // The thread must have ended before the members go: the jobs hold pointers to m_answers and to
    // this recorder, and a QThread may not be destroyed while it runs.
    m_thread.wait();
}

void Recorder::toWorker(std::function<void(HistoryStore &)> work)
{
    m_store->post([store = m_store, work = std::move(work), answers = &m_answers, self = this] {
        work(*store);
        // The state is read on the worker, right after the work, and travels as a copy; self is
        // used only once the answer runs on the window's thread.
        answers->post([self, state = store->state()] { self->setState(state); });
    });
}

void Recorder::setState(HistoryStore::State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged();
}

QString Recorder::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/otthon/history.sqlite");
}

void Recorder::record(const Sample &sample)
{
    if (!m_store)
        return;
    // Kept as it came, before the aggregator drops implausible values, so lastReading can return
    // one that gets no row.
    m_last = sample;
    const MinuteAggregator::Output out = m_minutes.add(sample);
    const qint64 mono = m_monotonicMs();
    // The step is in milliseconds, and 0 means the wall clock kept pace with the monotonic one;
    // both calls on m_folds get the same pair of times.
    if (const qint64 stepped = m_folds.step(sample.atMs, mono))
        qCWarning(lcHistory).noquote() << "the wall clock stepped by" << stepped / 1000
                                       << "s: rows keep the times they were taken at, and nothing is folded"
                                       << "against it until it has held a day";
    const std::optional<qint64> foldNow = m_folds.due(sample.atMs, mono);
    // A poll inside the open minute, with no state changed and no fold due, gives the worker
    // nothing to do.
    if (out.rows.isEmpty() && out.events.isEmpty() && !foldNow)
        return;
    toWorker([out, foldNow](HistoryStore &store) {
        store.write(out.rows, out.events);
        if (foldNow)
            store.fold(*foldNow);
    });
}

template <typename Result, typename Handler>
void Recorder::ask(QObject *receiver, Handler handler, std::function<Result(const HistoryStore &)> question)
{
    // Without a store the handler runs at once, before the request returns, so callers must be
    // ready for it by then.
    if (!m_store)
        return handler(Result());
    // The receiver is looked at here, on its own thread, when the answer has come.
    QPointer<QObject> to(receiver);
    m_store->post([store = m_store, question, handler, to, answers = &m_answers] {
        // The question is answered while this capture is set up, still on the worker; only the
        // finished result crosses to the window's thread. Questions therefore hold their arguments
        // by value.
        answers->post([to, handler, result = question(*store)] {
            if (to)
                handler(result);
        });
    });
}

void Recorder::requestSeries(const QString &key, qint64 fromMs, qint64 toMs, int buckets, QObject *receiver,
                             SeriesHandler handler)
{
    ask<QList<SeriesPoint>>(receiver, std::move(handler), [=](const HistoryStore &store) {
        return store.series(key, fromMs, toMs, buckets);
    });
}

void Recorder::requestLastRun(const QString &key, QObject *receiver,
                              std::function<void(const std::optional<HistoryStore::Run> &)> handler)
{
    ask<std::optional<HistoryStore::Run>>(receiver, std::move(handler),
                                          [=](const HistoryStore &store) { return store.lastRun(key); });
}

void Recorder::requestLastEvents(const QString &key, int count, QObject *receiver, EventsHandler handler)
{
    ask<QList<Event>>(receiver, std::move(handler), [=](const HistoryStore &store) { return store.lastEvents(key, count); });
}

void Recorder::requestAlerts(qint64 fromMs, QObject *receiver, std::function<void(const QList<AlertRecord> &)> handler)
{
    ask<QList<AlertRecord>>(receiver, std::move(handler), [=](const HistoryStore &store) { return store.alerts(fromMs); });
}

void Recorder::requestAlertResume(const QStringList &devices, QObject *receiver,
                                  std::function<void(const AlertResume &)> handler)
{
    ask<AlertResume>(receiver, std::move(handler), [=](const HistoryStore &store) { return store.alertResume(devices); });
}

void Recorder::writeAlert(const AlertRecord &alert)
{
    if (m_store)
        toWorker([alert](HistoryStore &store) { store.writeAlert(alert); });
}

double Recorder::lastReading(const QString &key) const
{
    // NaN also stands for "no status recorded yet" and for a recorder without a store. It compares
    // unequal to everything, so test it with std::isnan.
    return m_last.readings.value(key, std::numeric_limits<double>::quiet_NaN());
}

QString Recorder::stateText() const
{
    switch (m_state) {
    case HistoryStore::State::DiskFull:
        return tr("Az előzmények rögzítése szünetel: megtelt a lemez");
    case HistoryStore::State::WriteFailed:
        return tr("Az előzmények rögzítése szünetel: a fájl nem írható");
    case HistoryStore::State::Unavailable:
        return tr("Előzmények nélkül fut: az előzmények fájlja nem nyitható meg");
    // The remaining states, among them Closed before the first report from the worker, have
    // nothing to tell the user.
    default:
        return QString();
    }
}

} // namespace history
