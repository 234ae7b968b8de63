import QtQuick

// What every piece draws of its model (a ui::View): visibility, rotation about the centre,
// background colour and corner radius.
Item {
    id: view
    property var model: null

    visible: view.model ? !view.model.hidden : false
    rotation: view.model ? view.model.rotationDegrees : 0
    transformOrigin: Item.Center

    Rectangle {
        anchors.fill: parent
        color: view.model ? view.model.backgroundColor : "transparent"
        radius: view.model ? view.model.cornerRadius : 0
    }
}
