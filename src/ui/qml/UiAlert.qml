import QtQuick
import Otthon.Ui

// The alert on screen (message only, no title or buttons), over everything; it goes by itself.
// It sits at the window's foot, over the page indicator's strip, where it covers no control and
// none of a page's words (a message too long for one line grows upwards).
// Touches pass through: an alert nobody can dismiss must not lock the window while a
// controller keeps reporting a failure every second.
Item {
    id: alert
    readonly property string message: Alerts.current
    // The strip at the foot of every screen that holds no control and no words (the page indicator's).
    readonly property real footHeight: 30
    visible: alert.message !== ""

    Rectangle {
        id: banner
        objectName: "alertBanner"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width
        height: Math.max(alert.footHeight, text.implicitHeight + 6)
        color: Theme.dangerStrip
        Accessible.role: Accessible.AlertMessage
        Accessible.name: alert.message
        UiText {
            id: text
            anchors.centerIn: parent
            width: alert.width - 2 * Theme.spacing
            text: alert.message
            color: "white"
            font.pixelSize: Theme.smallFontSize
            font.bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
