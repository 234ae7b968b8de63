import QtQuick
import QtQuick.Window
import "qrc:/ui/qml"

// The one window: portrait, 414 points wide; the main screen, screens presented over it, and
// the alert over everything.
Window {
    id: window
    required property var rootScreen

    width: 414
    height: 736
    minimumWidth: 414
    maximumWidth: 414
    minimumHeight: 600
    visible: true
    color: Theme.background
    title: "Otthon"

    UiScreen {
        anchors.fill: parent
        screen: window.rootScreen
    }
    UiPresentationLayer {
        anchors.fill: parent
    }
    UiAlert {
        anchors.fill: parent
    }
}
