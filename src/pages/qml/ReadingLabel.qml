import QtQuick
import Otthon.History
import Otthon.Ui
import Otthon.Pages

// A reading on a page, with its last 24 hours as a small line beside it: a tap (or Space, or a screen
// reader's press) opens its chart. Without a history it is the reading alone, and takes no touch.
UiLabel {
    id: label
    property CommandPageScreen pageScreen: null // the page's screen, which opens the chart
    property string chart: "" // the reading's name in the history

    readonly property bool charted: day.available
    property real sparkWidth: label.charted ? 48 : 0
    implicitWidth: textWidth + (label.charted ? sparkWidth + 2 * Theme.spacing : 0)
    control: label.charted
    ownKeyAction: true
    onKeyActivated: label.pageScreen.openChart(label.chart)
    Accessible.role: label.charted ? Accessible.Button : Accessible.StaticText
    Accessible.description: label.charted ? qsTr("Koppintson a grafikonjáért") : ""
    Accessible.onPressAction: if (label.charted) label.pageScreen.openChart(label.chart)

    MouseArea {
        anchors.fill: parent
        enabled: label.charted
        onClicked: label.pageScreen.openChart(label.chart)
    }
    Sparkline {
        id: day
        reading: label.chart
    }
    BandAndLine {
        id: spark
        visible: label.charted
        anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        width: label.sparkWidth
        height: Math.min(28, label.height - 8)
        lines: spark.scaled(day.lines) // the line alone: a band would blur so small a drawing
    }
}
