import QtQuick
import "qrc:/ui/qml"

// The camera page: the picture area (the picture in its middle with the camera's aspect; a tap opens
// the full-screen view), then one switch a camera.
Item {
    id: page
    property var screen
    readonly property real rowHeight: 52

    Rectangle {
        id: pictureArea
        width: page.screen.pictureSize.width
        height: page.screen.pictureSize.height
        anchors.horizontalCenter: parent.horizontalCenter
        color: "black"
        clip: true

        readonly property size frame: page.screen.frameSize
        readonly property real fit: frame.width > 0 && frame.height > 0
                                    ? Math.min(width / frame.width, height / frame.height) : 1
        UiImageView {
            anchors.centerIn: parent
            width: pictureArea.frame.width > 0 ? pictureArea.frame.width * pictureArea.fit : pictureArea.width
            height: pictureArea.frame.height > 0 ? pictureArea.frame.height * pictureArea.fit : pictureArea.height
            model: page.screen.VideoImage1
        }
        UiTouchArea { view: page.screen.VideoImage1 }
        CameraStatus {
            anchors.centerIn: parent
            maxWidth: pictureArea.width - 2 * Theme.spacing
            spinner: page.screen.Video1Indicator
            label: page.screen.Video1Status
            settings: page.screen.settingsButton
        }
    }

    Column {
        anchors.top: pictureArea.bottom
        anchors.topMargin: Theme.spacing
        width: page.width
        spacing: 6
        Repeater {
            model: [page.screen.SW1, page.screen.SW2, page.screen.SW3, page.screen.SW4]
            delegate: Rectangle {
                required property var modelData
                required property int index
                x: Theme.spacing
                width: page.width - 2 * Theme.spacing
                height: page.rowHeight
                radius: Theme.radius
                color: Theme.surfaceRaised
                UiText {
                    x: Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    text: qsTr("Kamera %1").arg(index + 1)
                    color: Theme.text
                    font.pixelSize: Theme.fontSize
                }
                UiSwitch {
                    x: parent.width - width - Theme.spacing
                    anchors.verticalCenter: parent.verticalCenter
                    model: modelData
                }
            }
        }
    }
}
