pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui
import Otthon.Irrigation

// The entry editor: zone, hour, minute and duration wheels, the save button and its spinner.
Item {
    id: page
    required property OntozoBeallitasokScreen screen
    readonly property real wheelTop: 70

    Rectangle {
        x: Theme.spacing; y: page.wheelTop - 44
        width: page.width - 2 * Theme.spacing; height: 300
        radius: Theme.radius
        color: Theme.surfaceRaised
        opacity: 0.9
    }
    Row {
        x: 2 * Theme.spacing; y: page.wheelTop - 40
        Repeater {
            model: [ { title: qsTr("Zóna"), width: 140 }, { title: qsTr("Óra"), width: 70 },
                     { title: qsTr("Perc"), width: 70 }, { title: qsTr("Időtartam"), width: 80 } ]
            delegate: UiText {
                id: heading
                required property var modelData
                width: heading.modelData.width
                horizontalAlignment: Text.AlignHCenter
                text: heading.modelData.title
                color: Theme.textSecondary
                font.pixelSize: Theme.smallFontSize
            }
        }
    }
    Row {
        x: 2 * Theme.spacing; y: page.wheelTop
        // Each named as its heading says, so a screen reader says "Óra: 6", not the number alone.
        UiWheelPicker { width: 140; height: 240; model: page.screen.OntozoZonak; accessibleName: qsTr("Zóna") }
        UiWheelPicker { width: 70; height: 240; model: page.screen.OntozoOra; accessibleName: qsTr("Óra") }
        UiWheelPicker { width: 70; height: 240; model: page.screen.OntozoPerc; accessibleName: qsTr("Perc") }
        UiWheelPicker { width: 80; height: 240; model: page.screen.OntozoIdotartam; accessibleName: qsTr("Időtartam") }
    }
    UiButton {
        x: 40; y: page.wheelTop + 290
        width: page.width - 80; height: 56
        model: page.screen.OntozoBeallitasSet
    }
    UiLabel {
        x: 40; y: page.wheelTop + 352
        width: page.width - 80; height: 40
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        model: page.screen.OntozoMentve
        Accessible.role: Accessible.AlertMessage
    }
    UiSpinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.wheelTop + 400
        model: page.screen.OntozoSpiner
    }
}
