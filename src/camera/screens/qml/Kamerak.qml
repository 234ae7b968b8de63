pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui
import Otthon.Camera

// The camera page: the picture area (the chosen camera's picture in its middle with the camera's
// aspect, a tap opening the full-screen view; or the grid of all four, a tap on a tile choosing its
// camera), then one switch a camera, the grid's switch and the sound's.
Item {
    id: page
    required property KamerakScreen screen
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
        Item {
            anchors.fill: parent
            visible: !page.screen.showsGrid
            UiImageView {
                anchors.centerIn: parent
                width: pictureArea.frame.width > 0 ? pictureArea.frame.width * pictureArea.fit : pictureArea.width
                height: pictureArea.frame.height > 0 ? pictureArea.frame.height * pictureArea.fit : pictureArea.height
                model: page.screen.VideoImage1
                accessibleName: qsTr("A kamera képe")
                Accessible.description: qsTr("Koppintson rá a teljes nézethez")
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
        KeptMessage {
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.spacing
            anchors.horizontalCenter: parent.horizontalCenter
            maxWidth: pictureArea.width - 2 * Theme.spacing
            label: page.screen.keeper.message
            z: 2
        }
        Grid {
            visible: page.screen.showsGrid
            columns: 2
            spacing: 2
            Repeater {
                model: page.screen.tiles
                delegate: CameraTile {
                    id: cameraTile
                    required property CameraViewModel modelData
                    required property int index
                    width: page.screen.tileSize.width
                    height: page.screen.tileSize.height
                    view: cameraTile.modelData
                    name: page.screen.cameraNames[cameraTile.index]
                }
            }
        }
    }

    // A row of the choices: the name, its switch at the end.
    component SwitchRow: Rectangle {
        id: switchRow
        property SwitchModel model
        property string name
        property bool choice: true
        height: page.rowHeight
        radius: Theme.radius
        color: Theme.surfaceRaised
        UiText {
            x: Theme.spacing
            width: switchRow.width - sw.width - 3 * Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: switchRow.name
            elide: Text.ElideRight
            color: Theme.text
            font.pixelSize: Theme.fontSize
        }
        UiSwitch {
            id: sw
            x: switchRow.width - width - Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            model: switchRow.model
            accessibleName: switchRow.name
            choice: switchRow.choice
        }
    }

    // The cameras and the grid are one choice (one of them shows); the sound is a switch of its own.
    // Two cameras a row, so the snapshot, the clip and what was kept fit below them.
    Grid {
        id: choices
        Accessible.role: Accessible.Grouping
        Accessible.name: qsTr("Mit mutasson")
        anchors.top: pictureArea.bottom
        anchors.topMargin: Theme.spacing
        x: Theme.spacing
        readonly property real cell: (page.width - 2 * Theme.spacing - spacing) / 2
        columns: 2
        spacing: 6
        Repeater {
            model: [page.screen.SW1, page.screen.SW2, page.screen.SW3, page.screen.SW4]
            delegate: SwitchRow {
                id: cameraSwitch
                required property SwitchModel modelData
                required property int index
                width: choices.cell
                model: cameraSwitch.modelData
                name: page.screen.cameraNames[cameraSwitch.index]
            }
        }
        SwitchRow {
            width: choices.cell
            model: page.screen.gridSwitch
            name: qsTr("Mind a négy")
        }
        SwitchRow {
            width: choices.cell
            model: page.screen.soundSwitch
            name: qsTr("Hang")
            choice: false
        }
    }

    // What is kept of the camera on show: its picture now, the clip of what just happened (pressed again
    // it stops), and the screen of what was kept.
    Row {
        id: keeping
        anchors.top: choices.bottom
        anchors.topMargin: 6
        x: Theme.spacing
        spacing: 6
        readonly property real cell: (page.width - 2 * Theme.spacing - 2 * spacing) / 3
        Repeater {
            model: [page.screen.snapshotButton, page.screen.keeper.recordButton, page.screen.keptButton]
            delegate: UiButton {
                required property ButtonModel modelData
                width: keeping.cell
                height: page.rowHeight
                model: modelData
                font.pixelSize: Theme.fontSize
                Rectangle {
                    anchors.fill: parent
                    z: -1
                    radius: Theme.radius
                    color: Theme.surfaceRaised
                }
            }
        }
    }
}
