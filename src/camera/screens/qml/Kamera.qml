import QtQuick
import "qrc:/ui/qml"

// The full-screen view: the picture lies along the screen's long side (its model turns it a quarter
// turn) and fits it whole at zoom 1; the status and the close button turn with it. The close button
// sits in a corner, clear of the picture's middle. The pictures come turned already, so the zoomable
// piece itself stays upright: the window draws them as they are.
Item {
    id: view
    property var screen

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    ZoomedPicture {
        anchors.fill: parent
        rotation: 0
        model: view.screen.ScrollView
        picture: view.screen.VideoImage
        pictureSize: view.screen.frameSize
    }
    CameraStatus {
        anchors.centerIn: parent
        rotation: view.screen.ScrollView.rotationDegrees
        maxWidth: view.height - 4 * Theme.spacing
        spinner: view.screen.Video1Indicator
        label: view.screen.VideoStatus
        settings: view.screen.settingsButton
    }
    // Placed by the corner its turned outline touches: top right of the screen.
    UiButton {
        width: 132
        height: 56
        x: view.width - Theme.spacing - height / 2 - width / 2
        y: Theme.spacing + width / 2 - height / 2
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        model: view.screen.Bezar
    }
}
