#pragma once
/** @brief Registers every screen with the layout loader: the shell's, then each area's. */

namespace shell {

// The shell's main screen, then each area's screens (and tour stops) through
// `<area>::registerScreens()` declared in src/<area>/Register.h.
void registerScreens();

} // namespace shell
