#pragma once
/** @brief The floor of the window thread's wake-ups: a bare Qt Quick window on the same display, given a
 *  new picture of a camera's size at a camera's pace by a timer, with nothing else on it. */

#include <QSize>

// The window thread's context switches a second while such a window draws `rate` pictures a second of
// `size` for `ms`, and the pictures it drew a second.
struct BareWakeUps
{
    double perSecond = 0;
    double picturesPerSecond = 0;
};
BareWakeUps bareWindowWakeUps(QSize size, int rate, int ms);
