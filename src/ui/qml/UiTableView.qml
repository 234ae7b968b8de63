pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui

// A table model: one row per loaded row; in edit mode each row shows the control of its
// editing style (delete, then its confirmation button; or insert). A reload keeps the scroll
// position and the row just worked on in view. From the keyboard, the arrows move the current
// row and Space or Enter acts on it as a tap would (a delete asks first, the second press deletes).
UiView {
    id: table
    readonly property real rowHeight: Theme.touchTarget + 8
    control: true
    round: false
    ownKeyAction: true
    onKeyActivated: table.model.activateByUser(list.currentIndex)
    Accessible.role: Accessible.List
    Keys.onUpPressed: list.decrementCurrentIndex()
    Keys.onDownPressed: list.incrementCurrentIndex()

    ListView {
        id: list
        anchors.fill: parent
        clip: true
        model: table.model ? table.model.rows : null
        currentIndex: -1
        keyNavigationEnabled: false
        Connections {
            target: table.model
            function onRowToShow(row) { list.positionViewAtIndex(row, ListView.Contain) }
        }

        delegate: Rectangle {
            id: row
            required property int index
            required property string text
            required property color textColor
            required property bool ownTextColor
            required property color rowColor
            required property int accessory
            required property int editingStyle
            required property bool highlights

            width: list.width
            height: table.rowHeight
            color: pick.pressed && highlights ? Theme.pressed : rowColor
            Accessible.role: Accessible.ListItem
            Accessible.name: row.text
            Accessible.onPressAction: if (table.interactive) table.model.activateByUser(row.index)

            MouseArea {
                id: pick
                anchors.fill: parent
                enabled: table.model.acceptsTouches
                // In edit mode an insert row is its control as a whole, not only its "+".
                onClicked: {
                    list.currentIndex = row.index
                    table.model.tapRowByUser(row.index)
                }
            }
            FocusRing {
                // The keyboard's current row.
                inset: 2
                radius: 0
                visible: table.activeFocus && list.currentIndex === row.index
            }
            // Editing control: a red minus (delete) or a green plus (insert).
            Rectangle {
                id: control
                visible: row.editingStyle !== TableViewModel.PlainRow
                width: 26; height: 26; radius: 13
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                color: row.editingStyle === TableViewModel.DeleteRow ? Theme.danger : Theme.success
                Accessible.role: Accessible.Button
                Accessible.name: row.editingStyle === TableViewModel.DeleteRow ? qsTr("Törlés: %1").arg(row.text) : row.text
                Accessible.ignored: !control.visible
                Accessible.onPressAction: table.model.activateByUser(row.index)
                UiText {
                    anchors.centerIn: parent
                    text: row.editingStyle === TableViewModel.DeleteRow ? "\u2212" : "+"
                    color: "white"
                    font.pixelSize: 20
                    font.bold: true
                }
                MouseArea {
                    anchors.centerIn: parent
                    width: Theme.touchTarget; height: Theme.touchTarget
                    enabled: table.model.acceptsTouches
                    onClicked: table.model.tapControlByUser(row.index)
                }
            }
            UiText {
                anchors.left: control.visible ? control.right : parent.left
                anchors.leftMargin: Theme.spacing
                anchors.right: confirm.visible ? confirm.left : disclosure.left
                anchors.verticalCenter: parent.verticalCenter
                text: row.text
                color: row.ownTextColor ? row.textColor : Theme.text
                font.pixelSize: Theme.fontSize
                elide: Text.ElideRight
            }
            UiText {
                id: disclosure
                anchors.right: parent.right
                anchors.rightMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: row.accessory === TableViewModel.DisclosureMark ? "\u203A" : ""
                color: Theme.textSecondary
                font.pixelSize: 28
            }
            Rectangle {
                id: confirm
                visible: table.model.confirmingRow === row.index
                anchors.right: parent.right
                height: parent.height
                width: confirmText.implicitWidth + 2 * Theme.spacing
                color: Theme.danger
                Accessible.role: Accessible.Button
                Accessible.name: confirmText.text
                Accessible.ignored: !confirm.visible
                Accessible.onPressAction: table.model.activateByUser(row.index)
                UiText {
                    id: confirmText
                    anchors.centerIn: parent
                    text: confirm.visible ? table.model.deleteConfirmationTitle(row.index) : ""
                    color: "white"
                    font.pixelSize: Theme.fontSize
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: table.model.commitByUser(row.index)
                }
            }
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width; height: 1
                color: Theme.separator
            }
        }
    }
}
