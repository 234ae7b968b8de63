import QtQuick
import Otthon.Ui
import Otthon.Pages

// The pool page: the water temperature, then the three device buttons in a row, each with its
// name and state, the water's day at the foot; the spinner over the buttons, the OK prompt below them.
Item {
    id: page
    required property MedenceScreen screen

    UiPageHeader {
        width: parent.width
        title: qsTr("Medence")
        settings: page.screen.Beallitas
        connection: page.screen.ConnectionImage
    }

    // Its room is kept whether it shows or not: nothing below moves when the house stops answering.
    FreshnessLine {
        id: freshness
        model: page.screen.Kapcsolat
        settings: page.screen.settingsButton
        anchors { top: parent.top; topMargin: 68; horizontalCenter: parent.horizontalCenter }
    }

    ReadingsPanel {
        id: readings
        anchors { top: parent.top; topMargin: 112; horizontalCenter: parent.horizontalCenter }
        ReadingLabel {
            pageScreen: page.screen; chart: "pool"
            model: page.screen.medencetext; font.pixelSize: Theme.readingFontSize
            accessibleName: qsTr("Víz hőmérséklet")
        }
    }

    Row {
        id: devices
        anchors { top: readings.bottom; topMargin: 96; horizontalCenter: parent.horizontalCenter }
        spacing: 16
        DeviceButton { button: page.screen.Nyakzuhany; name: qsTr("Nyakzuhany") }
        DeviceButton { button: page.screen.Lamp1; name: qsTr("Medence lámpa") }
        DeviceButton { button: page.screen.Ellenaramoltato; name: qsTr("Ellenáramoltató") }
    }

    // The foot of the page: the water's day.
    DayPanel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        height: 200
        pageScreen: page.screen; chart: "pool"
        title: qsTr("Víz hőmérséklet")
    }

    UiSpinner {
        model: page.screen.holdSpinner
        anchors.centerIn: devices
        width: 64; height: 64
    }
    OkPrompt {
        model: page.screen.holdPrompt
        anchors { horizontalCenter: parent.horizontalCenter; top: devices.bottom; topMargin: 32 }
    }
}
