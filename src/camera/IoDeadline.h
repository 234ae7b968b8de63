#pragma once
/** @brief A deadline that FFmpeg's interrupt callback checks, so no blocking open or read outlasts it. */

#include <atomic>
#include <chrono>

namespace camera {

class IoDeadline
{
public:
    using Clock = std::chrono::steady_clock;

    // Blocking calls made from now on give up once `limit` has passed.
    void arm(Clock::duration limit) { until_ = Clock::now() + limit; }
    // Blocking calls also give up as soon as `flag` is set (none: only the deadline counts).
    void abortWhen(const std::atomic<bool> *flag) { abort_ = flag; }
    bool passed() const { return aborted() || Clock::now() >= until_; }
    bool aborted() const { return abort_ && abort_->load(std::memory_order_acquire); }

    // FFmpeg's interrupt callback; `deadline` is the IoDeadline. Non-zero aborts the blocked call.
    static int interrupt(void *deadline) { return static_cast<const IoDeadline *>(deadline)->passed() ? 1 : 0; }

private:
    Clock::time_point until_ = Clock::time_point::max();
    const std::atomic<bool> *abort_ = nullptr;
};

} // namespace camera
