import QtQuick
import Otthon.Ui

// A column of readings on a dark panel, so they stay readable over the page's picture; every reading
// as wide as the widest, so their small day lines stand in one column at the right.
Rectangle {
    id: panel
    default property alias readings: column.data
    readonly property real widest: {
        let w = 0
        for (let i = 0; i < column.children.length; ++i)
            w = Math.max(w, column.children[i].implicitWidth)
        return w
    }

    width: column.width + 2 * Theme.spacing
    height: column.height + Theme.spacing
    radius: Theme.radius
    color: Theme.surfaceOverPicture

    Column {
        id: column
        anchors.centerIn: parent
        onChildrenChanged: {
            for (let i = 0; i < column.children.length; ++i)
                column.children[i].width = Qt.binding(() => panel.widest)
        }
    }
}
