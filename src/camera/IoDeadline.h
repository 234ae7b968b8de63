#pragma once
/** @brief A deadline that FFmpeg's interrupt callback checks, so no blocking open or read outlasts it. */

#include <chrono>

namespace camera {

class IoDeadline
{
public:
    using Clock = std::chrono::steady_clock;

    // Blocking calls made from now on give up once `limit` has passed.
    void arm(Clock::duration limit) { until_ = Clock::now() + limit; }
    bool passed() const { return Clock::now() >= until_; }

    // FFmpeg's interrupt callback; `deadline` is the IoDeadline. Non-zero aborts the blocked call.
    static int interrupt(void *deadline) { return static_cast<const IoDeadline *>(deadline)->passed() ? 1 : 0; }

private:
    Clock::time_point until_ = Clock::time_point::max();
};

} // namespace camera
