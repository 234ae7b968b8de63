#pragma once
/** @brief The connection to the house in words, as every page says it while the controller is silent. */

#include <QString>

namespace core {

struct AppState;

// Empty while the controller answers; else "Nincs beállítva" before the settings name the house, that
// the house is being looked for (before the first request has ended), since when the controller has
// been silent ("14:02 óta nincs kapcsolat", the day too when it is not today, with "· régi értékek"
// as readings from before are still shown), or "Még nem volt kapcsolat" when nothing ever answered;
// with the reason in words where it is known ("nincs ilyen gép", "a kapcsolatot elutasította").
QString connectionText(const AppState &state);

} // namespace core
