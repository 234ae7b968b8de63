import QtQuick
import Otthon.Ui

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
    readonly property real shownWidth: fitted.width * zoom
    readonly property real shownHeight: fitted.height * zoom

    // The picture's size at zoom 1 and the piece's: what the model's zoom and pan rules work on.
    readonly property size fitted: Qt.size(sized ? pictureSize.width * fit : width, sized ? pictureSize.height * fit : height)
    readonly property size viewSize: Qt.size(width, height)
    function scrollTo(to) {
        flick.contentX = to.x
        flick.contentY = to.y
    }
    // Zooms by `factor`, keeping the picture point under `at` (the piece's coordinates) where it is.
    function zoomAt(at, factor) {
        if (scroller.model)
            scroller.scrollTo(scroller.model.zoomByUserAround(Qt.point(flick.contentX, flick.contentY), at,
                                                              scroller.fitted, scroller.viewSize, factor))
    }
    // Moves the picture with a finger by (dx, dy), up to its edges.
    function panBy(dx, dy) {
        if (scroller.model)
            scroller.scrollTo(scroller.model.pannedByUser(Qt.point(flick.contentX, flick.contentY), Qt.point(dx, dy),
                                                          scroller.fitted, scroller.viewSize))
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: Math.max(width, scroller.shownWidth)
        contentHeight: Math.max(height, scroller.shownHeight)
        // Moved by the handlers below only: a flick of its own would take the first of two fingers for
        // a drag before the pinch saw the second.
        interactive: false
        boundsBehavior: Flickable.StopAtBounds

        UiImageView {
            id: shown
            model: scroller.picture
            width: scroller.shownWidth
            height: scroller.shownHeight
            x: (flick.contentWidth - width) / 2
            y: (flick.contentHeight - height) / 2
        }

        TapHandler {
            onDoubleTapped: (eventPoint) => scroller.zoomAt(eventPoint.position, scroller.model.doubleTapFactor())
        }
    }
    // One finger pans the zoomed picture.
    DragHandler {
        target: null
        enabled: scroller.model ? scroller.model.acceptsTouches : false
        maximumPointCount: 1
        property point last
        onActiveChanged: last = centroid.position
        onCentroidChanged: {
            if (!active)
                return
            scroller.panBy(centroid.position.x - last.x, centroid.position.y - last.y)
            last = centroid.position
        }
    }
    // Two fingers zoom around the point between them and carry the picture with that point.
    PinchHandler {
        id: pinch
        target: null
        enabled: scroller.model ? scroller.model.acceptsTouches : false
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        property real last: 1
        property point between
        onActiveChanged: {
            pinch.last = 1
            pinch.between = pinch.centroid.position
        }
        onActiveScaleChanged: {
            scroller.zoomAt(pinch.centroid.position, pinch.activeScale / pinch.last)
            pinch.last = pinch.activeScale
        }
        onCentroidChanged: {
            if (!pinch.active)
                return
            scroller.panBy(pinch.centroid.position.x - pinch.between.x, pinch.centroid.position.y - pinch.between.y)
            pinch.between = pinch.centroid.position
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
