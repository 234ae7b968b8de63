/*
 * Measures the wall clock's progress against the monotonic clock's. One method counts from the
 * last accepted fold and the other from the sample before, so each keeps a baseline of its own.
 */
#include "FoldClock.h"

#include <cstdlib>

namespace history {

std::optional<qint64> FoldClock::due(qint64 wallMs, qint64 monoMs)
{
    if (m_foldWallMs && monoMs - m_foldMonoMs < intervalMs)
        return std::nullopt;
    // Sixty monotonic minutes against 66 on the wall clock differ by 6, beyond the tolerance of 5.
    // The first call has no baseline and counts as keeping pace.
    const bool keptPace = !m_foldWallMs || std::llabs(wallMs - (*m_foldWallMs + monoMs - m_foldMonoMs)) <= toleranceMs;
    if (!keptPace) {
        if (!m_steppedMonoMs)
            m_steppedMonoMs = monoMs;
        if (monoMs - *m_steppedMonoMs < trustedAfterMs)
            return std::nullopt;
    }
    m_foldWallMs = wallMs;
    m_foldMonoMs = monoMs;
    m_steppedMonoMs.reset();
    return wallMs;
}

qint64 FoldClock::step(qint64 wallMs, qint64 monoMs)
{
    const qint64 stepped = m_lastWallMs ? wallMs - *m_lastWallMs - (monoMs - m_lastMonoMs) : 0;
    m_lastWallMs = wallMs;
    m_lastMonoMs = monoMs;
    return std::llabs(stepped) > toleranceMs ? stepped : 0;
}

} // namespace history
