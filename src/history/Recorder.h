#pragma once
/** @brief The history as the window's thread sees it: statuses go in, chart rows come back later. */

#include "FoldClock.h"
#include "HistoryStore.h"
#include "MinuteAggregator.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace history {

// The database lives on a worker thread of the recorder's own; nothing here waits on it (but the
// destructor, which hands over the open minute and lets the worker finish).
class Recorder : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(HistoryRecorder)
    QML_UNCREATABLE("made by the program")
    Q_PROPERTY(QString stateText READ stateText NOTIFY stateChanged)

public:
    // Folding old rows runs this often (and once at start).
    static constexpr qint64 foldIntervalMs = FoldClock::intervalMs;

    // An empty path: no history (the program runs on without it).
    explicit Recorder(const QString &path, QObject *parent = nullptr);
    ~Recorder() override;

    // otthon/history.sqlite in the user's data folder.
    static QString defaultPath();
    // The program's recorder (the newest one alive); none when the program keeps no history.
    static Recorder *instance();
    // The reading's value in the last status recorded; NaN when it held none.
    double lastReading(const QString &key) const;

    void record(const Sample &sample);

    using SeriesHandler = std::function<void(const QList<SeriesPoint> &)>;
    using EventsHandler = std::function<void(const QList<Event> &)>;
    // The answer comes on the window's thread, to a receiver that still exists.
    void requestSeries(const QString &key, qint64 fromMs, qint64 toMs, int buckets, QObject *receiver,
                       SeriesHandler handler);
    void requestLastEvents(const QString &key, int count, QObject *receiver, EventsHandler handler);
    void requestLastRun(const QString &key, QObject *receiver,
                        std::function<void(const std::optional<HistoryStore::Run> &)> handler);
    void requestAlerts(qint64 fromMs, QObject *receiver, std::function<void(const QList<AlertRecord> &)> handler);
    // Asked before the first status is recorded, it answers with the last run's end.
    void requestAlertResume(const QStringList &devices, QObject *receiver, std::function<void(const AlertResume &)> handler);
    void writeAlert(const AlertRecord &alert);

    HistoryStore::State state() const { return m_state; }
    // Empty while recording; otherwise what the pages say of it.
    QString stateText() const;

    // Answers from the worker, run here (see Handoff).
    Q_INVOKABLE void runAnswers() { m_answers.run(); }

    // The monotonic clock the folding keeps to (milliseconds); tests give one of their own.
    void setMonotonicClock(std::function<qint64()> clock) { m_monotonicMs = std::move(clock); }

signals:
    void stateChanged();

private:
    // Runs the work on the worker; then the store's state comes back here.
    void toWorker(std::function<void(HistoryStore &)> work);
    void setState(HistoryStore::State state);
    template <typename Result, typename Handler>
    void ask(QObject *receiver, Handler handler, std::function<Result(const HistoryStore &)> question);

    QThread m_thread;
    HistoryStore *m_store = nullptr; // lives on m_thread; deleted there
    MinuteAggregator m_minutes;
    FoldClock m_folds;
    std::function<qint64()> m_monotonicMs;
    HistoryStore::State m_state = HistoryStore::State::Closed;
    Sample m_last;
    Handoff m_answers{this, "runAnswers"};
};

} // namespace history
