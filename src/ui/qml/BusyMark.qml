import QtQuick

// The spinner's drawing: a light arc turning on a dark disc, readable on any picture.
Item {
    id: mark
    property bool running: false
    visible: mark.running

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.background
        opacity: 0.85
        border.color: Theme.separator
    }
    Canvas {
        id: arc
        anchors.fill: parent
        anchors.margins: parent.width * 0.18
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            ctx.lineWidth = Math.max(3, width / 8)
            ctx.lineCap = "round"
            ctx.strokeStyle = Theme.text
            ctx.beginPath()
            ctx.arc(width / 2, height / 2, (width - ctx.lineWidth) / 2, 0, 1.5 * Math.PI, false)
            ctx.stroke()
        }
        RotationAnimator on rotation {
            from: 0; to: 360
            duration: 900
            loops: Animation.Infinite
            // Only while it can be seen: a turning mark inside a hidden screen or tile would have the
            // window drawn at the display's rate for nothing.
            running: arc.visible
        }
    }
}
