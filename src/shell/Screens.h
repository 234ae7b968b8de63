#pragma once
/** @brief Registers every screen with the layout loader: the shell's, then each area's. */

namespace shell {

// The shell first registers placeholders for the four pages; each area built into the program
// then registers its screens (and tour stops) through `<area>::registerScreens()` declared in
// src/<area>/Register.h, and a later registration of an identifier replaces the earlier one.
void registerScreens();

} // namespace shell
