import QtQuick
import QtQuick.Controls

// A wheel picker model: one wheel per component; rows and titles come from the picker's data
// source; the wheel follows selections made from code and reports where the user stops it.
UiView {
    id: picker
    property int visibleRows: 5

    implicitWidth: 240
    implicitHeight: 180

    Row {
        anchors.fill: parent
        Repeater {
            model: picker.model ? picker.model.componentCount : 0
            delegate: Tumbler {
                id: wheel
                required property int index
                readonly property int component: index
                property bool following: false

                width: picker.width / Math.max(1, picker.model.componentCount)
                height: picker.height
                wrap: false
                visibleItemCount: picker.visibleRows
                model: picker.model.rowCount(component)
                enabled: picker.model.acceptsTouches

                delegate: UiText {
                    required property int index
                    text: picker.model ? picker.model.title(index, wheel.component) : ""
                    color: Theme.text
                    font.pixelSize: Theme.fontSize + 3
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
                }

                function follow() {
                    following = true
                    currentIndex = picker.model.selectedRow(component)
                    following = false
                }
                Component.onCompleted: follow()
                onCountChanged: follow() // the rows arrive after the wheel is made
                Connections {
                    target: picker.model
                    function onSelectionChanged(c) { if (c === wheel.component) wheel.follow() }
                    function onReloaded() { wheel.follow() }
                }
                onMovingChanged: if (!moving && !following) picker.model.selectByUser(currentIndex, component)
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
