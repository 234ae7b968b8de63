pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui
import Otthon.Irrigation

// Manual switching: the all-zones and master controls, then one row per zone.
Item {
    id: page
    required property OntozoKiBeScreen screen
    readonly property real rowHeight: 56

    component Panel: Rectangle {
        width: page.width - 2 * Theme.spacing
        height: page.rowHeight
        x: Theme.spacing
        radius: Theme.radius
        color: Theme.surfaceRaised
        opacity: 0.9
    }

    Column {
        id: rows
        y: Theme.spacing
        spacing: 6
        Item {
            width: page.width; height: page.rowHeight
            Panel {}
            UiText {
                x: 2 * Theme.spacing; anchors.verticalCenter: parent.verticalCenter
                text: "  " + qsTr("Öntözés")
                color: Theme.text
                font.pixelSize: Theme.fontSize
            }
            UiSegmentedControl {
                x: page.width - width - 2 * Theme.spacing; anchors.verticalCenter: parent.verticalCenter
                width: 150; height: 36
                model: page.screen.ZOsszes
                accessibleName: qsTr("Öntözés")
            }
        }
        Item {
            width: page.width; height: page.rowHeight
            Panel {}
            UiLabel {
                x: 2 * Theme.spacing; width: 200; anchors.verticalCenter: parent.verticalCenter
                model: page.screen.ZMtext
            }
            UiSegmentedControl {
                x: page.width - width - 2 * Theme.spacing; anchors.verticalCenter: parent.verticalCenter
                width: 150; height: 36
                model: page.screen.ZMaster
                accessibleName: qsTr("Mester")
            }
        }
        Repeater {
            model: [
                { text: page.screen.Z1text, zone: page.screen.Z1 },
                { text: page.screen.Z2text, zone: page.screen.Z2 },
                { text: page.screen.Z3text, zone: page.screen.Z3 },
                { text: page.screen.Z4text, zone: page.screen.Z4 },
                { text: page.screen.Z5text, zone: page.screen.Z5 },
                { text: page.screen.Z6text, zone: page.screen.Z6 }
            ]
            delegate: Item {
                id: zoneRow
                required property var modelData
                width: page.width; height: page.rowHeight
                Panel {}
                UiLabel {
                    x: 2 * Theme.spacing; width: 200; anchors.verticalCenter: parent.verticalCenter
                    model: zoneRow.modelData.text
                }
                UiSwitch {
                    x: page.width - width - 2 * Theme.spacing; anchors.verticalCenter: parent.verticalCenter
                    model: zoneRow.modelData.zone
                    accessibleName: zoneRow.modelData.text.text.trim()
                }
            }
        }
    }
    UiLabel {
        x: 2 * Theme.spacing
        y: rows.y + rows.height + Theme.spacing
        width: page.width - 4 * Theme.spacing
        height: Theme.touchTarget
        wrapMode: Text.WordWrap
        model: page.screen.NemKapcsolva
        Accessible.role: Accessible.AlertMessage
    }
    UiSpinner {
        anchors.horizontalCenter: parent.horizontalCenter
        y: page.height - 90
        model: page.screen.ZonaKiBeSpiner
    }
    UiSpinner {
        x: Theme.spacing; y: page.height - 90
        model: page.screen.KiBeSpiner
    }
}
