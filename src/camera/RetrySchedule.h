#pragma once
/** @brief When a camera that failed or ended is opened again: 1, 2, 4 s, then every 5 s. Streams exist
 *  only while a screen shows their camera, so this is the wait somebody is looking at. */

#include <algorithm>
#include <chrono>

namespace camera {

class RetrySchedule
{
public:
    using Seconds = std::chrono::seconds;

    static constexpr Seconds first{1};
    // A camera back after a power cut is seen within this long.
    static constexpr Seconds longest{5};
    // A refused password is not tried again sooner: some cameras lock an account that keeps guessing.
    static constexpr Seconds afterRefusal{30};

    // The wait before the next attempt after a failure (`refused`: the password was turned away).
    Seconds next(bool refused)
    {
        if (refused)
            return afterRefusal;
        const Seconds wait = next_;
        next_ = std::min(next_ * 2, longest);
        return wait;
    }
    // The stream showed pictures: the next failure starts the schedule afresh.
    void reset() { next_ = first; }

private:
    Seconds next_ = first;
};

} // namespace camera
