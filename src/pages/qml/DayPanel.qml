import QtQuick
import Otthon.History
import Otthon.Ui
import Otthon.Pages

// A reading's last 24 hours across the foot of a page: the mean line in its min-max band, the day's lowest
// and highest in words; a tap opens the reading's chart (as a tap on the reading does).
Rectangle {
    id: panel
    property CommandPageScreen pageScreen: null // the page's screen, which opens the chart
    property string chart: "" // the reading's name in the history
    property string title: ""

    // Without a history there is no day to draw: no empty card.
    visible: day.available
    radius: Theme.radius
    color: area.pressed ? Qt.lighter(Theme.surface, 1.6) : Theme.surfaceOverPicture
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("%1, az elmúlt 24 óra").arg(panel.title)
    Accessible.description: day.rangeText
    Accessible.onPressAction: panel.pageScreen.openChart(panel.chart)

    Sparkline {
        id: day
        reading: panel.chart
    }
    UiText {
        id: caption
        x: Theme.spacing; y: 6
        width: parent.width - 2 * Theme.spacing
        text: panel.Accessible.name
        color: Theme.textSecondary
        font.pixelSize: Theme.smallFontSize
        elide: Text.ElideRight
    }
    BandAndLine {
        id: plot
        anchors { left: parent.left; right: parent.right; margins: Theme.spacing }
        y: caption.y + caption.height + 6
        height: range.y - y - 6
        bands: plot.scaled(day.bands)
        lines: plot.scaled(day.lines)
    }
    UiText {
        id: range
        x: Theme.spacing
        y: parent.height - height - 6
        width: parent.width - 2 * Theme.spacing
        text: day.rangeText
        color: Theme.text
        font.pixelSize: Theme.smallFontSize
        wrapMode: Text.WordWrap
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onClicked: panel.pageScreen.openChart(panel.chart)
    }
}
