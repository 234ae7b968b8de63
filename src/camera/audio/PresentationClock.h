#pragma once
/** @brief When a live stream's pictures are seen, so that its sound can be heard with them. */

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>

namespace camera {

// The screen's thread notes each picture it takes; the sound's threads ask when a time stamp is seen.
// Time stamps are in seconds of the stream, times on now()'s clock. The picture is the reference:
// it is shown as soon as it can be, and the sound waits for it.
class PresentationClock
{
public:
    // The camera code's clock, in seconds: steady, not the wall clock.
    static double now()
    {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

    // The picture stamped `pts` is being shown at `at`. Pictures are taken at the window's frames, so each
    // one's moment wanders by a frame or so: the clock follows them smoothly, and jumps only with them
    // (a stream that fell behind and caught up).
    void pictureShown(double pts, double at)
    {
        const double measured = at - pts;
        const double was = offset_.load();
        const bool jump = std::isnan(was) || std::fabs(measured - was) > jumpSeconds;
        offset_.store(jump ? measured : was + follow * (measured - was));
    }
    // When what is stamped `pts` is seen; NaN before the first picture (or for a stamp that is NaN).
    double seenAt(double pts) const { return pts + offset_.load(); }

private:
    static constexpr double jumpSeconds = 0.1;
    static constexpr double follow = 0.1; // of each picture's difference: about a second to follow a change
    std::atomic<double> offset_ = std::numeric_limits<double>::quiet_NaN();
};

} // namespace camera
