pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui
import Otthon.Alerts

// The alert log: a title bar with the close button, then every alert of the year, newest first, each
// with its mark's colour, what it was and when it began, was acknowledged and ended; or why there is none.
Item {
    id: page
    required property AlertLogScreen screen

    Rectangle {
        id: bar
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: 64
        color: Theme.surface
        UiText {
            anchors { left: parent.left; leftMargin: Theme.spacing * 2; right: close.left; verticalCenter: parent.verticalCenter }
            text: qsTr("Figyelmeztetések naplója")
            color: Theme.text
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            // Smaller rather than cut where the title is long (the English one).
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.fontSize
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        UiButton {
            id: close
            model: page.screen.Bezaras
            anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        }
    }
    UiText {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; margins: Theme.spacing * 2 }
        visible: page.screen.emptyText !== ""
        text: page.screen.emptyText
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    ListView {
        id: list
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; topMargin: Theme.spacing }
        clip: true
        spacing: 6
        model: page.screen.rows
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Figyelmeztetések naplója")
        delegate: Rectangle {
            id: row
            required property var modelData
            x: Theme.spacing
            width: list.width - 2 * Theme.spacing
            height: lines.implicitHeight + Theme.spacing
            radius: Theme.radius
            color: Theme.surface
            Accessible.role: Accessible.ListItem
            Accessible.name: row.modelData.title + ". " + row.modelData.times
            Rectangle {
                id: mark
                x: 0; y: 0
                width: 6; height: parent.height
                radius: 3
                color: row.modelData.severity === 2 ? Theme.danger : row.modelData.severity === 1 ? Theme.warning : Theme.accent
            }
            Column {
                id: lines
                anchors { left: mark.right; leftMargin: Theme.spacing; right: parent.right; rightMargin: Theme.spacing
                          verticalCenter: parent.verticalCenter }
                UiText {
                    width: parent.width
                    text: row.modelData.title
                    color: Theme.text
                    font.pixelSize: Theme.fontSize
                    font.bold: row.modelData.open
                    wrapMode: Text.WordWrap
                }
                UiText {
                    width: parent.width
                    text: row.modelData.times
                    color: Theme.textSecondary
                    font.pixelSize: Theme.smallFontSize
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
