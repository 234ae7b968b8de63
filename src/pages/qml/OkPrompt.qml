import QtQuick
import Otthon.Ui

// The prompt shown while a recognised long press is held.
UiLabel {
    width: 160
    height: 64
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: Theme.largeFontSize
    font.bold: true
    z: 1
    Accessible.role: Accessible.Alert
}
