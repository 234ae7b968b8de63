import QtQuick

// A segmented control model: a tap on a segment selects it and fires the action. From the
// keyboard, Space or Enter moves to the next segment, the arrows to either side.
UiView {
    id: control
    implicitWidth: 200
    implicitHeight: 32
    control: true
    busyBeside: true
    round: false
    faded: !(control.model && control.model.enabled)
    keyActivate: function() { control.step(1, true) }
    stateText: control.model && control.model.selectedIndex >= 0
               ? control.model.titles[control.model.selectedIndex] : ""
    Accessible.role: Accessible.Grouping
    Keys.onLeftPressed: control.step(-1, false)
    Keys.onRightPressed: control.step(1, false)

    function step(by, wrap) {
        const count = control.model.titles.length
        let next = control.model.selectedIndex + by
        if (wrap)
            next = (next + count) % count
        if (next >= 0 && next < count)
            control.model.selectByUser(next)
    }

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.surface
        border.color: Theme.separator
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: control.model ? control.model.titles : []
            delegate: Item {
                id: segment
                required property int index
                required property string modelData
                width: control.width / Math.max(1, control.model.titles.length)
                height: control.height
                Accessible.role: Accessible.RadioButton
                Accessible.name: segment.modelData
                Accessible.checkable: true
                Accessible.checked: control.model.selectedIndex === segment.index
                Accessible.onPressAction: if (control.interactive) control.model.selectByUser(segment.index)
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2
                    radius: 6
                    color: control.model.selectedIndex === index ? Theme.accent : "transparent"
                }
                UiText {
                    anchors.centerIn: parent
                    text: modelData
                    color: Theme.text
                    font.pixelSize: Theme.smallFontSize
                }
                MouseArea {
                    anchors.centerIn: parent
                    width: parent.width
                    height: Math.max(parent.height, Theme.touchTarget)
                    enabled: control.model.acceptsTouches
                    onClicked: control.model.selectByUser(index)
                }
            }
        }
    }
}
