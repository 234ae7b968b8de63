import QtQuick
import QtQuick.Window
import "qrc:/ui/qml"

// The one window. The portrait layout, 414 points wide, keeps its proportions: it scales to the
// window's height (a tablet or a wall panel), never wider than the window, centred on the dark
// background. In it the main screen, screens presented over it (the full camera view over the whole
// window), and the alert over everything.
Window {
    id: window
    required property var rootScreen
    // Full screen at start (kiosk), with the on-screen keyboard.
    property bool kiosk: false

    // The layout's own size: the portrait window it was drawn for.
    readonly property real designWidth: 414
    readonly property real designHeight: 736

    width: designWidth
    height: designHeight
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    visibility: kiosk ? Window.FullScreen : Window.AutomaticVisibility
    color: Theme.background
    title: "Otthon"

    // The whole window at the layout's scale; the portrait column ("stage") in its middle.
    Item {
        id: scene
        readonly property real fit: Math.min(window.height / window.designHeight, window.width / window.designWidth)
        width: window.width / fit
        height: window.height / fit
        anchors.centerIn: parent
        scale: fit

        Item {
            id: stage
            objectName: "stage"
            width: window.designWidth
            height: parent.height
            anchors.horizontalCenter: parent.horizontalCenter
            clip: true

            UiScreen {
                anchors.fill: parent
                screen: window.rootScreen
            }
        }
        UiPresentationLayer {
            anchors.fill: parent
            columnWidth: window.designWidth
        }
        UiAlert {
            width: window.designWidth
            height: parent.height
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    // The on-screen keyboard of a touch panel, under whichever field has the focus.
    Loader {
        active: window.kiosk
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        source: "qrc:/shell/Keyboard.qml"
    }

    Shortcut {
        sequence: "F11"
        context: Qt.ApplicationShortcut
        onActivated: window.visibility = window.visibility === Window.FullScreen ? Window.Windowed : Window.FullScreen
    }
    Shortcut {
        sequence: "Ctrl+Q"
        context: Qt.ApplicationShortcut
        onActivated: Qt.quit()
    }
    Shortcut {
        sequence: "Esc"
        context: Qt.ApplicationShortcut
        onActivated: window.rootScreen.goBack()
    }
}
