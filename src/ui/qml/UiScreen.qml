pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui

// Hosts one screen (a ui::Screen): its background, its layout file (given the screen as
// `screen`), and its child screens; tells the screen whether it is in the window.
Item {
    id: host
    property ScreenModel screen: null

    readonly property bool hasLayout: host.layoutOf(host.screen) !== ""
    readonly property bool shown: host.screen !== null && host.visible && host.Window.window !== null
                                  && (!host.hasLayout || layout.status === Loader.Ready)

    Rectangle {
        anchors.fill: parent
        color: host.screen ? host.screen.backgroundColor : "transparent"
    }
    Image {
        anchors.fill: parent
        source: host.screen ? host.screen.backgroundSource : ""
        fillMode: host.screen && host.screen.backgroundTiled ? Image.Tile : Image.Stretch
        horizontalAlignment: Image.AlignLeft
        verticalAlignment: Image.AlignTop
    }
    // Both loaders pass the keyboard's focus on (each is a focus scope): the arrow keys reach the pages
    // from the start; a child screen (the pager) takes it before the screen's own layout.
    Loader {
        id: layout
        anchors.fill: parent
        focus: !host.screen || host.screen.childScreens.length === 0
        onStatusChanged: {
            if (status === Loader.Error && host.screen)
                host.screen.reportLayoutError("cannot draw " + host.screen.layoutUrl)
        }
    }
    Repeater {
        model: host.screen ? host.screen.childScreens : []
        delegate: Loader {
            id: child
            required property ScreenModel modelData
            anchors.fill: parent
            focus: true
            source: "UiScreen.qml"
            onLoaded: (child.item as UiScreen).screen = child.modelData
        }
    }

    function layoutOf(screen) {
        return screen ? screen.layoutUrl.toString() : ""
    }
    property ScreenModel shownScreen: null
    function show() {
        // Both the first binding and the change handler may ask; the layout loads once.
        if (host.shownScreen === host.screen)
            return
        host.shownScreen = host.screen
        layout.source = ""
        // Read here, not through hasLayout: its binding may not have followed the screen yet.
        const url = host.layoutOf(host.screen)
        if (url !== "")
            layout.setSource(url, { "screen": host.screen })
    }
    onScreenChanged: {
        show()
        report()
    }
    Component.onCompleted: {
        show()
        report()
    }

    property ScreenModel reported: null
    function report() {
        if (host.reported && host.reported !== host.screen)
            host.reported.inWindow = false
        host.reported = host.screen
        if (host.screen)
            host.screen.inWindow = host.shown
    }
    onShownChanged: report()
    Component.onDestruction: if (host.reported) host.reported.inWindow = false
}
