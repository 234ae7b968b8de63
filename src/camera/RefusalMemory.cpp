/*
 * Keeps the steady-clock time of each login's latest refusal under its URL's hash, and works out
 * the remaining wait on request.
 */
#include "RefusalMemory.h"

#include <QHash>

namespace camera {

RefusalMemory &RefusalMemory::shared()
{
    static RefusalMemory memory;
    return memory;
}

void RefusalMemory::refused(const QString &url)
{
    const std::lock_guard guard(lock_);
    refusedAt_[qHash(url)] = Clock::now();
}

void RefusalMemory::accepted(const QString &url)
{
    const std::lock_guard guard(lock_);
    refusedAt_.erase(qHash(url));
}

RefusalMemory::Clock::duration RefusalMemory::wait(const QString &url) const
{
    const std::lock_guard guard(lock_);
    const auto it = refusedAt_.find(qHash(url));
    if (it == refusedAt_.end())
        return Clock::duration::zero();
    // Refused 10 s ago leaves 20 s; past 30 s the difference is negative and becomes zero.
    return std::max(Clock::duration::zero(), it->second + RetrySchedule::afterRefusal - Clock::now());
}

} // namespace camera
