/*
 * Runs each toolkit timer on a QTimer or, when a TestClock exists as it starts, on that clock's
 * list. The choice holds until the timer is stopped or started again. On the list, advance() takes
 * the earliest due timer from nextDue(), moves the time to it and calls lapse(), which emits
 * timeout().
 */
#include "Clock.h"

#include <algorithm>
#include <chrono>

namespace ui {

static TestClock *testClock = nullptr;

TestClock::TestClock()
{
    Q_ASSERT_X(!testClock, "TestClock", "one test clock at a time");
    testClock = this;
}

TestClock::~TestClock()
{
    // Timers still listed are cut loose, so their later stop() or destructor doesn't reach a dead
    // clock.
    for (ClockTimer *t : m_timers) {
        t->m_clock = nullptr;
        t->m_pending = false;
    }
    if (testClock == this)
        testClock = nullptr;
}

TestClock *TestClock::current()
{
    return testClock;
}

void TestClock::advance(double seconds)
{
    const qint64 untilMs = m_nowMs + std::max<qint64>(0, qRound64(seconds * 1000));
    // Searched afresh each round, as an action may start or stop timers. From 0, advance(1) fires
    // a repeating 400 ms timer at 400 and 800; 1200 stays pending.
    while (ClockTimer *t = nextDue(untilMs)) {
        m_nowMs = std::max(m_nowMs, t->m_dueMs);
        t->lapse();
    }
    m_nowMs = untilMs;
}

void TestClock::add(ClockTimer *timer)
{
    timer->m_order = ++m_starts;
    if (std::find(m_timers.begin(), m_timers.end(), timer) == m_timers.end())
        m_timers.push_back(timer);
}

void TestClock::remove(ClockTimer *timer)
{
    m_timers.erase(std::remove(m_timers.begin(), m_timers.end(), timer), m_timers.end());
}

ClockTimer *TestClock::nextDue(qint64 untilMs) const
{
    ClockTimer *next = nullptr;
    for (ClockTimer *t : m_timers) {
        if (!t->m_pending || t->m_dueMs > untilMs)
            continue;
        if (!next || t->m_dueMs < next->m_dueMs || (t->m_dueMs == next->m_dueMs && t->m_order < next->m_order))
            next = t;
    }
    return next;
}

ClockTimer::ClockTimer(QObject *parent) : QObject(parent)
{
    // A timer's first firing never comes early: a poll tick must not precede its interval.
    m_real.setTimerType(Qt::PreciseTimer);
    connect(&m_real, &QTimer::timeout, this, &ClockTimer::timeout);
}

ClockTimer::~ClockTimer()
{
    if (m_clock)
        m_clock->remove(this);
}

void ClockTimer::setSingleShot(bool singleShot)
{
    m_singleShot = singleShot;
    m_real.setSingleShot(singleShot);
}

void ClockTimer::start(int ms)
{
    // Leaves the earlier time source first; otherwise a timer running on the QTimer could fire
    // there as well as on the test clock.
    stop();
    m_intervalMs = std::max(0, ms);
    if (TestClock *clock = TestClock::current()) {
        m_clock = clock;
        m_pending = true;
        m_dueMs = clock->nowMs() + m_intervalMs;
        clock->add(this);
        return;
    }
    m_real.start(m_intervalMs);
}

void ClockTimer::stop()
{
    m_real.stop();
    m_pending = false;
    if (m_clock) {
        m_clock->remove(this);
        m_clock = nullptr;
    }
}

bool ClockTimer::isActive() const
{
    return m_clock ? m_pending : m_real.isActive();
}

qint64 ClockTimer::nowMs()
{
    if (const TestClock *clock = TestClock::current())
        return clock->nowMs();
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void ClockTimer::lapse()
{
    if (m_singleShot)
        stop();
    else
        m_dueMs += std::max(1, m_intervalMs); // a repeating timer of no interval still lets the clock move on
    // Emitted last, so that a slot's own stop() or start() isn't overwritten by the rescheduling
    // above.
    emit timeout();
}

} // namespace ui
