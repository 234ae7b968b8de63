#pragma once
/** @brief Joins the camera page and the full-screen view to the program: layouts, transitions, tour. */

namespace camera {

void registerScreens();

} // namespace camera
