#pragma once
/** @brief The camera logins refused lately, so that no stream, switch or reopen guesses again sooner
 *  than RetrySchedule::afterRefusal after a refusal: many cameras lock an account that keeps guessing. */

#include "RetrySchedule.h"

#include <QString>

#include <chrono>
#include <mutex>
#include <unordered_map>

namespace camera {

class RefusalMemory
{
public:
    using Clock = std::chrono::steady_clock;

    static RefusalMemory &shared();

    // The login `url` carries was refused just now. The URL itself is not kept, only its hash: new
    // settings make a new URL, which may be tried at once.
    void refused(const QString &url);
    // The login worked: its refusal is forgotten.
    void accepted(const QString &url);
    // How long an attempt with this login must still wait (zero: it may go now).
    Clock::duration wait(const QString &url) const;

private:
    mutable std::mutex lock_;
    std::unordered_map<std::size_t, Clock::time_point> refusedAt_;
};

} // namespace camera
