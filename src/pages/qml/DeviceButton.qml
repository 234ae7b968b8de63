import QtQuick
import "qrc:/ui/qml"

// A device's button with the device's name under it.
Column {
    id: device
    property var button: null
    property alias name: caption.text

    spacing: 6
    UiButton {
        model: device.button
        accessibleName: caption.text
        width: 118; height: 118
        anchors.horizontalCenter: parent.horizontalCenter
    }
    UiText {
        id: caption
        Accessible.ignored: true
        anchors.horizontalCenter: parent.horizontalCenter
        color: Theme.textSecondary
        font.pixelSize: Theme.smallFontSize
    }
}
