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
        color: "#e6101214"
        UiText {
            id: caption
            anchors.centerIn: parent
            text: tile.name
            color: Theme.text
            font.pixelSize: Theme.smallFontSize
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
