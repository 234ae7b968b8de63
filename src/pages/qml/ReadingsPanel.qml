import QtQuick
import Otthon.Ui

// A column of readings on a dark panel, so they stay readable over the page's picture.
Rectangle {
    default property alias readings: column.data

    width: column.width + 2 * Theme.spacing
    height: column.height + Theme.spacing
    radius: Theme.radius
    color: "#cc1b1e23"

    Column {
        id: column
        anchors.centerIn: parent
    }
}
