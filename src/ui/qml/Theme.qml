pragma Singleton
import QtQuick

// The dark look every screen shares.
QtObject {
    readonly property color background: "#0e1013"
    readonly property color surface: "#1b1e23"
    readonly property color surfaceRaised: "#292d33"
    readonly property color separator: "#3a3f46"
    readonly property color text: "#f1f3f5"
    readonly property color textSecondary: "#a9b0b8"
    readonly property color textDisabled: "#6b7179"
    readonly property color accent: "#3d9be9"
    readonly property color danger: "#e5484d"
    // Danger as a filled strip under white words (white on `danger` reads at 3.8:1 only; on this, 6.6:1).
    readonly property color dangerStrip: "#b3261e"
    readonly property color success: "#30a46c"
    // Something wants attention, short of danger (an alert's mark).
    readonly property color warning: "#f5a524"
    readonly property color pressed: "#33ffffff"
    // The pages' header: grey a third of the way to white, a little see-through.
    readonly property color header: Qt.rgba(1 / 3, 1 / 3, 1 / 3, 0.8)
    // Keyboard focus and a hold filling up: bright enough on the darkest and lightest panels.
    readonly property color focus: "#ffb224"
    // Around the focus ring: dark, for the light and amber backgrounds it would vanish on.
    readonly property color focusOutline: "#101214"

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
