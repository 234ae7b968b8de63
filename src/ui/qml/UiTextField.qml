import QtQuick
import QtQuick.Controls

// A text field model: its text both ways (typing writes the model), its placeholder, dots for a
// secret. Tall enough for a finger; the on-screen keyboard comes up for it on a touch panel.
TextField {
    id: field
    property var model: null

    text: field.model ? field.model.text : ""
    onTextEdited: if (field.model) field.model.text = field.text
    placeholderText: field.model ? field.model.placeholder : ""
    echoMode: field.model && field.model.secureTextEntry ? TextInput.Password : TextInput.Normal
    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                      | (field.model && field.model.secureTextEntry ? Qt.ImhSensitiveData | Qt.ImhHiddenText : 0)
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
    background: Rectangle {
        radius: Theme.radius
        color: Theme.surface
        border.width: field.activeFocus ? 2 : 1
        border.color: field.activeFocus ? Theme.accent : Theme.separator
    }
}
