#pragma once
/** @brief Joins the household pages to the program: "Kulso", "Kozos" and "Medence". */

namespace pages {

// Registers the three pages with the layout loader (replacing the shell's stand-ins).
void registerScreens();

} // namespace pages
