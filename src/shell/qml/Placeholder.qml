import QtQuick
import "qrc:/ui/qml"

// A page that is not built yet: its identifier, large, on the theme's background.
Item {
    property var screen: null

    Rectangle {
        anchors.fill: parent
        color: Theme.surface
    }
    UiLabel {
        anchors.centerIn: parent
        model: screen ? screen.Name : null
        font.pixelSize: Theme.largeFontSize
        horizontalAlignment: Text.AlignHCenter
    }
}
