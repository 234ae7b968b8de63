import QtQuick
import Otthon.Ui

// Where a snapshot or a clip went, or why it could not be kept: light words on a dark plate over the
// picture, read out by a screen reader as they change.
Rectangle {
    id: plate
    property LabelModel label: null
    property real maxWidth: 360
    property alias fontSize: words.font.pixelSize
    visible: plate.label ? !plate.label.hidden : false
    width: Math.min(plate.maxWidth, words.implicitWidth + 2 * Theme.spacing)
    height: words.implicitHeight + Theme.spacing
    radius: Theme.radius
    color: "#f0101214"
    Accessible.role: Accessible.StaticText
    Accessible.name: words.text
    UiText {
        id: words
        anchors.centerIn: parent
        width: Math.min(implicitWidth, plate.maxWidth - 2 * Theme.spacing)
        text: plate.label ? plate.label.text : ""
        color: Theme.text
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.smallFontSize
    }
}
