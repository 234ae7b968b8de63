import QtQuick
import Otthon.Ui
import Otthon.Pages

// The indoor page: the three room temperatures, the lamp wheel and the lamp button; the OK
// prompt and the spinner over the button.
Item {
    id: page
    required property KozosScreen screen

    UiPageHeader {
        width: parent.width
        title: qsTr("Beltér")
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
            pageScreen: page.screen; chart: "livingRoom"
            model: page.screen.Nappalitext; font.pixelSize: Theme.titleFontSize
            accessibleName: qsTr("Nappali hőmérséklet")
        }
        ReadingLabel {
            pageScreen: page.screen; chart: "guestRoom"
            model: page.screen.Vendegtext; font.pixelSize: Theme.titleFontSize
            accessibleName: qsTr("Vendégszoba hőmérséklet")
        }
        ReadingLabel {
            pageScreen: page.screen; chart: "bedroom"
            model: page.screen.Halotext; font.pixelSize: Theme.titleFontSize
            accessibleName: qsTr("Hálószoba hőmérséklet")
        }
    }

    Rectangle {
        anchors.fill: wheel
        anchors.margins: -Theme.spacing
        radius: Theme.radius
        color: Theme.surfaceOverPicture
    }
    UiWheelPicker {
        id: wheel
        model: page.screen.Lampak
        accessibleName: qsTr("Lámpa")
        anchors { top: readings.bottom; topMargin: 48; horizontalCenter: parent.horizontalCenter }
        width: 300; height: 200
    }
    UiButton {
        id: lamp
        model: page.screen.Lamp1
        anchors { top: wheel.bottom; topMargin: 36; horizontalCenter: parent.horizontalCenter }
        width: 220; height: 72
        font.pixelSize: Theme.titleFontSize
        accessibleName: qsTr("Lámpa kapcsolása")
    }

    UiSpinner {
        model: page.screen.holdSpinner
        anchors.centerIn: lamp
        width: 64; height: 64
    }
    OkPrompt {
        model: page.screen.holdPrompt
        anchors { horizontalCenter: parent.horizontalCenter; top: lamp.bottom; topMargin: 16 }
    }
}
