import QtQuick

// A label model: its text, greyed while disabled.
UiView {
    id: label
    property alias font: text.font
    property alias horizontalAlignment: text.horizontalAlignment
    property alias verticalAlignment: text.verticalAlignment
    property alias wrapMode: text.wrapMode

    implicitWidth: text.implicitWidth
    implicitHeight: Math.max(text.implicitHeight, Theme.touchTarget)

    UiText {
        id: text
        anchors.fill: parent
        text: label.model ? label.model.text : ""
        color: !label.model || !label.model.enabled ? Theme.textDisabled
               : label.model.hasTextColor ? label.model.textColor : Theme.text
        font.pixelSize: Theme.fontSize
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
