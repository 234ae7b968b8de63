#pragma once
/** @brief When old minute rows are folded into hours, and against which "now", whatever the wall clock does. */

#include <QtGlobal>

#include <optional>

namespace history {

// Folding deletes by age, so it must never run against a wrong "now". It runs every hour of the
// monotonic clock at the wall clock's time, as long as the wall clock keeps pace with the monotonic
// one since the last fold; after a step of the wall clock it waits until the step has held a whole day
// (a time service's short mistake, ahead or back, folds nothing; a clock set right for good is
// followed a day later).
class FoldClock
{
public:
    static constexpr qint64 intervalMs = 60 * 60 * 1000;
    static constexpr qint64 toleranceMs = 5 * 60 * 1000;
    static constexpr qint64 trustedAfterMs = 24 * 60 * 60 * 1000;

    // A sample taken at wall time `wallMs` and monotonic time `monoMs`: the "now" to fold against, or
    // none (not due, or the wall clock not to be trusted yet).
    std::optional<qint64> due(qint64 wallMs, qint64 monoMs);
    // How far the wall clock stepped against the monotonic one since the sample before (0: it kept pace).
    qint64 step(qint64 wallMs, qint64 monoMs);

private:
    std::optional<qint64> m_foldWallMs; // the last fold's "now" and when it was, on the monotonic clock
    qint64 m_foldMonoMs = 0;
    std::optional<qint64> m_steppedMonoMs; // when a step of the wall clock was first seen since the fold
    std::optional<qint64> m_lastWallMs;
    qint64 m_lastMonoMs = 0;
};

} // namespace history
