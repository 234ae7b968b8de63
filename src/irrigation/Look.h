#pragma once
/** @brief How the irrigation layouts' buttons look when they are created. */

#include "ui/Palette.h"

#include <QColor>

namespace irrigation::look {

// Buttons stand on the theme's raised panel, a little see-through over the screen's picture.
inline const QColor buttonBackground = ui::palette::raisedOverPicture;
inline constexpr double buttonCornerRadius = 12;
// The editor's word on a save: taken, or not.
inline const QColor confirmedText = ui::palette::successText;
inline const QColor failedText = ui::palette::dangerText;

} // namespace irrigation::look
