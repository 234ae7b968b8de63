pragma ComponentBehavior: Bound
import QtQuick

// A segmented control model: a tap on a segment selects it and fires the action. From the
// keyboard, Space or Enter moves to the next segment, the arrows to either side.
UiView {
    id: segmented
    implicitWidth: 200
    implicitHeight: 32
    control: true
    busyBeside: true
    round: false
    faded: !(segmented.model && segmented.model.enabled)
    ownKeyAction: true
    onKeyActivated: if (segmented.model) segmented.model.stepByUser(1, true)
    stateText: segmented.model && segmented.model.selectedIndex >= 0
               ? segmented.model.titles[segmented.model.selectedIndex] : ""
    controlRole: Accessible.Grouping
    Keys.onLeftPressed: if (segmented.model) segmented.model.stepByUser(-1, false)
    Keys.onRightPressed: if (segmented.model) segmented.model.stepByUser(1, false)

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: Theme.surface
        border.color: Theme.separator
    }
    Row {
        anchors.fill: parent
        Repeater {
            model: segmented.model ? segmented.model.titles : []
            delegate: Item {
                id: segment
                required property int index
                required property string modelData
                width: segmented.width / Math.max(1, segmented.model.titles.length)
                height: segmented.height
                Accessible.role: segmented.greyed ? Accessible.StaticText : Accessible.RadioButton
                Accessible.name: segment.modelData
                Accessible.checkable: true
                Accessible.checked: segmented.model.selectedIndex === segment.index
                Accessible.onPressAction: if (segmented.interactive) segmented.model.selectByUser(segment.index)
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2
                    radius: 6
                    color: segmented.model.selectedIndex === segment.index ? Theme.accent : "transparent"
                }
                UiText {
                    anchors.centerIn: parent
                    text: segment.modelData
                    color: Theme.text
                    font.pixelSize: Theme.smallFontSize
                }
                MouseArea {
                    anchors.centerIn: parent
                    width: parent.width
                    height: Math.max(parent.height, Theme.touchTarget)
                    enabled: segmented.model.acceptsTouches
                    onClicked: segmented.model.selectByUser(segment.index)
                }
            }
        }
    }
}
