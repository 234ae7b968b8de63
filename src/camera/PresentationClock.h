#pragma once
/** @brief When a live stream's pictures are seen, so that its sound can be heard with them. */

#include "LiveLag.h"

#include <atomic>
#include <limits>

namespace camera {

// The screen's thread notes each picture it takes; the sound's threads ask when a time stamp is seen.
// Time stamps are in seconds of the stream, times on LiveLag's clock. The picture is the reference:
// it is shown as soon as it can be, and the sound waits for it.
class PresentationClock
{
public:
    static double now() { return LiveLag::clockNow(); }

    // The picture stamped `pts` is being shown at `at`.
    void pictureShown(double pts, double at) { offset_.store(at - pts); }
    // When what is stamped `pts` is seen; NaN before the first picture (or for a stamp that is NaN).
    double seenAt(double pts) const { return pts + offset_.load(); }

private:
    std::atomic<double> offset_ = std::numeric_limits<double>::quiet_NaN();
};

} // namespace camera
