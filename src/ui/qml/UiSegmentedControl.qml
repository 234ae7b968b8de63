import QtQuick

// A segmented control model: a tap on a segment selects it and fires the action.
UiView {
    id: control
    implicitWidth: 200
    implicitHeight: 32
    opacity: control.model && control.model.enabled ? 1 : Theme.disabledOpacity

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
                required property int index
                required property string modelData
                width: control.width / Math.max(1, control.model.titles.length)
                height: control.height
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
