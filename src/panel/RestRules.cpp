/*
 * Works out a panel's rest step afresh from the settings, the idle seconds and the time of day,
 * keeping nothing between calls.
 */
#include "RestRules.h"

namespace panel {

static bool due(int afterSeconds, qint64 idleSeconds)
{
    return afterSeconds > 0 && idleSeconds >= afterSeconds;
}

RestStep restAt(const net::DisplaySettings &settings, qint64 idleSeconds, const QTime &timeOfDay)
{
    RestStep step;
    step.night = settings.isNight(timeOfDay);
    // Resting is tested first and wins when both delays have passed: with dimming at 60 and the
    // clock at 300, 400 idle seconds give Resting.
    if (due(settings.clockAfterSeconds, idleSeconds))
        step.state = RestState::Resting;
    else if (due(settings.dimAfterSeconds, idleSeconds))
        step.state = RestState::Dimmed;
    step.screenOff = step.night && step.state == RestState::Resting;
    step.goHome = due(settings.homeAfterSeconds, idleSeconds);
    return step;
}

} // namespace panel
