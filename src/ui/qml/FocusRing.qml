import QtQuick

// The keyboard focus mark: an amber ring inside a dark one, so that one of them stands out on any
// background, the darkest panel and a lit lamp's yellow alike. It fills its parent; `inset` moves it in
// (negative: out).
Item {
    id: ring
    property real inset: 0
    property real radius: Theme.radius
    anchors.fill: parent
    anchors.margins: ring.inset
    Rectangle {
        anchors.fill: parent
        anchors.margins: -2
        radius: ring.radius + 2
        color: "transparent"
        border.color: Theme.focusOutline
        border.width: 2
    }
    Rectangle {
        anchors.fill: parent
        radius: ring.radius
        color: "transparent"
        border.color: Theme.focus
        border.width: 3
    }
}
