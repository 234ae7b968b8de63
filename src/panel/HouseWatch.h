#pragma once
/** @brief What happens at the house that wakes a resting panel: the gate's padlock opening, the alarm
 *  beginning to report a fault. */

#include "Panel.h"

#include <optional>

namespace core {
struct AppState;
}

namespace panel {

class HouseWatch
{
public:
    // Called after each status copy: the reasons that came about since the last one. The first status
    // only sets what is known (a gate already open at start is no news).
    QList<Panel::WakeReason> changes(const core::AppState &state);

private:
    std::optional<bool> m_gateLocked;
    std::optional<bool> m_alarmFault;
};

} // namespace panel
