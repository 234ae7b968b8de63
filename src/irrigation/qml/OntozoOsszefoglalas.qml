pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui
import Otthon.Irrigation

// The summary: minutes per zone with each zone's last run, the day's slots on a 24-hour timeline
// (overlapping ones in the alert colour), then the overlap report under its heading.
Item {
    id: page
    required property OntozoOsszefoglalasScreen screen

    Rectangle {
        id: totals
        x: Theme.spacing; y: Theme.spacing
        width: page.width - 2 * Theme.spacing
        height: zones.height + 2 * Theme.spacing
        radius: Theme.radius
        color: Theme.surfaceRaised
        opacity: 0.9
    }
    Column {
        id: zones
        x: 2 * Theme.spacing; y: 2 * Theme.spacing
        Repeater {
            model: 6
            delegate: Row {
                id: zoneTotal
                required property int index
                UiLabel { width: 110; model: page.screen.nevek[zoneTotal.index] }
                UiText {
                    width: page.width - 4 * Theme.spacing - 110 - total.width
                    height: Theme.touchTarget
                    verticalAlignment: Text.AlignVCenter
                    text: page.screen.lastWatered[zoneTotal.index]
                    color: Theme.textSecondary
                    font.pixelSize: Theme.smallFontSize
                    elide: Text.ElideRight
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                // As wide as its number and unit need: a total never loses a digit to the line's end.
                UiLabel {
                    id: total
                    width: Math.max(80, total.textWidth + Theme.spacing)
                    horizontalAlignment: Text.AlignRight
                    model: page.screen.idok[zoneTotal.index]
                }
            }
        }
    }
    Rectangle {
        id: day
        readonly property real laneHeight: 12
        readonly property real laneStart: 2 * Theme.spacing + 16
        x: Theme.spacing; y: totals.y + totals.height + Theme.spacing
        width: page.width - 2 * Theme.spacing
        height: 6 * laneHeight + 2 * Theme.spacing + 22
        radius: Theme.radius
        color: Theme.surfaceRaised
        opacity: 0.9
        Accessible.role: Accessible.Chart
        Accessible.name: qsTr("A nap öntözési rendje")
        Accessible.description: qsTr("Zónánként egy sáv; az ütköző időpontok pirosak")

        Repeater {
            model: 6
            delegate: UiText {
                id: laneNumber
                required property int index
                x: Theme.spacing; y: Theme.spacing + laneNumber.index * day.laneHeight - 3
                text: laneNumber.index + 1
                color: Theme.textSecondary
                font.pixelSize: 11
            }
        }
        Repeater {
            model: [0, 6, 12, 18, 24]
            delegate: Item {
                id: hourMark
                required property int modelData
                x: day.laneStart + hourMark.modelData / 24 * (day.width - day.laneStart - Theme.spacing)
                y: Theme.spacing
                Rectangle { width: 1; height: 6 * day.laneHeight; color: Theme.separator }
                UiText {
                    x: hourMark.modelData === 0 ? 0 : hourMark.modelData === 24 ? -width : -width / 2
                    y: 6 * day.laneHeight + 2
                    text: (hourMark.modelData < 10 ? "0" : "") + hourMark.modelData + ":00"
                    color: Theme.textSecondary
                    font.pixelSize: 11
                }
            }
        }
        Repeater {
            model: page.screen.timeline
            delegate: Rectangle {
                id: slot
                required property var modelData
                readonly property real span: day.width - day.laneStart - Theme.spacing
                x: day.laneStart + slot.modelData.from * slot.span
                y: Theme.spacing + slot.modelData.lane * day.laneHeight + 1
                width: Math.max(3, (slot.modelData.to - slot.modelData.from) * slot.span)
                height: day.laneHeight - 2
                radius: 2
                color: slot.modelData.conflict ? Theme.danger : Theme.accent
            }
        }
    }
    Rectangle {
        id: report
        x: Theme.spacing; y: day.y + day.height + Theme.spacing
        width: page.width - 2 * Theme.spacing
        height: page.height - y - Theme.spacing * 4
        radius: Theme.radius
        color: Theme.surfaceRaised
        opacity: 0.9
    }
    UiLabel {
        id: heading
        x: report.x + Theme.spacing; y: report.y + Theme.spacing / 2
        width: report.width - 2 * Theme.spacing
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.smallFontSize
        model: page.screen.Utkozesduma
    }
    Flickable {
        x: heading.x; y: heading.y + heading.height
        width: heading.width
        height: report.y + report.height - y - Theme.spacing
        contentHeight: conflicts.implicitHeight
        clip: true
        UiLabel {
            id: conflicts
            width: parent.width
            height: implicitHeight
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignTop
            model: page.screen.Ontozoutkozes
        }
    }
}
