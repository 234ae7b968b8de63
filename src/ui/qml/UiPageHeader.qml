import QtQuick
import Otthon.Ui

// The header every page shares: the settings control at the left, the page's title in the middle,
// and at the right the mark that the controller does not answer.
Rectangle {
    id: header
    property string title: ""
    property ButtonModel settings: null
    property ImageViewModel connection: null // the no-connection mark (shown while there is none)

    height: 64
    color: Theme.header

    UiButton {
        model: header.settings
        anchors { left: parent.left; leftMargin: 10; verticalCenter: parent.verticalCenter }
        width: 44; height: 44
        accessibleName: qsTr("Beállítások")
    }
    UiText {
        anchors.centerIn: parent
        text: header.title
        color: Theme.text
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        Accessible.role: Accessible.Heading
        Accessible.name: header.title
    }
    Loader {
        id: connectionMark
        active: header.connection !== null
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 44; height: 44
        sourceComponent: UiImageView { accessibleName: qsTr("Nincs kapcsolat") }
        Binding {
            target: connectionMark.item
            property: "model"
            value: header.connection
            when: connectionMark.item !== null
        }
    }
}
