import QtQuick
import Otthon.History
import Otthon.Ui
import Otthon.Pages

// A reading on a page, with its last 24 hours as a small line beside it: a tap (or Space, or a screen
// reader's press) opens its chart.
UiLabel {
    id: label
    property CommandPageScreen pageScreen: null // the page's screen, which opens the chart
    property string chart: "" // the reading's name in the history

    property real sparkWidth: 48
    implicitWidth: textWidth + sparkWidth + Theme.spacing
    control: true
    ownKeyAction: true
    onKeyActivated: label.pageScreen.openChart(label.chart)
    Accessible.role: Accessible.Button
    Accessible.description: qsTr("Koppintson a grafikonjáért")
    Accessible.onPressAction: label.pageScreen.openChart(label.chart)

    MouseArea {
        anchors.fill: parent
        onClicked: label.pageScreen.openChart(label.chart)
    }
    Sparkline {
        id: day
        reading: label.chart
    }
    BandAndLine {
        id: spark
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: label.sparkWidth
        height: Math.min(28, label.height - 8)
        lines: spark.scaled(day.lines) // the line alone: a band would blur so small a drawing
    }
}
