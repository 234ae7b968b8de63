#pragma once
/** @brief The layout's widgets that the household pages share: how they look when created. */

#include "ui/Palette.h"

#include <QColor>

class QObject;

namespace ui {
class ImageView;
class Label;
class Spinner;
} // namespace ui

namespace pages::layout {

// Controls and texts stand on this panel colour, a little see-through over the page's picture.
inline const QColor raisedSurface = ui::palette::raisedOverPicture;
// Rounded like the rest of the dark theme.
inline constexpr double cornerRadius = 12;

// The connection-lost indicator with its picture.
ui::ImageView *connectionImage(QObject *owner);
// The prompt shown while a recognised press is held: "OK", hidden until the first press.
ui::Label *okLabel(QObject *owner);
// The connection line under a page's header: small text on a dark strip, hidden while online.
ui::Label *freshnessLabel(QObject *owner);
// The spinner of the command hold, on a light disc so that it shows over any picture.
ui::Spinner *holdSpinner(QObject *owner);

} // namespace pages::layout
