import QtQuick
import QtQuick.Controls
import Otthon.Ui

// Over the picture while the stream shows none: a spinner while connecting and a short status line,
// light on a dark plate so that both read against any picture.
Column {
    id: status
    property SpinnerModel spinner: null
    property LabelModel label: null // a tap on it tries again
    property ButtonModel settings: null // shown while no password is set
    property real maxWidth: 360
    property bool compact: false // a tile of the grid: smaller spinner and text
    spacing: Theme.spacing

    BusyIndicator {
        anchors.horizontalCenter: parent.horizontalCenter
        width: status.compact ? 36 : 56
        height: width
        // Only where it can be seen (a tile's spinner turns on behind the single picture too): a running
        // indicator has the window drawn at the display's rate, even where nothing of it shows.
        running: status.visible && status.spinner ? status.spinner.animating : false
        visible: running
        palette.dark: Theme.text
        Accessible.ignored: true // the status line says it in words
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: status.label ? !status.label.hidden : false
        width: line.contentWidth + (status.compact ? 8 : 2 * Theme.spacing)
        height: line.height + (status.compact ? 4 : Theme.spacing)
        radius: Theme.radius
        color: Theme.plate
        UiText {
            id: line
            anchors.centerIn: parent
            // As wide as its longest line, wrapped at the widest the picture allows; the plate fits it.
            width: Math.min(implicitWidth, status.maxWidth - (status.compact ? 8 : 2 * Theme.spacing))
            text: status.label ? status.label.text : ""
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.text
            font.pixelSize: status.compact ? Theme.smallFontSize : Theme.fontSize
        }
        UiTouchArea { view: status.label }
    }
    UiButton {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 200
        height: Theme.touchTarget
        visible: status.settings ? !status.settings.hidden : false
        model: status.settings
    }
}
