import QtQuick
import Otthon.Ui
import QtQuick.Controls

// A text field model: its text both ways (typing edits the model), its placeholder, dots for a
// secret. Tall enough for a finger; the on-screen keyboard comes up for it on a touch panel.
TextField {
    id: field
    property TextFieldModel model: null

    // A secret's letters never reach this field: it holds the model's dots, and each edit goes to the
    // model, which keeps the letters.
    text: field.model ? field.model.shownText : ""
    onTextEdited: if (field.model) field.cursorPosition = field.model.edit(field.text, field.cursorPosition)
    placeholderText: field.model ? field.model.placeholder : ""
    readonly property bool secret: field.model ? field.model.secureTextEntry : false
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                      | (field.secret ? Qt.ImhSensitiveData | Qt.ImhHiddenText : 0)
    visible: field.model ? !field.model.hidden : false
    enabled: field.model ? field.model.enabled : false

    implicitHeight: Theme.touchTarget + 4
    leftPadding: Theme.spacing
    rightPadding: Theme.spacing
    color: Theme.text
    placeholderTextColor: Theme.textSecondary
    selectionColor: Theme.accent
    selectedTextColor: Theme.text
    font.pixelSize: Theme.fontSize
    // While the text is a secret, the field (its dots read out one by one) leaves the accessibility
    // tree, and a stand-in with its name, saying it is hidden, takes its place.
    Accessible.ignored: field.secret
    Item {
        anchors.fill: parent
        Accessible.ignored: !field.secret
        Accessible.role: Accessible.EditableText
        Accessible.name: field.Accessible.name
        Accessible.description: qsTr("rejtett")
        Accessible.focusable: true
        Accessible.focused: field.activeFocus
        Accessible.onPressAction: field.forceActiveFocus()
    }

    // Enter moves on to the next field below or beside this one; on the last, it is the form's action.
    onAccepted: {
        const next = field.nextField()
        if (next)
            next.forceActiveFocus(Qt.TabFocusReason)
        else if (field.model)
            field.model.submit()
    }
    // The next text field in the focus chain, if it lies after this one (the chain wraps round).
    function nextField() {
        const here = field.mapToItem(null, 0, 0)
        for (let item = field.nextItemInFocusChain(true), steps = 0; item && item !== field && steps < 200;
             item = item.nextItemInFocusChain(true), ++steps) {
            if (!(item instanceof TextField) || !item.visible || !item.enabled)
                continue
            const there = item.mapToItem(null, 0, 0)
            const after = there.y > here.y + 1 || (Math.abs(there.y - here.y) <= 1 && there.x > here.x)
            return after ? item : null
        }
        return null
    }

    // Taking the focus, it scrolls into view in the nearest scrolling area: once the on-screen keyboard
    // has come up and the screen has shrunk above it, hence the short wait.
    onActiveFocusChanged: if (activeFocus) reveal.restart()
    // And again when its scrolling area changes height under it (the keyboard, the outcome below).
    property Item scrollArea: null
    Component.onCompleted: {
        for (let area = field.parent; area; area = area.parent) {
            if (area.contentY !== undefined && area.contentItem !== undefined) {
                field.scrollArea = area
                return
            }
        }
    }
    Connections {
        target: field.scrollArea
        function onHeightChanged() { if (field.activeFocus) reveal.restart() }
    }
    Timer {
        id: reveal
        interval: 250
        onTriggered: {
            const area = field.scrollArea
            if (area) {
                const top = field.mapToItem(area.contentItem, 0, 0).y - Theme.spacing
                const bottom = top + field.height + 2 * Theme.spacing
                if (top < area.contentY)
                    area.contentY = Math.max(0, top)
                else if (bottom > area.contentY + area.height)
                    area.contentY = Math.min(bottom - area.height, Math.max(0, area.contentHeight - area.height))
            }
        }
    }

    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.accent : Theme.separator
    }
}
