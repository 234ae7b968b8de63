#pragma once
/** @brief How the irrigation layouts' buttons look when they are created. */

#include <QColor>

namespace irrigation::look {

// Buttons stand on the theme's raised panel, a little see-through over the screen's picture.
inline const QColor buttonBackground = QColor(0x29, 0x2d, 0x33, 0xd9);
inline constexpr double buttonCornerRadius = 12;
// The editor's word on a save: taken, or not (the theme's success and danger colours).
inline const QColor confirmedText = QColor(0x30, 0xa4, 0x6c);
inline const QColor failedText = QColor(0xe5, 0x48, 0x4d);

} // namespace irrigation::look
