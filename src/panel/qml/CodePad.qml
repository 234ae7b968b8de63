pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui
import Otthon.Panel

// The code pad: what the code is for, the digits typed as dots (never the digits), the outcome in words,
// the keys large enough for a finger (1 to 9, delete, 0, enter) and "Mégse". The keyboard's digits,
// Backspace, Enter and Esc do the same.
FocusScope {
    id: page
    required property CodePadScreen screen
    focus: true
    Component.onCompleted: forceActiveFocus()

    Keys.onPressed: (event) => {
        if (event.text.length === 1 && event.text >= "0" && event.text <= "9")
            page.screen.type(event.text)
        else if (event.key === Qt.Key_Backspace)
            page.screen.erase()
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter)
            page.screen.enter()
        else if (event.key === Qt.Key_Escape)
            page.screen.cancel()
        else
            return
        event.accepted = true
    }

    Rectangle { anchors.fill: parent; color: Theme.background }

    Column {
        id: top
        anchors { top: parent.top; topMargin: 2 * Theme.spacing; left: parent.left; right: parent.right; margins: 2 * Theme.spacing }
        spacing: Theme.spacing
        UiText {
            width: parent.width
            text: page.screen.title
            color: Theme.text
            font.pixelSize: Theme.titleFontSize
            font.bold: true
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        // The digits typed, as dots: how many, never which.
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 28
            spacing: 14
            Accessible.role: Accessible.StaticText
            Accessible.name: qsTr("Beírt számjegyek: %1").arg(page.screen.typed)
            Repeater {
                model: 8
                delegate: Rectangle {
                    id: dot
                    required property int index
                    width: 18; height: 18; radius: 9
                    anchors.verticalCenter: parent.verticalCenter
                    visible: dot.index < Math.max(4, page.screen.typed)
                    color: dot.index < page.screen.typed ? Theme.text : "transparent"
                    border.color: Theme.textSecondary
                    border.width: 2
                }
            }
        }
        UiText {
            width: parent.width
            height: Math.max(implicitHeight, 2 * Theme.fontSize + 8)
            text: page.screen.message
            color: page.screen.messageIsBad ? Theme.dangerText : Theme.textSecondary
            font.pixelSize: Theme.fontSize
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
            Accessible.ignored: text === ""
        }
    }

    Grid {
        id: keys
        readonly property real key: Math.min(96, (page.width - 4 * Theme.spacing - 2 * 12) / 3)
        anchors { top: top.bottom; topMargin: Theme.spacing; horizontalCenter: parent.horizontalCenter }
        columns: 3
        spacing: 12
        Repeater {
            model: page.screen.digits
            delegate: UiButton {
                required property ButtonModel modelData
                required property int index
                // The tenth (0) goes between delete and enter, as on a phone's pad.
                visible: index < 9
                model: modelData
                width: keys.key; height: keys.key * 0.72
                font.pixelSize: Theme.largeFontSize
            }
        }
        UiButton { model: page.screen.Torles; width: keys.key; height: keys.key * 0.72 }
        UiButton {
            model: page.screen.digits[9]
            width: keys.key; height: keys.key * 0.72
            font.pixelSize: Theme.largeFontSize
        }
        UiButton { model: page.screen.Belepes; width: keys.key; height: keys.key * 0.72 }
    }
    UiButton {
        model: page.screen.Megse
        anchors { top: keys.bottom; topMargin: 2 * Theme.spacing; horizontalCenter: parent.horizontalCenter }
        width: 3 * keys.key + 24
        height: 52
    }
}
