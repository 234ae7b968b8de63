import QtQuick

// Hosts a navigation stack: its top screen, with a back bar above pushed screens.
Item {
    id: host
    property var stack: null
    readonly property bool pushed: host.stack !== null && host.stack.depth > 1

    Rectangle {
        id: bar
        width: parent.width
        height: host.pushed ? Theme.touchTarget : 0
        visible: host.pushed
        color: Theme.surface
        UiText {
            anchors.left: parent.left
            anchors.leftMargin: Theme.spacing
            anchors.verticalCenter: parent.verticalCenter
            text: "\u2039 Vissza"
            color: Theme.accent
            font.pixelSize: Theme.fontSize
        }
        MouseArea {
            width: 120
            height: parent.height
            onClicked: host.stack.pop()
        }
    }
    UiScreen {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        screen: host.stack ? host.stack.topScreen : null
    }
}
