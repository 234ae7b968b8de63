pragma ComponentBehavior: Bound
import QtQuick

// A wheel picker model: one wheel per component; rows and titles come from the picker's data
// source; the wheel follows selections made from code. A drag turns it by as many rows as the
// finger went, a tap on a visible row turns it to that row, every mouse-wheel notch turns it a
// row; Up and Down turn it from the keyboard.
UiView {
    id: picker
    property int visibleRows: 5

    implicitWidth: 240
    implicitHeight: 180
    control: true
    round: false
    readonly property string shownTitle: picker.model && picker.model.componentCount > 0
                                         ? picker.model.title(picker.model.selectedRow(0), 0) : ""
    controlRole: Accessible.SpinBox
    // The first wheel's chosen row, as the wheel shows it ("Lámpa: Terasz").
    property string chosenTitle: ""
    Accessible.name: picker.spoken(picker.joined([picker.accessibleName, picker.chosenTitle], ": "))
    Accessible.onIncreaseAction: if (picker.interactive) picker.model.turnByUser(1, 0)
    Accessible.onDecreaseAction: if (picker.interactive) picker.model.turnByUser(-1, 0)
    Keys.onUpPressed: picker.model.turnByUser(-1, 0)
    Keys.onDownPressed: picker.model.turnByUser(1, 0)

    Row {
        anchors.fill: parent
        Repeater {
            id: wheels
            model: picker.model ? picker.model.componentCount : 0
            delegate: Item {
                id: wheel
                required property int index
                readonly property int component: index
                readonly property real rowHeight: height / picker.visibleRows
                property int selected: -1
                property int count: 0
                property string title: ""
                onTitleChanged: if (wheel.component === 0) picker.chosenTitle = wheel.title
                // A drag under way, in rows (positive: towards later rows).
                property real dragRows: 0
                property bool dragging: false
                // The row at the lens, in fractions of a row while it moves.
                property real position: wheel.selected + wheel.dragRows
                Behavior on position {
                    enabled: !wheel.dragging
                    NumberAnimation { duration: 120; easing.type: Easing.OutCubic }
                }
                // Standing still on the selected row; the model hears of each change.
                readonly property bool settled: !wheel.dragging && Math.abs(wheel.position - wheel.selected) < 0.001
                onSettledChanged: if (picker.model) picker.model.reportSettled(wheel.component, wheel.settled)
                Component.onDestruction: if (picker.model) picker.model.reportSettled(wheel.component, true)

                width: picker.width / Math.max(1, picker.model.componentCount)
                height: picker.height
                clip: true

                function follow() {
                    wheel.count = picker.model.rowCount(wheel.component)
                    wheel.selected = picker.model.selectedRow(wheel.component)
                    wheel.title = picker.model.title(wheel.selected, wheel.component)
                }
                Component.onCompleted: {
                    follow()
                    picker.model.reportSettled(wheel.component, wheel.settled)
                }
                Connections {
                    target: picker.model
                    function onSelectionChanged(c) { if (c === wheel.component) wheel.follow() }
                    function onReloaded() { wheel.follow() }
                }

                // The rows around the lens: one more on each side, so a moving wheel never shows a gap.
                Repeater {
                    model: picker.visibleRows + 2
                    delegate: UiText {
                        required property int index
                        readonly property int row: Math.floor(wheel.position) + index - Math.floor(picker.visibleRows / 2) - 1
                        readonly property real offset: row - wheel.position
                        y: (wheel.height - wheel.rowHeight) / 2 + offset * wheel.rowHeight
                        width: wheel.width
                        height: wheel.rowHeight
                        text: row >= 0 && row < wheel.count ? picker.model.title(row, wheel.component) : ""
                        color: Theme.text
                        font.pixelSize: Theme.fontSize + 3
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        opacity: Math.max(0, 1.0 - Math.abs(offset) / (picker.visibleRows / 2 + 0.5))
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    enabled: picker.model.acceptsTouches
                    preventStealing: true
                    // Further than a finger's tremble: a press that moves less is a tap.
                    readonly property real dragThreshold: 8
                    property real startY: 0
                    function rowsDragged(y) { return (startY - y) / wheel.rowHeight }
                    onPressed: (mouse) => { startY = mouse.y; wheel.dragging = false }
                    onPositionChanged: (mouse) => {
                        if (Math.abs(mouse.y - startY) > dragThreshold)
                            wheel.dragging = true
                        if (wheel.dragging)
                            wheel.dragRows = Math.max(-wheel.selected,
                                                      Math.min(wheel.count - 1 - wheel.selected, rowsDragged(mouse.y)))
                    }
                    onReleased: (mouse) => {
                        const rows = wheel.dragging ? Math.round(rowsDragged(mouse.y))
                                                    : Math.round((mouse.y - wheel.height / 2) / wheel.rowHeight)
                        wheel.dragging = false
                        wheel.dragRows = 0
                        if (rows !== 0)
                            picker.model.turnByUser(rows, wheel.component)
                    }
                    onCanceled: { wheel.dragging = false; wheel.dragRows = 0 }
                    onWheel: (event) => picker.model.wheelByUser(event.angleDelta.y, wheel.component)
                }
            }
        }
    }
    // The row under the lens.
    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: parent.height / picker.visibleRows
        color: "transparent"
        border.color: Theme.separator
        radius: 6
    }
}
