/*
 * Compares each status with the one before and reports only the changes that matter: the gate lock
 * turning false, the alarm fault turning true.
 */
#include "HouseWatch.h"

#include "core/AppState.h"

namespace panel {

QList<Panel::WakeReason> HouseWatch::changes(const core::AppState &state)
{
    QList<Panel::WakeReason> reasons;
    // Values from before the first status must not become the basis for comparison.
    if (!state.statusReceived)
        return reasons;
    if (m_gateLocked && *m_gateLocked && !state.gateLocked)
        reasons.append(Panel::WakeReason::GateOpened);
    if (m_alarmFault && !*m_alarmFault && state.alarmFault)
        reasons.append(Panel::WakeReason::AlarmFault);
    m_gateLocked = state.gateLocked;
    m_alarmFault = state.alarmFault;
    return reasons;
}

} // namespace panel
