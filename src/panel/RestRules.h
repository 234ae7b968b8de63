#pragma once
/** @brief What a panel untouched for so long shows at a time of day: awake, dimmed or resting, at night
 *  or not, and whether it goes back to its first page. */

#include "net/DisplaySettings.h"

#include <QTime>

namespace panel {

enum class RestState { Active, Dimmed, Resting };

struct RestStep
{
    RestState state = RestState::Active;
    bool night = false;
    // Resting at night: the screen is switched off where the display can do so.
    bool screenOff = false;
    // Screens opened over the pages close and the first page shows.
    bool goHome = false;

    bool operator==(const RestStep &) const = default;
};

// `idleSeconds`: since the last touch, key or mouse. A rest state whose setting is 0 never comes.
RestStep restAt(const net::DisplaySettings &settings, qint64 idleSeconds, const QTime &timeOfDay);

} // namespace panel
