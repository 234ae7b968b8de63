import QtQuick
import "qrc:/ui/qml"

// The irrigation page: rain and connection indicators, and the buttons of the three screens.
Item {
    id: page
    property var screen

    // The connection is told in the page itself, large and in words.
    UiPageHeader {
        width: parent.width
        title: qsTr("Öntözés")
        settings: page.screen.Beallitas
    }
    UiImageView {
        x: 48; y: 110; width: 120; height: 120
        fillMode: Image.PreserveAspectFit
        model: page.screen.RainImage
    }
    UiImageView {
        id: connection
        x: 246; y: 110; width: 120; height: 120
        fillMode: Image.PreserveAspectFit
        model: page.screen.ConnectionImage
        accessibleName: qsTr("Nincs kapcsolat")
    }
    // The connection in words, on a plate that reads against the picture.
    Rectangle {
        visible: !page.screen.Kapcsolat.hidden
        anchors { top: connection.bottom; topMargin: 8; horizontalCenter: parent.horizontalCenter }
        width: words.implicitWidth + 2 * Theme.spacing
        height: words.implicitHeight + 8
        radius: Theme.radius
        color: "#e6101214"
        UiLabel {
            id: words
            anchors.centerIn: parent
            model: page.screen.Kapcsolat
            font.pixelSize: Theme.fontSize
        }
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
