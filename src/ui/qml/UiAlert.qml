import QtQuick
import Otthon.Ui 1.0

// The alert on screen (message only, no title or buttons), over everything; it goes by itself.
// Touches pass through: an alert nobody can dismiss must not lock the window while a
// controller keeps reporting a failure every second.
Item {
    id: alert
    readonly property string message: Alerts.current
    visible: alert.message !== ""

    Rectangle {
        anchors.centerIn: parent
        width: Math.min(parent.width - 80, text.implicitWidth + 48)
        height: text.height + 40
        radius: 14
        color: Theme.surfaceRaised
        border.color: Theme.separator
        UiText {
            id: text
            anchors.centerIn: parent
            width: Math.min(implicitWidth, alert.width - 128)
            text: alert.message
            color: Theme.text
            font.pixelSize: Theme.fontSize
            font.bold: true
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
