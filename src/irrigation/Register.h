#pragma once
/** @brief Joins the irrigation page and its screens to the program: layouts, transitions, tour. */

namespace irrigation {

void registerScreens();

} // namespace irrigation
