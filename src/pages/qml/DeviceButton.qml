import QtQuick
import Otthon.Ui

// A device's button with the device's name and its state in words under it ("Kapu" / "zárva"), so that
// the state never rests on the picture's colour alone.
Column {
    id: device
    property ButtonModel button: null
    property alias name: caption.text
    property real size: 118

    spacing: 4
    UiButton {
        model: device.button
        accessibleName: caption.text
        width: device.size; height: device.size
        anchors.horizontalCenter: parent.horizontalCenter
    }
    // On a dark plate: the words read against any page's picture.
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: words.width + 12
        height: words.height + 4
        radius: 6
        color: "#b3101214"
        Column {
            id: words
            anchors.centerIn: parent
            UiText {
                id: caption
                Accessible.ignored: true
                anchors.horizontalCenter: parent.horizontalCenter
                color: Theme.textSecondary
                font.pixelSize: Theme.smallFontSize
            }
            UiText {
                Accessible.ignored: true // the button says its state itself
                anchors.horizontalCenter: parent.horizontalCenter
                text: device.button ? device.button.stateText : ""
                color: Theme.text
                font.pixelSize: Theme.fontSize
                font.bold: true
            }
        }
    }
}
