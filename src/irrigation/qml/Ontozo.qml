import QtQuick
import "qrc:/ui/qml"

// The irrigation page: rain and connection indicators, and the buttons of the three screens.
Item {
    id: page
    property var screen

    UiText {
        x: Theme.spacing * 2
        y: 36
        text: qsTr("Öntözés")
        color: Theme.text
        font.pixelSize: Theme.titleFontSize
        font.bold: true
    }
    UiImageView {
        x: 48; y: 110; width: 120; height: 120
        fillMode: Image.PreserveAspectFit
        model: page.screen.RainImage
    }
    UiImageView {
        x: 246; y: 110; width: 120; height: 120
        fillMode: Image.PreserveAspectFit
        model: page.screen.ConnectionImage
    }
    Column {
        x: 40; y: 300
        width: page.width - 80
        spacing: 24
        UiButton { width: parent.width; height: 60; model: page.screen.OntozoOsszefoglalas }
        UiButton { width: parent.width; height: 60; model: page.screen.OntozoBeallitas }
        UiButton { width: parent.width; height: 60; model: page.screen.OntozoBeKi }
    }
}
