pragma Singleton
import QtQuick
import Otthon.Ui

// The dark look every screen shares.
QtObject {
    // The colours are set in one place, ui/Palette.h, which the C++ screens read too.
    readonly property color background: Colours.background
    readonly property color surface: Colours.surface
    readonly property color surfaceRaised: Colours.surfaceRaised
    readonly property color separator: Colours.separator
    readonly property color surfaceOverPicture: Colours.surfaceOverPicture
    readonly property color plate: Colours.plate
    readonly property color text: Colours.text
    readonly property color textSecondary: Colours.textSecondary
    readonly property color textDisabled: Colours.textDisabled
    readonly property color accent: Colours.accent
    readonly property color danger: Colours.danger
    readonly property color dangerStrip: Colours.dangerStrip
    readonly property color success: Colours.success
    readonly property color successText: Colours.successText
    readonly property color dangerText: Colours.dangerText
    readonly property color warning: Colours.warning
    readonly property color pressed: Colours.pressed
    // The pages' header: grey a third of the way to white, a little see-through.
    readonly property color header: Qt.rgba(1 / 3, 1 / 3, 1 / 3, 0.8)
    readonly property color focus: Colours.focus
    readonly property color focusOutline: Colours.focusOutline

    // The width the portrait layout is drawn for: one page, one screen.
    readonly property real columnWidth: 414

    // The smallest area a fingertip hits reliably.
    readonly property real touchTarget: 44
    readonly property real radius: 10
    readonly property real spacing: 12

    readonly property int fontSize: 17
    readonly property int smallFontSize: 14
    readonly property int titleFontSize: 24
    readonly property int largeFontSize: 30
    // A page's headline reading: as large as leaves it, its day line and the panel's margins in one
    // portrait column ("Hőmérséklet -12,5 °C").
    readonly property int readingFontSize: 27

    // How much a disabled control fades.
    readonly property real disabledOpacity: 0.4
}
