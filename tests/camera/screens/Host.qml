import QtQuick
import Otthon.Ui

// The program's window in small: one screen, and the screens presented over it.
Item {
    id: host
    property ScreenModel screen: null
    UiScreen {
        anchors.fill: parent
        screen: host.screen
    }
    UiPresentationLayer {
        anchors.fill: parent
    }
}
