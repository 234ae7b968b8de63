import QtQuick
import Otthon.Ui

// Forwards the finger (or mouse) on a piece to its model's touch events, over at least a
// fingertip-sized area.
MouseArea {
    id: area
    property ViewModel view: null

    anchors.centerIn: parent
    width: Math.max(parent.width, Theme.touchTarget)
    height: Math.max(parent.height, Theme.touchTarget)
    enabled: area.view ? area.view.acceptsTouches : false
    preventStealing: false

    function scenePoint(mouse) {
        return area.mapToItem(null, mouse.x, mouse.y)
    }

    onPressed: (mouse) => area.view.touchBegan(scenePoint(mouse))
    onPositionChanged: (mouse) => area.view.touchMoved(scenePoint(mouse))
    onReleased: (mouse) => area.view.touchEnded(scenePoint(mouse), area.containsMouse)
    onCanceled: if (area.view) area.view.touchCancelled()
}
