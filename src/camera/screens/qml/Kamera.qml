import QtQuick
import "qrc:/ui/qml"

// The full-screen view: the scroll view lies along the screen's long side and its model turns it
// a quarter turn, so the picture fills the screen held on its side; the close button turns with it.
Item {
    id: view
    property var screen

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    UiScrollView {
        anchors.centerIn: parent
        width: view.height
        height: view.width
        model: view.screen.ScrollView
        UiImageView {
            anchors.fill: parent
            model: view.screen.VideoImage
        }
    }
    UiSpinner {
        anchors.centerIn: parent
        model: view.screen.Video1Indicator
    }
    // Placed by the corner its turned outline touches: top right of the screen.
    UiButton {
        width: 96
        x: view.width - Theme.spacing - height / 2 - width / 2
        y: Theme.spacing + width / 2 - height / 2
        model: view.screen.Bezar
    }
}
