import QtQuick
import Otthon.Ui
import Otthon.Camera

// The full-screen view, over the whole window: the picture lies along the window's long side (its model
// turns it a quarter turn in a portrait window) and fits it whole at zoom 1; the status and the close and
// sound buttons stay upright. The buttons keep off the picture where there is room beside it (the
// corners are where cameras draw their clock); else they lie over the corners, small and translucent,
// and fade further after a while without a touch (the model's ControlsFade). The pictures come turned already,
// so the zoomable piece itself stays upright: the window draws them as they are.
Item {
    id: view
    required property KameraScreen screen

    readonly property bool turned: view.screen.ScrollView.rotationDegrees !== 0
    // The band beside the picture at zoom 1 (the picture is centred): above it when turned, at its
    // right when upright; none once zoomed in.
    readonly property real band: zoomed.zoom > 1.01 ? 0
                                 : Math.max(0, turned ? (view.height - zoomed.shownHeight) / 2
                                                      : (view.width - zoomed.shownWidth) / 2)
    // Upright buttons: their height runs across the band above the turned picture, their width across
    // the band beside the upright one.
    readonly property bool roomBeside: band >= (turned ? 56 : 132) + 2 * Theme.spacing
    onRoomBesideChanged: view.screen.controls.setBeside(view.roomBeside)

    onWidthChanged: view.screen.setAreaSize(Qt.size(width, height))
    onHeightChanged: view.screen.setAreaSize(Qt.size(width, height))
    Component.onCompleted: {
        view.screen.setAreaSize(Qt.size(width, height))
        view.screen.controls.setBeside(view.roomBeside)
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
    }
    ZoomedPicture {
        id: zoomed
        anchors.fill: parent
        rotation: 0
        model: view.screen.ScrollView
        picture: view.screen.VideoImage
        pictureSize: view.screen.frameSize
    }
    PointHandler {
        onActiveChanged: if (active) view.screen.controls.touched()
    }
    CameraStatus {
        anchors.centerIn: parent
        maxWidth: view.width - 4 * Theme.spacing
        spinner: view.screen.Video1Indicator
        label: view.screen.VideoStatus
        settings: view.screen.settingsButton
    }
    // Upright at the window's top right: in the band above the turned picture, or in the band at the
    // upright picture's right, when it fits there; else over the corner.
    UiButton {
        id: close
        width: view.roomBeside ? 132 : 104
        height: view.roomBeside ? 56 : 44
        x: view.turned || !view.roomBeside ? view.width - Theme.spacing - width : view.width - (view.band + width) / 2
        y: view.turned && view.roomBeside ? (view.band - height) / 2 : Theme.spacing
        font.pixelSize: view.roomBeside ? Theme.titleFontSize : Theme.fontSize
        font.bold: true
        model: view.screen.Bezar
        // Faded, not gone: the buttons stay where a finger finds them, and the first tap acts.
        opacity: view.screen.controls.opacity
        Behavior on opacity { NumberAnimation { duration: 300 } }
    }
    // The snapshot's and the clip's buttons mirror the close and sound buttons at the left.
    UiButton {
        width: close.width
        height: close.height
        x: view.width - close.x - close.width
        y: close.y
        font.pixelSize: close.font.pixelSize
        font.bold: close.font.bold
        model: view.screen.snapshotButton
        opacity: close.opacity
    }
    UiButton {
        width: close.width
        height: close.height
        x: view.width - close.x - close.width
        y: view.height - close.y - close.height
        font.pixelSize: close.font.pixelSize
        font.bold: close.font.bold
        model: view.screen.keeper.recordButton
        opacity: view.screen.keeper.recording ? 1 : close.opacity
    }
    // Why the view opened by itself, under the top buttons, large enough to read from across the room.
    KeptMessage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: close.y + close.height + Theme.spacing
        maxWidth: view.width - 4 * Theme.spacing
        fontSize: Theme.titleFontSize
        label: view.screen.occasion
    }
    KeptMessage {
        anchors.horizontalCenter: parent.horizontalCenter
        y: view.height - height - close.height - 2 * Theme.spacing
        maxWidth: view.width - 4 * Theme.spacing
        label: view.screen.keeper.message
    }
    // The sound's button mirrors it at the bottom right: in the band below the turned picture, or at
    // the upright picture's bottom right.
    UiButton {
        width: close.width
        height: close.height
        x: close.x
        y: view.height - close.y - close.height
        font.pixelSize: close.font.pixelSize
        font.bold: close.font.bold
        model: view.screen.soundButton
        opacity: close.opacity
    }
}
