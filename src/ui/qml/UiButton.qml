import QtQuick

// A button model: its picture (normal state), its title; presses go to its recognisers, and a
// plain tap to its tapped signal.
UiView {
    id: button
    property alias font: title.font
    property int fillMode: Image.PreserveAspectFit
    // A button drawn as a picture keeps its title for accessibility only.
    property bool titleShown: true

    implicitWidth: Math.max(Theme.touchTarget, title.implicitWidth + 2 * Theme.spacing)
    implicitHeight: Theme.touchTarget
    control: true
    faded: !(button.model && button.model.enabled)
    accessibleName: button.model ? button.model.title : ""

    Image {
        anchors.fill: parent
        source: button.model ? button.model.pictureSource : ""
        fillMode: button.fillMode
        smooth: true
    }
    UiText {
        id: title
        anchors.centerIn: parent
        text: button.model ? button.model.title : ""
        visible: button.titleShown
        color: Theme.text
        font.pixelSize: Theme.fontSize
    }
    Rectangle {
        anchors.fill: parent
        radius: button.round ? width / 2 : button.model ? button.model.cornerRadius : 0
        color: Theme.pressed
        visible: touch.pressed
    }
    UiTouchArea {
        id: touch
        view: button.model
    }
}
