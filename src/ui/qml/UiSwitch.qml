import QtQuick

// A switch model: a tap flips it and fires its action; changes from code only redraw it.
UiView {
    id: sw
    implicitWidth: 51
    implicitHeight: 31
    control: true
    busyBeside: true
    round: false
    faded: !(sw.model && sw.model.enabled)
    ownKeyAction: true
    onKeyActivated: sw.model.toggleByUser()
    // One of a group of choices of which one is on (a radio button to assistive technology).
    property bool choice: false
    controlRole: sw.choice ? Accessible.RadioButton : Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: sw.model ? sw.model.on : false
    Accessible.onToggleAction: if (sw.interactive) sw.model.toggleByUser()
    Accessible.onPressAction: if (sw.interactive) sw.model.toggleByUser()

    Rectangle {
        id: track
        anchors.fill: parent
        radius: height / 2
        color: sw.model && sw.model.on ? Theme.success : Theme.surfaceRaised
        border.color: Theme.separator
        Behavior on color { ColorAnimation { duration: 120 } }

        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: sw.model && sw.model.on ? parent.width - width - 2 : 2
            color: "white"
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
    MouseArea {
        anchors.centerIn: parent
        width: Math.max(parent.width, Theme.touchTarget)
        height: Math.max(parent.height, Theme.touchTarget)
        enabled: sw.model ? sw.model.acceptsTouches : false
        onClicked: sw.model.toggleByUser()
    }
}
