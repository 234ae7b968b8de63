import QtQuick
import "qrc:/ui/qml"

// A reading on a page: a tap (or Space, or a screen reader's press) opens its chart.
UiLabel {
    id: reading
    property var pageScreen: null // the page's screen, which opens the chart
    property string chart: "" // the reading's name in the history

    control: true
    keyActivate: function() { reading.pageScreen.openChart(reading.chart) }
    Accessible.role: Accessible.Button
    Accessible.description: qsTr("Koppintson a grafikonjáért")
    Accessible.onPressAction: reading.pageScreen.openChart(reading.chart)

    MouseArea {
        anchors.fill: parent
        onClicked: reading.pageScreen.openChart(reading.chart)
    }
}
