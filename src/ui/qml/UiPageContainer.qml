pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui

// Draws a page container (ui::PageContainer): the page (two side by side where the width has room
// for two of the portrait layout's columns), its neighbour while a swipe is under way, and the page
// indicator. A horizontal drag asks the container for the neighbour on that side; released far
// enough (or flicked), the pages turn by one.
Item {
    id: pager
    property PageContainerModel screen: null
    property real offset: 0
    clip: true

    // How many pages the width has room for, and the width of each.
    readonly property int room: Math.max(1, Math.min(2, Math.floor(width / Theme.columnWidth + 0.01)))
    onRoomChanged: if (pager.screen) pager.screen.setColumns(room)
    onScreenChanged: if (pager.screen) pager.screen.setColumns(room)
    readonly property int columns: pager.screen ? pager.screen.columns : 1
    readonly property real pageWidth: width / columns

    // Further than a long press may wander (20 points), so a press never turns into a swipe.
    readonly property real swipeThreshold: 24
    readonly property real indicatorHeight: 30

    readonly property real pageHeight: height - indicatorHeight

    // The arrow keys turn the page (when the focused control does not take them itself).
    focus: true
    Keys.onLeftPressed: pager.turnByKey(-1)
    Keys.onRightPressed: pager.turnByKey(1)
    function turnByKey(side) {
        if (settle.running || drag.active || !pager.screen.prepareNeighbour(side))
            return
        settle.turn = true
        settle.to = -side * pager.pageWidth
        settle.start()
    }

    UiNavigationHost {
        width: pager.pageWidth
        height: pager.pageHeight
        x: pager.offset
        stack: pager.screen ? pager.screen.currentStack : null
    }
    UiNavigationHost {
        width: pager.pageWidth
        height: pager.pageHeight
        x: pager.offset + pager.pageWidth
        stack: pager.screen ? pager.screen.companionStack : null
        visible: stack !== null
    }
    // Between two pages side by side, a line.
    Rectangle {
        visible: pager.columns === 2
        x: pager.offset + pager.pageWidth
        width: 1
        height: pager.pageHeight
        color: Theme.separator
    }
    UiNavigationHost {
        width: pager.pageWidth
        height: pager.pageHeight
        // After the right-hand page, or before the left-hand one.
        x: pager.offset + (pager.screen && pager.screen.neighbourSide > 0 ? pager.columns : -1) * pager.pageWidth
        stack: pager.screen ? pager.screen.neighbourStack : null
        visible: stack !== null
    }

    Rectangle {
        id: indicator
        anchors.bottom: parent.bottom
        width: parent.width
        height: pager.indicatorHeight
        color: pager.screen ? pager.screen.indicatorBackgroundColor : "black"
        Row {
            anchors.centerIn: parent
            spacing: Theme.touchTarget - 8
            Repeater {
                model: pager.screen ? pager.screen.indicatorCount : 0
                // A dot is a fingertip wide to tap: it turns to its page.
                delegate: Item {
                    id: dot
                    required property int index
                    width: 8; height: 8
                    readonly property bool shown: dot.index >= pager.screen.indicatorIndex
                                                  && dot.index < pager.screen.indicatorIndex + pager.columns
                    Rectangle {
                        anchors.fill: parent
                        radius: 4
                        color: dot.shown ? pager.screen.currentIndicatorColor : pager.screen.indicatorColor
                    }
                    MouseArea {
                        anchors.centerIn: parent
                        width: Theme.touchTarget
                        height: Math.max(pager.indicatorHeight, Theme.touchTarget)
                        enabled: !settle.running
                        onClicked: pager.screen.turnToIndicator(dot.index)
                    }
                }
            }
        }
    }

    DragHandler {
        id: drag
        target: null
        yAxis.enabled: false
        dragThreshold: pager.swipeThreshold
        enabled: !settle.running
        onTranslationChanged: if (active) pager.follow(translation.x)
        onActiveChanged: if (!active) pager.release(centroid.velocity.x)
    }

    NumberAnimation {
        id: settle
        target: pager
        property: "offset"
        duration: 220
        easing.type: Easing.OutCubic
        property bool turn: false
        onFinished: {
            pager.screen.finishSwipe(turn)
            pager.offset = 0
        }
    }

    function follow(dx) {
        pager.offset = pager.screen.dragOffset(dx)
    }

    function release(velocity) {
        const side = pager.screen.neighbourSide
        const turn = pager.screen.releaseTurns(pager.offset, velocity, pager.pageWidth)
        settle.turn = turn
        settle.to = turn ? -side * pager.pageWidth : 0
        settle.start()
    }
}
