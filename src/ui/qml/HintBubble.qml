import QtQuick

// A short line of advice about a control, drawn over the control it speaks of and above everything
// else in the window (so no neighbour covers it), wrapped to the window's width and kept inside it.
// Over the control, not beside it: the words under a control are its state, and stay readable.
Rectangle {
    id: hint
    property alias text: label.text
    // The control the advice is about.
    required property Item host
    readonly property Item windowContent: host.Window.window ? host.Window.window.contentItem : null

    parent: hint.windowContent ? hint.windowContent : hint.host
    z: 1000
    visible: hint.text !== "" && hint.host.visible
    width: Math.min(label.implicitWidth, hint.room) + 2 * Theme.spacing
    height: label.height + Theme.spacing
    radius: Math.min(height / 2, Theme.radius)
    color: Theme.surfaceRaised
    border.color: Theme.focus
    readonly property real room: (hint.windowContent ? hint.windowContent.width : hint.host.width) - 4 * Theme.spacing

    onVisibleChanged: if (visible) place()
    onWidthChanged: if (visible) place()
    function place() {
        const area = hint.parent
        const at = hint.host.mapToItem(area, 0, 0)
        const left = at.x + (hint.host.width - hint.width) / 2
        hint.x = Math.max(Theme.spacing, Math.min(area.width - hint.width - Theme.spacing, left))
        const top = at.y + (hint.host.height - hint.height) / 2
        hint.y = Math.max(Theme.spacing, Math.min(area.height - hint.height - Theme.spacing, top))
    }

    UiText {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, hint.room)
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.pixelSize: Theme.smallFontSize + 1
        font.bold: true
    }
}
