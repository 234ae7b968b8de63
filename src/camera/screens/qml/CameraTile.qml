import QtQuick
import Otthon.Ui
import Otthon.Camera

// One camera of the grid: its picture with the camera's aspect, its name in the top right corner (the
// cameras draw their clock at the left), its own spinner and status line; a tap chooses the camera.
Rectangle {
    id: tile
    property CameraViewModel view // picture, spinner, status, frameSize
    property string name
    color: "black"
    clip: true

    readonly property size frame: tile.view.frameSize
    readonly property real fit: frame.width > 0 && frame.height > 0
                                ? Math.min(width / frame.width, height / frame.height) : 1
    UiImageView {
        anchors.centerIn: parent
        width: tile.frame.width > 0 ? tile.frame.width * tile.fit : tile.width
        height: tile.frame.height > 0 ? tile.frame.height * tile.fit : tile.height
        model: tile.view.picture
        accessibleName: tile.name
    }
    UiTouchArea { view: tile.view.picture }
    Rectangle {
        x: parent.width - width - 4
        y: 4
        width: caption.contentWidth + 2 * 6
        height: caption.contentHeight + 4
        radius: 4
        color: Theme.plate
        UiText {
            id: caption
            anchors.centerIn: parent
            text: tile.name
            color: Theme.text
            font.pixelSize: Theme.smallFontSize
        }
    }
    // The tile's own snapshot, in the corner under its name: a small camera drawn on a dark plate.
    UiButton {
        id: snapshot
        x: parent.width - width - 4
        y: parent.height - height - 4
        width: Theme.touchTarget
        height: Theme.touchTarget
        model: tile.view.snapshotButton
        titleShown: false
        Rectangle {
            anchors.fill: parent
            z: -1
            radius: 6
            color: Theme.plate
        }
        Rectangle {
            anchors.centerIn: parent
            width: 24
            height: 17
            radius: 3
            color: "transparent"
            border.color: Theme.text
            border.width: 2
            Rectangle {
                anchors.centerIn: parent
                width: 9
                height: 9
                radius: 4.5
                color: "transparent"
                border.color: Theme.text
                border.width: 2
            }
            Rectangle {
                x: 4
                y: -4
                width: 7
                height: 4
                color: Theme.text
            }
        }
    }
    CameraStatus {
        anchors.centerIn: parent
        maxWidth: tile.width - Theme.spacing
        compact: true
        spinner: tile.view.spinner
        label: tile.view.status
    }
}
