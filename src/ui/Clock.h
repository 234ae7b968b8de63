#pragma once
/** @brief The toolkit's time: its timers run on the steady clock, or on a test clock that a test moves on
 *  by hand (the hold, the page refresh, a press's minimum duration then take no real time). */

#include <QObject>
#include <QTimer>

#include <vector>

namespace ui {

class ClockTimer;

// While one exists, every toolkit timer started from then on runs on it: it fires only as the test calls
// advance, each at its own time, in the order they fall due. One at a time; it must outlive the timers
// started on it (a test's object that holds it is such a place).
class TestClock
{
public:
    TestClock();
    ~TestClock();
    TestClock(const TestClock &) = delete;
    TestClock &operator=(const TestClock &) = delete;

    // The clock in use, if a test put one in place.
    static TestClock *current();

    qint64 nowMs() const { return m_nowMs; }
    // Moves the clock on by that much, firing every timer that falls due on the way at its time (a
    // repeating one as often as it falls due; one started by another's action fires too if it falls due).
    void advance(double seconds);

private:
    friend class ClockTimer;
    void add(ClockTimer *timer);
    void remove(ClockTimer *timer);
    ClockTimer *nextDue(qint64 untilMs) const;

    qint64 m_nowMs = 0;
    quint64 m_starts = 0; // orders timers due at the same time by when they started
    std::vector<ClockTimer *> m_timers;
};

// The part of QTimer the toolkit uses, on the toolkit's time.
class ClockTimer : public QObject
{
    Q_OBJECT

public:
    explicit ClockTimer(QObject *parent = nullptr);
    ~ClockTimer() override;

    void setSingleShot(bool singleShot);
    void setInterval(int ms) { m_intervalMs = qMax(0, ms); }
    void start(int ms);
    void start() { start(m_intervalMs); }
    void stop();
    bool isActive() const;

    // Milliseconds on the toolkit's time, from a fixed point: for durations only.
    static qint64 nowMs();

signals:
    void timeout();

private:
    friend class TestClock;
    void lapse(); // the test clock reached m_dueMs

    QTimer m_real;
    TestClock *m_clock = nullptr; // the test clock it was started on, if any
    bool m_singleShot = false;
    int m_intervalMs = 0;
    bool m_pending = false; // on the test clock
    qint64 m_dueMs = 0;
    quint64 m_order = 0;
};

} // namespace ui
