import QtQuick
import QtQuick.Window
import Otthon.Alerts
import Otthon.History
import Otthon.Panel
import Otthon.Shell
import Otthon.Ui

// The one window. The portrait layout, 414 points wide, keeps its proportions: it scales to the
// window's height (a tablet or a wall panel), never wider than the window, centred on the dark
// background; a landscape window wide enough for two such columns shows two pages side by side. In it
// the main screen, screens presented over it (the full camera view over the whole window), and the
// alert over everything.
Window {
    id: window
    required property RootScreen rootScreen
    // Full screen at start (kiosk), with the on-screen keyboard in the texts' language.
    property bool kiosk: false
    property string keyboardLocale: "hu_HU"
    // The history recorder (none: the program keeps no history); its trouble is said over the pages.
    property HistoryRecorder history: null
    // How the panel rests (none: it never does).
    property PanelModel panel: null
    readonly property bool resting: window.panel !== null && window.panel.resting
    // The alerts going on (none: the program keeps none).
    property AlertBoard alerts: null
    // Woken, the keys turn the pages again.
    onRestingChanged: if (!window.resting) main.forceActiveFocus()

    // The layout's own size: the portrait window it was drawn for.
    readonly property real designWidth: Theme.columnWidth
    readonly property real designHeight: 736

    width: designWidth
    height: designHeight
    minimumWidth: 320
    minimumHeight: 480
    visible: true
    visibility: kiosk ? Window.FullScreen : Window.AutomaticVisibility
    color: Theme.background
    title: "Otthon"

    // What the on-screen keyboard leaves of the window: the screens shrink to it, so that nothing they
    // show goes under the keyboard.
    Item {
        id: area
        anchors { top: parent.top; left: parent.left; right: parent.right }
        // The keyboard shows while it is active.
        readonly property Item panel: keyboard.item as Item
        height: window.height - (area.panel && area.panel.visible ? area.panel.height : 0)
    }
    // The whole window at the layout's scale; the portrait column ("stage") in its middle.
    Item {
        id: scene
        readonly property real fit: Math.min(window.height / window.designHeight, window.width / window.designWidth)
        width: window.width / fit
        height: area.height / fit
        anchors.centerIn: area
        scale: fit

        // Everything awake: the pages, what is presented over them and the alert. The resting panel takes it
        // out of the window, so that the pages' changes underneath draw nothing (a hidden item would still
        // make the window draw a frame for each change).
        Item {
            id: awake
            parent: window.resting ? null : scene
            width: scene.width
            height: scene.height

            Item {
                id: stage
                objectName: "stage"
                // One column, or two where the window has room for them.
                width: window.designWidth * (scene.width >= 2 * window.designWidth ? 2 : 1)
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter
                clip: true
                // A presented screen covers the column: what lies below is neither drawn nor read out.
                visible: Presenter.screens.length === 0

                // A focus scope, so that focusing it hands the keyboard back to the page.
                FocusScope {
                    id: main
                    anchors.fill: parent
                    focus: true
                    UiScreen {
                        anchors.fill: parent
                        screen: window.rootScreen
                    }
                }
                // The history's trouble (a full disk, a file it cannot write), over the foot of every page.
                Rectangle {
                    readonly property string said: window.history ? window.history.stateText : ""
                    visible: said !== ""
                    anchors { bottom: parent.bottom; bottomMargin: 36 + (banners.height > 0 ? banners.height + 6 : 0)
                              horizontalCenter: parent.horizontalCenter }
                    width: Math.min(parent.width - 2 * Theme.spacing, notice.implicitWidth + 2 * Theme.spacing)
                    height: notice.implicitHeight + Theme.spacing
                    radius: Theme.radius
                    color: Theme.surfaceRaised
                    border.color: Theme.danger
                    UiText {
                        id: notice
                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.spacing
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: parent.said
                        color: Theme.text
                        font.pixelSize: Theme.smallFontSize
                        Accessible.role: Accessible.AlertMessage
                        Accessible.name: text
                    }
                }
                // Back from a presented screen, the keys turn the pages again.
                Connections {
                    target: Presenter
                    function onChanged() {
                        if (Presenter.screens.length === 0)
                            main.forceActiveFocus()
                    }
                }
            }
            // Screens presented over the pages end above the alerts' banners, so that none of their controls
            // (the settings screen's buttons) goes under one.
            UiPresentationLayer {
                anchors { top: parent.top; left: parent.left; right: parent.right; bottom: parent.bottom
                          bottomMargin: banners.height > 0 ? banners.height + 36 + 6 : 0 }
                columnWidth: window.designWidth
            }
            UiAlert {
                width: window.designWidth
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
        RestView {
            objectName: "restScreen"
            anchors.fill: parent
            visible: window.resting
            model: window.panel ? window.panel.restScreen : null
            // The banners take the foot of the screen: the resting group moves above them.
            reserved: banners.height > 0 ? banners.height + 36 : 0
        }
        // The alerts over everything, at the foot of the column above the page dots (the pages' headers and
        // controls stay clear); over the rest screen too.
        AlertBanners {
            id: banners
            objectName: "alertBanners"
            // Above the pages even after a rest, when they come back as the scene's last child.
            z: 1
            board: window.alerts
            width: Math.min(scene.width, window.designWidth) - 2 * Theme.spacing
            anchors { bottom: parent.bottom; bottomMargin: 36; horizontalCenter: parent.horizontalCenter }
        }
    }
    DimCover {
        objectName: "dimCover"
        anchors.fill: parent
        opacity: window.panel ? window.panel.cover : 0
    }

    // The on-screen keyboard of a touch panel, under whichever field has the focus. Nothing here names its
    // type: that would load the keyboard's modules with every window, kiosk or not.
    Loader {
        id: keyboard
        active: window.kiosk
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        source: "Keyboard.qml"
        Binding {
            target: keyboard.item
            property: "locale"
            value: window.keyboardLocale
            when: keyboard.item !== null
        }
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
