/*
 * Keeps a sliding-window maximum of lateness, dropping older delays that a later one equals or
 * exceeds.
 */
#include "ArrivalDelay.h"

#include <algorithm>

namespace camera {

double ArrivalDelay::note(double due, double now)
{
    const double late = std::max(0.0, now - due);
    while (!recent_.empty() && recent_.back().by <= late)
        recent_.pop_back();
    recent_.push_back({now, late});
    // The entry just pushed stops this loop before the deque empties.
    while (recent_.front().at < now - windowSeconds)
        recent_.pop_front();
    return recent_.front().by;
}

} // namespace camera
