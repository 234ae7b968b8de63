#pragma once
/** @brief Makes the toolkit usable: its QML types and singletons, its own screens. */

namespace ui {

// Call once before the first QML engine is created (safe to call again).
void registerToolkit();

} // namespace ui
