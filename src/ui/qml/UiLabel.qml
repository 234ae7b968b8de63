import QtQuick

// A label model: its text, greyed while disabled. Assistive technology reads what it shows
// after what it is ("Nappali hőmérséklet: 21.5 °C").
UiView {
    id: label
    property alias font: text.font
    property alias horizontalAlignment: text.horizontalAlignment
    property alias verticalAlignment: text.verticalAlignment
    property alias wrapMode: text.wrapMode
    readonly property string shown: label.model ? label.model.text : ""
    // The width the text itself takes (a label may be wider, with room for more beside the text).
    readonly property real textWidth: text.implicitWidth

    implicitWidth: text.implicitWidth
    implicitHeight: Math.max(text.implicitHeight, Theme.touchTarget)
    Accessible.name: label.spoken(label.accessibleName === "" ? label.shown
                                  : label.shown === "" ? label.accessibleName : label.accessibleName + ": " + label.shown)
    Accessible.ignored: !label.visible || label.shown === ""

    UiText {
        id: text
        anchors.fill: parent
        text: label.shown
        color: !label.model || !label.model.enabled ? Theme.textDisabled
               : label.model.hasTextColor ? label.model.textColor : Theme.text
        font.pixelSize: Theme.fontSize
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
