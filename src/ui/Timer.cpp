/*
 * Runs an action on a ClockTimer started at construction; each timeout reaches fire(), which calls
 * the action, then signals, and invalidates a one-shot timer.
 */
#include "Timer.h"

#include <QPointer>

namespace ui {

Timer::Timer(QObject *owner, double seconds, bool repeats, Action action)
    : QObject(owner)
    , m_interval(seconds)
    , m_repeats(repeats)
    , m_action(std::move(action))
{
    m_timer.setSingleShot(!repeats);
    connect(&m_timer, &ClockTimer::timeout, this, &Timer::fire);
    // Whole milliseconds: 0.25 gives 250, a negative interval 0.
    m_timer.start(qMax(0, qRound(seconds * 1000)));
}

Timer *Timer::scheduled(QObject *owner, double seconds, bool repeats, Action action)
{
    return new Timer(owner, seconds, repeats, std::move(action));
}

void Timer::invalidateAll(QObject *owner)
{
    if (!owner)
        return;
    for (Timer *t : owner->findChildren<Timer *>())
        t->invalidate();
}

void Timer::invalidate()
{
    if (!m_valid)
        return;
    // Deletion waits for the event loop, so this flag makes later calls do nothing.
    m_valid = false;
    m_timer.stop();
    deleteLater();
}

void Timer::fire()
{
    if (!m_valid)
        return;
    QPointer<Timer> self(this);
    if (m_action)
        m_action(this);
    if (!self)
        return; // the action destroyed the owner
    emit fired();
    if (!m_repeats)
        invalidate();
}

} // namespace ui
