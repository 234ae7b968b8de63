import QtQuick
import Otthon.Ui
import Otthon.Pages

// The outdoor page: header, temperature and pressure, the gate and alarm buttons side by side with their
// names and states in words, the camera button under them, the temperature's day at the foot; the spinner
// over the buttons, the OK prompt below them all.
Item {
    id: page
    required property KulsoScreen screen

    UiPageHeader {
        width: parent.width
        title: page.screen.KulsoHead.text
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
            pageScreen: page.screen; chart: "outdoor"
            model: page.screen.KulsoTmpLabel; font.pixelSize: Theme.readingFontSize
            accessibleName: qsTr("Külső hőmérséklet")
        }
        UiLabel {
            model: page.screen.KulsoHumLabel; font.pixelSize: Theme.titleFontSize
            accessibleName: qsTr("Páratartalom")
        }
        ReadingLabel {
            pageScreen: page.screen; chart: "pressure"
            model: page.screen.KulsoLegnyomas; font.pixelSize: Theme.titleFontSize
            accessibleName: qsTr("Légnyomás")
        }
    }

    Row {
        id: commands
        anchors { top: readings.bottom; topMargin: 36; horizontalCenter: parent.horizontalCenter }
        spacing: 40
        DeviceButton { button: page.screen.Kapu1; size: 150; name: qsTr("Kapu") }
        DeviceButton { button: page.screen.Riaszto; size: 150; name: qsTr("Riasztó") }
    }
    UiButton {
        id: camera
        model: page.screen.Kamera
        anchors { top: commands.bottom; topMargin: 24; horizontalCenter: parent.horizontalCenter }
        width: 104; height: 104
        accessibleName: qsTr("Kamerák")
    }

    // The foot of the page: the outdoor temperature's day.
    DayPanel {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.spacing }
        anchors.top: camera.bottom
        anchors.topMargin: Theme.spacing
        pageScreen: page.screen; chart: "outdoor"
        title: qsTr("Külső hőmérséklet")
    }

    UiSpinner {
        model: page.screen.holdSpinner
        anchors { horizontalCenter: commands.horizontalCenter; top: commands.top; topMargin: 43 }
        width: 64; height: 64
    }
    OkPrompt {
        model: page.screen.holdPrompt
        anchors { horizontalCenter: parent.horizontalCenter; top: camera.bottom; topMargin: 24 }
    }
}
