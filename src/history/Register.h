#pragma once
/** @brief Registers the history's screens (the chart) and their tour stops. */

namespace history {

void registerScreens();

} // namespace history
