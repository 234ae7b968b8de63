import QtQuick
import Otthon.Ui

// The connection line of a page: since when the controller is silent, and that the readings are old;
// before anything is set up, that nothing is, with the button that opens the settings screen.
Row {
    id: line
    property LabelModel model: null // the line
    property ButtonModel settings: null // shown while nothing is set up
    spacing: Theme.spacing
    visible: (line.model !== null && !line.model.hidden) || (line.settings !== null && !line.settings.hidden)

    UiLabel {
        model: line.model
        width: Math.min(implicitWidth + 2 * Theme.spacing,
                        line.parent.width - 128 - (button.visible ? button.width + line.spacing : 0))
        height: 36
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.smallFontSize
    }
    UiButton {
        id: button
        model: line.settings
        height: 36
        font.pixelSize: Theme.smallFontSize
    }
}
