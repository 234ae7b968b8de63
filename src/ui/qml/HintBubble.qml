import QtQuick

// A short line of advice under a control (or over it, near the window's foot), gone by itself.
Rectangle {
    id: hint
    property alias text: label.text

    visible: hint.text !== ""
    width: label.implicitWidth + 2 * Theme.spacing
    height: label.implicitHeight + Theme.spacing
    radius: height / 2
    color: Theme.surfaceRaised
    border.color: Theme.focus

    onVisibleChanged: if (visible) place()
    function place() {
        const host = hint.parent
        const win = host.Window.window
        const at = host.mapToItem(null, 0, 0)
        const winWidth = win ? win.width : host.width
        const winHeight = win ? win.height : at.y + host.height + hint.height
        const left = at.x + (host.width - hint.width) / 2
        const clamped = Math.max(Theme.spacing, Math.min(winWidth - hint.width - Theme.spacing, left))
        hint.x = clamped - at.x
        const below = at.y + host.height + 8 + hint.height <= winHeight - 40
        hint.y = below ? host.height + 8 : -hint.height - 8
    }

    UiText {
        id: label
        anchors.centerIn: parent
        color: Theme.text
        font.pixelSize: Theme.smallFontSize + 1
        font.bold: true
    }
}
