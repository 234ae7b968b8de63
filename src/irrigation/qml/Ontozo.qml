import QtQuick
import Otthon.Ui
import Otthon.Irrigation

// The irrigation page: the day in words (rain, the zones watering now, the next slot) on a plate, the rain
// and connection pictures, and the buttons of the three screens below them.
Item {
    id: page
    required property OntozoScreen screen

    // The connection is told in the page itself, large and in words.
    UiPageHeader {
        width: parent.width
        title: qsTr("Öntözés")
        settings: page.screen.Beallitas
    }
    // The day and the connection take a room of their own, whatever they say: rain, watering or a
    // silent house never move the buttons below under a finger.
    Item {
        id: status
        x: 2 * Theme.spacing; y: 84
        width: page.width - 4 * Theme.spacing
        height: 216
        clip: true
        Column {
            id: top
            width: parent.width
            spacing: Theme.spacing

            Rectangle {
                visible: !page.screen.MostOntoz.hidden || !page.screen.Eso.hidden
                width: parent.width
                height: today.height + Theme.spacing * 2
                radius: Theme.radius
                color: Theme.plate
                Column {
                    id: today
                    x: Theme.spacing; y: Theme.spacing
                    width: parent.width - 2 * Theme.spacing
                    spacing: 6
                    UiLabel { width: parent.width; model: page.screen.Eso; font.pixelSize: Theme.fontSize; font.bold: true; wrapMode: Text.WordWrap }
                    UiLabel { width: parent.width; model: page.screen.MostOntoz; font.pixelSize: Theme.fontSize; wrapMode: Text.WordWrap }
                    UiLabel { width: parent.width; model: page.screen.KovetkezoOntozes; font.pixelSize: Theme.fontSize; wrapMode: Text.WordWrap }
                }
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 48
                UiImageView {
                    width: 96; height: 96
                    fillMode: Image.PreserveAspectFit
                    model: page.screen.RainImage
                    accessibleName: page.screen.Eso.text
                }
                UiImageView {
                    id: connection
                    width: 120; height: 120
                    fillMode: Image.PreserveAspectFit
                    model: page.screen.ConnectionImage
                    accessibleName: qsTr("Nincs kapcsolat")
                }
            }
            // The connection in words, on a plate that reads against the picture.
            Rectangle {
                visible: !page.screen.Kapcsolat.hidden
                anchors.horizontalCenter: parent.horizontalCenter
                width: words.implicitWidth + 2 * Theme.spacing
                height: words.implicitHeight + 8
                radius: Theme.radius
                color: Theme.plate
                UiLabel {
                    id: words
                    anchors.centerIn: parent
                    model: page.screen.Kapcsolat
                    font.pixelSize: Theme.fontSize
                }
            }
        }
    }
    // Placed by hand, not by a Column: a greyed button's tap area (why it is greyed) lies in its parent.
    Item {
        x: 40; y: status.y + status.height + Theme.spacing
        width: page.width - 80
        UiButton { y: 0; width: parent.width; height: 60; model: page.screen.OntozoOsszefoglalas }
        UiButton { y: 84; width: parent.width; height: 60; model: page.screen.OntozoBeallitas }
        UiButton { y: 168; width: parent.width; height: 60; model: page.screen.OntozoBeKi }
    }
}
