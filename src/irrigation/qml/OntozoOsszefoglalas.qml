import QtQuick
import "qrc:/ui/qml"

// The summary: minutes per zone, then the overlap report under its heading.
Item {
    id: page
    property var screen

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
                required property int index
                UiLabel { width: 240; model: page.screen.nevek[index] }
                UiLabel {
                    width: page.width - 4 * Theme.spacing - 240
                    horizontalAlignment: Text.AlignRight
                    model: page.screen.idok[index]
                }
            }
        }
    }
    Rectangle {
        id: report
        x: Theme.spacing; y: totals.y + totals.height + Theme.spacing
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
