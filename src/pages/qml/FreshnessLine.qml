import QtQuick
import "qrc:/ui/qml"

// The connection line of a page: since when the controller is silent, and that the readings are old.
UiLabel {
    width: Math.min(implicitWidth + 2 * Theme.spacing, parent.width - 128)
    height: 36
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: Theme.smallFontSize
}
