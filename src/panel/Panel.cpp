/*
 * Works out how far the panel should rest and announces each change. A ticker calls tick(), which
 * asks restAt() for a step from the idle time and the hour, then lets a wake by the house or an
 * alert override it. Input, house events and ticks all end in apply(), the one place that stores
 * the step, tells Presence and emits changed().
 */
#include "Panel.h"

#include "Log.h"

#include "core/AppState.h"
#include "ui/Presence.h"

namespace panel {

Panel::Panel(const net::DisplaySettings &settings, bool enabled, std::unique_ptr<Clock> clock, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
    , m_enabled(enabled)
    , m_clock(clock ? std::move(clock) : std::make_unique<Clock>())
    , m_restScreen(new RestScreen(this))
    , m_lastInputMs(m_clock->steadyMs())
{
    m_ticker.setInterval(tickMs);
    // A second late at most is all a rest needs: the coarse timer wakes the process least.
    m_ticker.setTimerType(Qt::VeryCoarseTimer);
    connect(&m_ticker, &QTimer::timeout, this, &Panel::tick);
    if (m_enabled)
        m_ticker.start();
}

// One log line for each change of state.
static QString stateName(const RestStep &step)
{
    const char *state = step.state == RestState::Resting ? "resting" : step.state == RestState::Dimmed ? "dimmed" : "awake";
    return QStringLiteral("panel %1%2%3").arg(QLatin1String(state), step.night ? QStringLiteral(", night") : QString(),
                                               step.screenOff ? QStringLiteral(", screen off") : QString());
}

// Presence is shared and outlives the panel, so a resting mark must not stay behind.
Panel::~Panel()
{
    ui::Presence::shared().setResting(false);
}

void Panel::setSettings(const net::DisplaySettings &settings, bool enabled)
{
    m_settings = settings;
    m_enabled = enabled;
    if (enabled)
        m_ticker.start();
    else
        m_ticker.stop();
    // Applies the new settings at once; with the ticker stopped, this call is also what clears a
    // rest in progress.
    tick();
}

qint64 Panel::idleSeconds() const
{
    return (m_clock->steadyMs() - m_lastInputMs) / 1000;
}

bool Panel::userInput()
{
    m_lastInputMs = m_clock->steadyMs();
    m_wentHome = false;
    // Read before apply() overwrites the step: the result tells the caller that this input woke
    // the panel.
    const bool wakes = m_step.state != RestState::Active;
    if (wokenByEvent())
        m_eventUntilMs = -1; // the household has the panel now
    apply({RestState::Active, m_enabled && m_settings.isNight(m_clock->now().time()), false, false});
    return wakes;
}

void Panel::wakeFor(WakeReason reason)
{
    // An awake panel ignores events, so a second one during an event wake does not extend it.
    if (!m_enabled || m_step.state == RestState::Active)
        return;
    qCInfo(lcPanel) << "woken by the house:" << reason;
    // The last input time is left alone, so once the wake ends the idle time has kept growing and
    // the panel can go back to rest.
    m_eventUntilMs = m_clock->steadyMs() + eventWakeSeconds * 1000;
    apply({RestState::Active, m_step.night, false, false});
    if (m_settings.gateCamera > 0 && reason != WakeReason::Alert)
        emit gateCameraWanted(m_settings.gateCamera, reason);
}

void Panel::tick()
{
    if (!m_enabled) {
        apply({});
        return;
    }
    const QDateTime now = m_clock->now();
    // An expired wake ends before the step is computed, so the same tick can already return to
    // rest.
    if (wokenByEvent() && m_clock->steadyMs() >= m_eventUntilMs)
        endEventWake();
    RestStep step = restAt(m_settings, idleSeconds(), now.time());
    if (wokenByEvent())
        step = {RestState::Active, step.night, false, false};
    // An alert keeps the panel from dimming and the screen lit, but a resting panel goes on
    // showing its rest screen.
    if (m_alerting) {
        if (step.state == RestState::Dimmed)
            step.state = RestState::Active;
        step.screenOff = false;
    }
    // The step may ask for home on each tick; the flag lets it through once until the next input.
    if (step.goHome && !m_wentHome) {
        m_wentHome = true;
        emit homeWanted();
    }
    if (step.state == RestState::Resting && resting())
        m_restScreen->show(now, core::AppState::shared(), step.night);
    apply(step); // coming to rest, it fills the rest screen itself
}

void Panel::setAlerting(bool alerting)
{
    if (m_alerting == alerting)
        return;
    m_alerting = alerting;
    tick();
}

void Panel::endEventWake()
{
    m_eventUntilMs = -1;
    emit eventWakeEnded();
}

void Panel::apply(const RestStep &step)
{
    RestStep shown = step;
    // Left in, it would make the comparison below see a change where nothing visible differs.
    shown.goHome = false; // an order, not a state
    if (shown == m_step)
        return;
    // Filled before changed() goes out, so listeners find a current rest screen.
    if (shown.state == RestState::Resting && m_step.state != RestState::Resting)
        m_restScreen->show(m_clock->now(), core::AppState::shared(), shown.night, true);
    if (shown.state != m_step.state || shown.night != m_step.night)
        qCInfo(lcPanel).noquote() << stateName(shown);
    // Stored before the notices, because those who hear them read the step back from the panel.
    m_step = shown;
    ui::Presence::shared().setResting(resting());
    emit changed();
}

void Panel::setBacklightDims(bool dims)
{
    if (m_backlightDims == dims)
        return;
    m_backlightDims = dims;
    emit changed();
}

double Panel::cover() const
{
    if (!dimmed() || m_backlightDims)
        return 0.0;
    // The opacity of the dark cover: a dimLevel of 30 gives 0.7. With a working backlight it is 0,
    // or the panel would be dimmed twice.
    return 1.0 - m_settings.dimLevel / 100.0;
}

} // namespace panel
