#pragma once
/** @brief The connection to the house in words, as every page says it while the controller is silent. */

#include <QString>

namespace core {

struct AppState;

// Empty while the controller answers; else "Nincs beállítva" before the settings name the house, since
// when the controller has been silent ("14:02 óta nincs kapcsolat", with "· régi értékek" when readings
// from before are still shown), or that the house is being looked for.
QString connectionText(const AppState &state);

} // namespace core
