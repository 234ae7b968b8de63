import QtQuick
import Otthon.Ui

// Every toolkit piece on one page, each drawing the model of its kind.
Item {
    id: page
    width: 414
    height: 736
    property var models: ({})

    Column {
        spacing: 4
        UiLabel { objectName: "label"; width: 300; height: 30; model: page.models.label }
        UiButton { objectName: "button"; x: 100; width: 120; height: 60; model: page.models.button }
        UiSwitch { objectName: "switch"; model: page.models.switch_ }
        UiSegmentedControl { objectName: "segmented"; width: 200; model: page.models.segmented }
        UiWheelPicker { objectName: "picker"; width: 240; height: 150; model: page.models.picker }
        UiSpinner { objectName: "spinner"; model: page.models.spinner }
        UiImageView { objectName: "image"; width: 100; height: 50; model: page.models.image }
        UiTableView { objectName: "table"; width: 300; height: 120; model: page.models.table }
        UiScrollView {
            objectName: "scroll"; width: 200; height: 80; model: page.models.scroll
            UiImageView { anchors.fill: parent; model: page.models.image }
        }
    }
    UiAlert { anchors.fill: parent }
}
