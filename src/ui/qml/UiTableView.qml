import QtQuick

// A table model: one row per loaded row; in edit mode each row shows the control of its
// editing style (delete, then its confirmation button; or insert).
UiView {
    id: table
    readonly property real rowHeight: Theme.touchTarget + 8

    ListView {
        id: list
        anchors.fill: parent
        clip: true
        model: table.model ? table.model.rows : null
        property int confirming: -1
        Connections {
            target: table.model
            function onEditingChanged() { list.confirming = -1 }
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

            MouseArea {
                id: pick
                anchors.fill: parent
                enabled: table.model.acceptsTouches
                onClicked: {
                    list.confirming = -1
                    table.model.selectByUser(row.index)
                }
            }
            // Editing control: a red minus (delete) or a green plus (insert).
            Rectangle {
                id: control
                visible: row.editingStyle !== 0
                width: 26; height: 26; radius: 13
                anchors.left: parent.left
                anchors.leftMargin: Theme.spacing
                anchors.verticalCenter: parent.verticalCenter
                color: row.editingStyle === 1 ? Theme.danger : Theme.success
                UiText {
                    anchors.centerIn: parent
                    text: row.editingStyle === 1 ? "\u2212" : "+"
                    color: "white"
                    font.pixelSize: 20
                    font.bold: true
                }
                MouseArea {
                    anchors.centerIn: parent
                    width: Theme.touchTarget; height: Theme.touchTarget
                    enabled: table.model.acceptsTouches
                    onClicked: {
                        if (row.editingStyle === 1)
                            list.confirming = list.confirming === row.index ? -1 : row.index
                        else
                            table.model.commitByUser(row.index)
                    }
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
                text: row.accessory === 1 ? "\u203A" : ""
                color: Theme.textSecondary
                font.pixelSize: 28
            }
            Rectangle {
                id: confirm
                visible: list.confirming === row.index
                anchors.right: parent.right
                height: parent.height
                width: confirmText.implicitWidth + 2 * Theme.spacing
                color: Theme.danger
                UiText {
                    id: confirmText
                    anchors.centerIn: parent
                    text: confirm.visible ? table.model.deleteConfirmationTitle(row.index) : ""
                    color: "white"
                    font.pixelSize: Theme.fontSize
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: {
                        list.confirming = -1
                        table.model.commitByUser(row.index)
                    }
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
