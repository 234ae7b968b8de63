#pragma once
/** @brief The colours of the dark look every screen shares: the one place they are set, read by the
 *  C++ screens and, through the Colours singleton (and Theme.qml), by the QML pieces. */

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ui::palette {

inline const QColor background{0x0e, 0x10, 0x13};
inline const QColor surface{0x1b, 0x1e, 0x23};
inline const QColor surfaceRaised{0x29, 0x2d, 0x33};
inline const QColor separator{0x3a, 0x3f, 0x46};
// Over a picture (a camera's, a page's): the surfaces a little see-through, and the dark plate under
// words laid on a picture.
inline const QColor surfaceOverPicture{0x1b, 0x1e, 0x23, 0xcc};
inline const QColor raisedOverPicture{0x29, 0x2d, 0x33, 0xd9};
inline const QColor plate{0x10, 0x12, 0x14, 0xe6};
inline const QColor text{0xf1, 0xf3, 0xf5};
inline const QColor textSecondary{0xa9, 0xb0, 0xb8};
inline const QColor textDisabled{0x6b, 0x71, 0x79};
inline const QColor accent{0x3d, 0x9b, 0xe9};
// The button that keeps a form's edits stands out among the form's.
inline const QColor actionSurface{0x1f, 0x6f, 0xb2};
inline const QColor danger{0xe5, 0x48, 0x4d};
// Danger as a filled strip under white words (white on `danger` reads at 3.8:1 only; on this, 6.6:1).
inline const QColor dangerStrip{0xb3, 0x26, 0x1e};
inline const QColor success{0x30, 0xa4, 0x6c};
// Words of success and of danger (an outcome, a refusal): at least 4.5:1 on the background and on every
// surface, which `success` and `danger` themselves are not on a raised one.
inline const QColor successText{0x4c, 0xc3, 0x8a};
inline const QColor dangerText{0xff, 0x6b, 0x70};
// Something wants attention, short of danger (an alert's mark).
inline const QColor warning{0xf5, 0xa5, 0x24};
inline const QColor pressed{0xff, 0xff, 0xff, 0x33};
// Keyboard focus and a hold filling up: bright enough on the darkest and lightest panels.
inline const QColor focus{0xff, 0xb2, 0x24};
// Around the focus ring: dark, for the light and amber backgrounds it would vanish on.
inline const QColor focusOutline{0x10, 0x12, 0x14};

} // namespace ui::palette

namespace ui {

// The palette for QML, as the singleton Colours (Theme.qml reads it; QtQuick has a Palette of its own).
class Palette : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Colours)
    QML_SINGLETON
    Q_PROPERTY(QColor background READ background CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor surfaceRaised READ surfaceRaised CONSTANT)
    Q_PROPERTY(QColor separator READ separator CONSTANT)
    Q_PROPERTY(QColor surfaceOverPicture READ surfaceOverPicture CONSTANT)
    Q_PROPERTY(QColor raisedOverPicture READ raisedOverPicture CONSTANT)
    Q_PROPERTY(QColor plate READ plate CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT)
    Q_PROPERTY(QColor textDisabled READ textDisabled CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor actionSurface READ actionSurface CONSTANT)
    Q_PROPERTY(QColor danger READ danger CONSTANT)
    Q_PROPERTY(QColor dangerStrip READ dangerStrip CONSTANT)
    Q_PROPERTY(QColor success READ success CONSTANT)
    Q_PROPERTY(QColor successText READ successText CONSTANT)
    Q_PROPERTY(QColor dangerText READ dangerText CONSTANT)
    Q_PROPERTY(QColor warning READ warning CONSTANT)
    Q_PROPERTY(QColor pressed READ pressed CONSTANT)
    Q_PROPERTY(QColor focus READ focus CONSTANT)
    Q_PROPERTY(QColor focusOutline READ focusOutline CONSTANT)

public:
    using QObject::QObject;
    static QColor background() { return palette::background; }
    static QColor surface() { return palette::surface; }
    static QColor surfaceRaised() { return palette::surfaceRaised; }
    static QColor separator() { return palette::separator; }
    static QColor surfaceOverPicture() { return palette::surfaceOverPicture; }
    static QColor raisedOverPicture() { return palette::raisedOverPicture; }
    static QColor plate() { return palette::plate; }
    static QColor text() { return palette::text; }
    static QColor textSecondary() { return palette::textSecondary; }
    static QColor textDisabled() { return palette::textDisabled; }
    static QColor accent() { return palette::accent; }
    static QColor actionSurface() { return palette::actionSurface; }
    static QColor danger() { return palette::danger; }
    static QColor dangerStrip() { return palette::dangerStrip; }
    static QColor success() { return palette::success; }
    static QColor successText() { return palette::successText; }
    static QColor dangerText() { return palette::dangerText; }
    static QColor warning() { return palette::warning; }
    static QColor pressed() { return palette::pressed; }
    static QColor focus() { return palette::focus; }
    static QColor focusOutline() { return palette::focusOutline; }
};

} // namespace ui
