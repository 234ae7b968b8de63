import QtQuick
import Otthon.Ui
import Otthon.Irrigation

// The schedule list: the edit-mode switch above the table, the table on the app's dark panel, and
// below it room kept for what the controller did not take (so the rows never move for it).
Item {
    id: page
    required property OntozoTableScreen screen
    readonly property real noticeHeight: 2 * Theme.touchTarget

    UiText {
        x: 2 * Theme.spacing
        y: Theme.spacing
        height: Theme.touchTarget
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Szerkesztés")
        color: Theme.text
        font.pixelSize: Theme.fontSize
    }
    UiSwitch {
        x: page.width - width - 2 * Theme.spacing
        y: Theme.spacing + (Theme.touchTarget - height) / 2
        model: page.screen.OntozoEdit
        accessibleName: qsTr("Szerkesztés")
    }
    Rectangle {
        id: panel
        x: Theme.spacing
        y: Theme.spacing * 2 + Theme.touchTarget
        width: page.width - 2 * Theme.spacing
        height: page.height - y - Theme.spacing * 4 - page.noticeHeight
        radius: Theme.radius
        color: Theme.surface
        opacity: 0.92
    }
    UiTableView {
        anchors.fill: panel
        anchors.margins: 4
        model: page.screen.OntozoTable
        accessibleName: qsTr("Időpontok")
    }
    Rectangle {
        x: panel.x
        y: panel.y + panel.height + Theme.spacing
        width: panel.width
        height: page.noticeHeight
        radius: Theme.radius
        color: Theme.surface
        visible: notice.shown.length > 0
        UiLabel {
            id: notice
            anchors.fill: parent
            anchors.margins: Theme.spacing
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            model: page.screen.NemMentve
            Accessible.role: Accessible.AlertMessage
        }
    }
}
