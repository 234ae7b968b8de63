import QtQuick
import Otthon.Ui

// Hosts a navigation stack: its top screen, with a back bar above pushed screens.
Item {
    id: host
    property NavigationStackModel stack: null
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
            text: "\u2039 " + qsTr("Vissza")
            color: Theme.accent
            font.pixelSize: Theme.fontSize
        }
        MouseArea {
            id: back
            width: 120
            height: parent.height
            activeFocusOnTab: host.pushed
            onClicked: host.stack.pop()
            Keys.onReleased: (event) => {
                if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
                        || event.key === Qt.Key_Escape || event.key === Qt.Key_Back)
                    host.stack.pop()
            }
            Accessible.role: Accessible.Button
            Accessible.name: qsTr("Vissza")
            Accessible.onPressAction: host.stack.pop()
            FocusRing {
                inset: 2
                visible: back.activeFocus
            }
        }
    }
    UiScreen {
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        screen: host.stack ? host.stack.topScreen : null
    }
}
