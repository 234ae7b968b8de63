import QtQuick
import Otthon.Ui

// How far a hold has come: a ring round a round control, or the control's outline, filling
// over the hold time; full and green once the hold is reached, with a tick once it is sent.
Item {
    id: ring
    property HoldFeedbackModel feedback: null
    property bool round: true
    property real radius: 0
    readonly property int phase: ring.feedback ? ring.feedback.phase : HoldFeedbackModel.Idle
    property real progress: 0
    readonly property real lineWidth: 6

    visible: ring.phase !== HoldFeedbackModel.Idle

    onPhaseChanged: {
        fill.stop()
        if (ring.phase === HoldFeedbackModel.Holding) { // fill from where the press is now
            ring.progress = ring.feedback.progress()
            fill.duration = Math.max(0, (1 - ring.progress) * ring.feedback.seconds * 1000)
            fill.start()
        } else {
            ring.progress = ring.phase === HoldFeedbackModel.Idle ? 0 : 1
        }
        canvas.requestPaint()
    }
    onProgressChanged: canvas.requestPaint()
    onWidthChanged: canvas.requestPaint()
    onHeightChanged: canvas.requestPaint()

    NumberAnimation {
        id: fill
        target: ring
        property: "progress"
        to: 1
    }

    Canvas {
        id: canvas
        anchors.fill: parent
        anchors.margins: -ring.lineWidth - 2
        onPaint: {
            const ctx = getContext("2d")
            ctx.reset()
            const inset = ring.lineWidth / 2 + 1
            ctx.lineWidth = ring.lineWidth
            ctx.lineCap = "round"
            // The track, so the part still to come is visible too.
            ctx.strokeStyle = "#99000000"
            ring.outline(ctx, inset, 1)
            ctx.stroke()
            ctx.strokeStyle = ring.phase >= 2 ? Theme.success : Theme.focus
            ring.outline(ctx, inset, ring.progress)
            ctx.stroke()
        }
    }
    Rectangle {
        // The "sent" mark: at the right end inside a wide control, clear of its title; else on it.
        anchors.verticalCenter: parent.verticalCenter
        x: ring.width > 3 * ring.height ? ring.width - width - 4 : (ring.width - width) / 2
        width: 44; height: 44; radius: 22
        color: Theme.success
        visible: ring.phase === HoldFeedbackModel.Sent
        UiText {
            anchors.centerIn: parent
            text: "\u2713"
            color: "#101214" // dark on the green: white on it reads at 3.2:1 only
            font.pixelSize: 28
            font.bold: true
        }
    }

    // Adds the first share of the outline to the path, clockwise from the top centre.
    function outline(ctx, inset, share) {
        const w = canvas.width - 2 * inset, h = canvas.height - 2 * inset
        ctx.beginPath()
        if (ring.round) {
            const start = -Math.PI / 2
            ctx.arc(canvas.width / 2, canvas.height / 2, Math.min(w, h) / 2, start, start + share * 2 * Math.PI, false)
            return
        }
        const r = Math.min(ring.radius + ring.lineWidth, w / 2, h / 2)
        const x0 = inset, y0 = inset, x1 = inset + w, y1 = inset + h
        // Straight runs and quarter arcs in order; each takes its share of the whole length.
        const parts = [
            { line: [x0 + w / 2, y0, x1 - r, y0] },
            { arc: [x1 - r, y0 + r, -Math.PI / 2] },
            { line: [x1, y0 + r, x1, y1 - r] },
            { arc: [x1 - r, y1 - r, 0] },
            { line: [x1 - r, y1, x0 + r, y1] },
            { arc: [x0 + r, y1 - r, Math.PI / 2] },
            { line: [x0, y1 - r, x0, y0 + r] },
            { arc: [x0 + r, y0 + r, Math.PI] },
            { line: [x0 + r, y0, x0 + w / 2, y0] }
        ]
        const lengthOf = p => p.line ? Math.hypot(p.line[2] - p.line[0], p.line[3] - p.line[1]) : r * Math.PI / 2
        let left = share * parts.reduce((sum, p) => sum + lengthOf(p), 0)
        ctx.moveTo(x0 + w / 2, y0)
        for (const p of parts) {
            if (left <= 0)
                break
            const t = Math.min(1, left / Math.max(lengthOf(p), 0.001))
            left -= lengthOf(p)
            if (p.line)
                ctx.lineTo(p.line[0] + (p.line[2] - p.line[0]) * t, p.line[1] + (p.line[3] - p.line[1]) * t)
            else
                ctx.arc(p.arc[0], p.arc[1], r, p.arc[2], p.arc[2] + t * Math.PI / 2, false)
        }
    }
}
