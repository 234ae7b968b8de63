#pragma once
/** @brief The alerts' types for QML and their screen, the alert log. */

namespace alerts {

void registerScreens();

} // namespace alerts
