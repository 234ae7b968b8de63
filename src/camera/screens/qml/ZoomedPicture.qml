import QtQuick
import Otthon.Ui
import Otthon.Camera

// The full view's zoomable picture over a scroll view model: at zoom 1 the whole picture fits the
// piece with its aspect; zoom goes from 1 to 4 of that, around the pinch centre or the wheel position;
// a double tap toggles zoom 1 and 2; panning stops at the picture's edges.
UiView {
    id: scroller
    property ImageViewModel picture: null
    property size pictureSize: Qt.size(0, 0)
    clip: true

    readonly property real zoom: scroller.model ? scroller.model.zoomScale : 1
    readonly property bool sized: pictureSize.width > 0 && pictureSize.height > 0
    readonly property real fit: sized ? Math.min(width / pictureSize.width, height / pictureSize.height) : 1
    readonly property real shownWidth: (sized ? pictureSize.width * fit : width) * zoom
    readonly property real shownHeight: (sized ? pictureSize.height * fit : height) * zoom

    // Zooms by `factor`, keeping the picture point under `at` (the piece's coordinates) where it is.
    function zoomAt(at, factor) {
        if (!scroller.model)
            return
        const before = scroller.zoom
        const u = (flick.contentX + at.x - shown.x) / shownWidth
        const v = (flick.contentY + at.y - shown.y) / shownHeight
        scroller.model.zoomByUser(factor)
        if (scroller.zoom === before)
            return
        flick.contentX = Math.max(0, Math.min(shown.x + u * shownWidth - at.x, flick.contentWidth - flick.width))
        flick.contentY = Math.max(0, Math.min(shown.y + v * shownHeight - at.y, flick.contentHeight - flick.height))
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: Math.max(width, scroller.shownWidth)
        contentHeight: Math.max(height, scroller.shownHeight)
        interactive: scroller.model ? scroller.model.acceptsTouches : false
        boundsBehavior: Flickable.StopAtBounds

        UiImageView {
            id: shown
            model: scroller.picture
            width: scroller.shownWidth
            height: scroller.shownHeight
            x: (flick.contentWidth - width) / 2
            y: (flick.contentHeight - height) / 2
        }

        PinchHandler {
            target: null
            property real last: 1
            onActiveChanged: last = 1
            onActiveScaleChanged: {
                scroller.zoomAt(centroid.position, activeScale / last)
                last = activeScale
            }
        }
        TapHandler {
            onDoubleTapped: (eventPoint) => scroller.zoomAt(eventPoint.position,
                                                            (scroller.zoom > 1.01 ? 1 : 2) / scroller.zoom)
        }
    }
    // The wheel zooms and is taken here: passed on, the Flickable would also scroll by it, and the point
    // under the pointer would drift a little with every notch.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: (wheel) => {
            scroller.zoomAt(Qt.point(wheel.x, wheel.y), Math.pow(1.1, wheel.angleDelta.y / 120))
            wheel.accepted = true
        }
    }
}
