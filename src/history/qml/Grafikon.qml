pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui
import Otthon.History

// A reading's chart: its name, the period choice, the plot (the min-max band, the mean line, gaps where
// nothing was recorded, now at the right edge), the axes in local time and the reading's unit, and the
// summary in words.
Item {
    id: page
    required property ChartScreen screen

    UiText {
        x: 2 * Theme.spacing; y: Theme.spacing
        width: page.width - 4 * Theme.spacing
        text: page.screen.title
        color: Theme.text
        font.pixelSize: Theme.titleFontSize
        font.bold: true
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    UiSegmentedControl {
        x: 2 * Theme.spacing; y: 56
        width: page.width - 4 * Theme.spacing; height: 40
        model: page.screen.Periods
        accessibleName: qsTr("Időszak")
    }

    Rectangle {
        id: plot
        x: 60; y: 120
        width: page.width - x - 2 * Theme.spacing
        height: 300
        color: Theme.surface
        radius: 4
        onWidthChanged: page.screen.setPlotSize(Math.round(width), Math.round(height))
        onHeightChanged: page.screen.setPlotSize(Math.round(width), Math.round(height))
        Component.onCompleted: page.screen.setPlotSize(Math.round(width), Math.round(height))
        Accessible.role: Accessible.Chart
        Accessible.name: page.screen.title
        Accessible.description: page.screen.summary

        Repeater {
            model: page.screen.valueLabels
            delegate: Item {
                id: valueLine
                required property var modelData
                y: valueLine.modelData.at * plot.height
                width: plot.width
                Rectangle { width: parent.width; height: 1; color: Theme.separator }
                UiText {
                    x: -width - 8; y: -height / 2
                    text: valueLine.modelData.text
                    color: Theme.textSecondary
                    font.pixelSize: Theme.smallFontSize
                }
            }
        }
        Repeater {
            model: page.screen.timeLabels
            delegate: Item {
                id: timeLine
                required property var modelData
                x: timeLine.modelData.at * plot.width
                height: plot.height
                Rectangle { width: 1; height: parent.height; color: Theme.separator }
                UiText {
                    // Centred under its tick, but inside the plot's width at either end.
                    x: Math.max(-timeLine.x, Math.min(plot.width - timeLine.x - width, -width / 2)); y: plot.height + 6
                    text: timeLine.modelData.text
                    color: Theme.textSecondary
                    font.pixelSize: Theme.smallFontSize
                }
            }
        }
        BandAndLine {
            anchors.fill: parent
            bands: page.screen.bands
            lines: page.screen.means
        }
        // The value axis's unit, above its labels.
        UiText {
            anchors { right: parent.left; rightMargin: 8; bottom: parent.top; bottomMargin: 4 }
            text: page.screen.unit
            color: Theme.textSecondary
            font.pixelSize: Theme.smallFontSize
        }
        // A tap reads the reading nearest the finger: a mark at its time, its time and value above it.
        property var readout: ({})
        TapHandler {
            onTapped: (point) => plot.readout = page.screen.pointAt(point.position.x / plot.width)
        }
        Connections {
            target: page.screen
            function onChanged() { plot.readout = {} }
        }
        Rectangle {
            visible: plot.readout.text !== undefined
            x: (plot.readout.at || 0) * plot.width
            width: 2; height: plot.height
            color: Theme.text
        }
        Rectangle {
            visible: plot.readout.text !== undefined
            x: Math.max(0, Math.min(plot.width - width, (plot.readout.at || 0) * plot.width - width / 2))
            y: Theme.spacing
            width: readoutText.implicitWidth + 2 * Theme.spacing
            height: readoutText.implicitHeight + Theme.spacing
            radius: Theme.radius
            color: Theme.surfaceRaised
            border.color: Theme.focus
            UiText {
                id: readoutText
                anchors.centerIn: parent
                text: plot.readout.text || ""
                color: Theme.text
                font.pixelSize: Theme.smallFontSize + 1
                font.bold: true
            }
        }
        // Now: the right edge.
        Rectangle { x: plot.width - 2; width: 2; height: plot.height; color: Theme.focus }
        UiText {
            anchors { right: parent.right; bottom: parent.top; bottomMargin: 4 }
            text: qsTr("most")
            color: Theme.focus
            font.pixelSize: Theme.smallFontSize
        }
    }
    UiText {
        x: 2 * Theme.spacing; y: plot.y + plot.height + 40
        width: page.width - 4 * Theme.spacing
        wrapMode: Text.WordWrap
        text: page.screen.summary
        color: Theme.text
        font.pixelSize: Theme.fontSize
    }
}
