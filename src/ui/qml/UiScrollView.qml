import QtQuick

// A zoomable scroll view model: the pieces placed inside are its content, drawn at the content
// size times the zoom scale; pinches (and Ctrl + wheel) zoom within the model's limits.
UiView {
    id: scroller
    default property alias content: zoomed.data
    clip: true

    readonly property real zoom: scroller.model ? scroller.model.zoomScale : 1
    readonly property size contentSize: scroller.model ? scroller.model.contentSize : Qt.size(0, 0)

    Flickable {
        id: flick
        anchors.fill: parent
        contentWidth: Math.max(width, scroller.contentSize.width * scroller.zoom)
        contentHeight: Math.max(height, scroller.contentSize.height * scroller.zoom)
        interactive: scroller.model ? scroller.model.acceptsTouches : false
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: zoomed
            width: scroller.contentSize.width
            height: scroller.contentSize.height
            scale: scroller.zoom
            transformOrigin: Item.TopLeft
        }
    }
    PinchHandler {
        id: pinch
        target: null
        property real last: 1
        onActiveChanged: last = 1
        onActiveScaleChanged: {
            scroller.model.zoomByUser(activeScale / last)
            last = activeScale
        }
    }
    WheelHandler {
        target: null
        acceptedModifiers: Qt.ControlModifier
        onWheel: (event) => scroller.model.zoomByUser(Math.pow(1.1, event.angleDelta.y / 120))
    }
}
