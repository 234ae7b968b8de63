/*
 * Turns the events of a press into a phase, a progress share and a passing hint. Two single-shot
 * timers undo what outlives the press: one clears the hint, the other returns Sent to Idle.
 * Progress is computed from the clock on each call and signals no change, so a display has to ask
 * again while the phase is Holding.
 */
#include "HoldFeedback.h"

#include "Assign.h"

#include <algorithm>

namespace ui {

HoldFeedback::HoldFeedback(QObject *parent)
    : QObject(parent)
{
    m_hintTimer.setSingleShot(true);
    m_hintTimer.setInterval(hintLifetimeMs);
    connect(&m_hintTimer, &ClockTimer::timeout, this, [this] { setHint(QString()); });
    m_sentTimer.setSingleShot(true);
    m_sentTimer.setInterval(sentLingerMs);
    connect(&m_sentTimer, &ClockTimer::timeout, this, [this] { setPhase(Idle); });
}

void HoldFeedback::setSeconds(double seconds)
{
    assignProperty(m_seconds, seconds, this, &HoldFeedback::secondsChanged);
}

double HoldFeedback::progress() const
{
    switch (m_phase) {
    case Idle:
        return 0;
    case Holding:
        // With a 2 s hold, 500 ms after the start gives 500 / 2000 = 0.25.
        return m_seconds > 0 ? std::clamp(double(ClockTimer::nowMs() - m_pressStartMs) / (m_seconds * 1000), 0.0, 1.0) : 0;
    case Reached:
    case Sent:
        return 1;
    }
    return 0;
}

void HoldFeedback::pressStarted()
{
    // A linger still running from the previous press would drop this one back to Idle midway.
    m_sentTimer.stop();
    setHint(QString());
    m_pressStartMs = ClockTimer::nowMs();
    setPhase(Holding);
}

void HoldFeedback::pressReached()
{
    setPhase(Reached);
}

void HoldFeedback::pressSent()
{
    setPhase(Sent);
    m_sentTimer.start();
}

void HoldFeedback::pressStopped(bool liftedEarly)
{
    setPhase(Idle);
    if (liftedEarly)
        setHint(tr("Tartsa nyomva a kapcsoláshoz"));
}

void HoldFeedback::setPhase(Phase phase)
{
    assignProperty(m_phase, phase, this, &HoldFeedback::phaseChanged);
}

void HoldFeedback::setHint(const QString &hint)
{
    if (!hint.isEmpty())
        m_hintTimer.start(); // a second short tap shows the hint for its full time again
    else
        m_hintTimer.stop();
    assignProperty(m_hint, hint, this, &HoldFeedback::hintChanged);
}

} // namespace ui
