import QtQuick
import Otthon.Ui

// What every piece draws of its model (a ui::View): visibility, rotation about the centre,
// background colour and corner radius; and what every control shares: the hold ring of a hold
// control, its hint after a short tap (or why a disabled control takes no touch), its busy mark,
// keyboard focus and activation, and what assistive technology reads (role, name, state, description)
// and presses.
Item {
    id: view
    // The piece's model: a ViewModel, or one of its kinds (LabelModel, SwitchModel ...) whose own
    // properties the piece reads; untyped, as each piece gives it its own kind.
    property var model: null
    // The piece's own drawing; it fades while the control is disabled, the marks over it do not.
    default property alias drawing: body.data
    property bool faded: false

    // A control takes keyboard focus and reads as one; labels and pictures do not.
    property bool control: false
    // Draws the busy mark beside the piece (small controls) instead of on it.
    property bool busyBeside: false
    // Round pieces get a round hold ring; others an outline along their edge.
    property bool round: Math.abs(width - height) < Math.min(width, height) * 0.15
    // What assistive technology reads: what the piece is, and its state in words.
    property string accessibleName: ""
    property string stateText: view.model ? view.model.stateText : ""
    // Space or Enter let go: a control without touch recognisers handles keyActivated instead of
    // passing the key on to its model as a touch.
    property bool ownKeyAction: false
    signal keyActivated()

    readonly property bool interactive: view.control && view.model !== null && view.model.acceptsTouches
    readonly property bool holdControl: view.model !== null && view.model.hold.seconds > 0
    // A control that takes no touch now, and why (empty when its model does not say).
    readonly property bool greyed: view.control && view.model !== null && !view.model.acceptsTouches
    readonly property string disabledReason: view.greyed ? view.model.disabledReason : ""

    visible: view.model ? !view.model.hidden : false
    rotation: view.model ? view.model.rotationDegrees : 0
    transformOrigin: Item.Center
    activeFocusOnTab: view.interactive
    enabled: !view.control || view.interactive || !view.model

    // What a control is to assistive technology. Qt 6.4 tells it nothing of a disabled item (its state
    // still says enabled): a greyed control is read as text saying so in words, not as a control.
    property int controlRole: Accessible.Button
    Accessible.role: view.control && !view.greyed ? view.controlRole : Accessible.StaticText
    Accessible.name: view.spoken(view.accessibleName)
    // Qt 6.4 tells assistive technology nothing of a disabled item: a greyed control says it in words.
    Accessible.description: view.joined([view.stateText, view.greyed ? qsTr("nem elérhető") : "", view.disabledReason,
                                         view.holdControl ? qsTr("Tartsa nyomva a kapcsoláshoz") : ""], ". ")
    Accessible.focusable: view.control
    Accessible.ignored: !view.visible || (view.accessibleName === "" && !view.control)
    Accessible.onPressAction: if (view.interactive) view.model.performPress()
    // The texts that are not empty, one after the other (for what assistive technology reads).
    function joined(texts, separator) { return texts.filter(t => t !== "").join(separator) }
    // A text as a screen reader says it: the blanks that lay a text out on screen (runs of them, at
    // its ends) are no part of its words.
    function spoken(text) { return text.replace(/\s+/g, " ").trim() }

    Rectangle {
        anchors.fill: parent
        color: view.model ? view.model.backgroundColor : "transparent"
        radius: view.model ? view.model.cornerRadius : 0
    }
    Item {
        id: body
        anchors.fill: parent
        opacity: view.faded ? Theme.disabledOpacity : 1
    }
    HoldRing {
        anchors.fill: parent
        feedback: view.holdControl ? view.model.hold : null
        round: view.round
        radius: view.model ? view.model.cornerRadius : 0
    }
    BusyMark {
        readonly property real side: Math.max(28, Math.min(64, Math.min(view.width, view.height) * 0.6))
        width: side; height: side
        anchors.verticalCenter: parent.verticalCenter
        // Beside a small control; at the right end inside a wide one, clear of its title; else on it.
        x: view.busyBeside ? -width - Theme.spacing
           : view.width > 3 * view.height ? view.width - width - Theme.spacing : (view.width - width) / 2
        // After the "sent" mark has had its moment.
        running: view.model ? view.model.busy && view.model.hold.phase !== HoldFeedbackModel.Sent : false
    }
    FocusRing {
        inset: -4
        radius: view.round ? width / 2 : Theme.radius
        visible: view.activeFocus
    }
    // A tap on a disabled control shows why it is disabled, as long as a hold control's hint. The
    // control itself stays disabled (and says so to assistive technology): the area that takes the tap
    // lies over it in its parent. So a control that can say why must not sit directly in a Column, Row or
    // Grid, which would place that area as one of their own: wrap it in an Item there.
    MouseArea {
        parent: view.parent
        width: Math.max(view.width, Theme.touchTarget)
        height: Math.max(view.height, Theme.touchTarget)
        x: view.x + (view.width - width) / 2
        y: view.y + (view.height - height) / 2
        z: view.z + 1
        visible: view.visible && view.disabledReason !== ""
        onClicked: reasonShown.restart()
    }
    Timer {
        id: reasonShown
        interval: view.model ? view.model.hold.hintLifetime : 0
    }
    readonly property string hintShown: hint.text
    readonly property Item hintBubble: hint
    HintBubble {
        id: hint
        host: view
        text: reasonShown.running && view.disabledReason !== "" ? view.disabledReason
              : view.holdControl ? view.model.hold.hint : ""
    }

    // Space or Enter: a press as long as the key is held (the model's KeyPress tells a held key's repeats
    // from a release).
    function centre() { return view.mapToItem(null, view.width / 2, view.height / 2) }
    function isPressKey(event) {
        return event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter
    }
    Keys.onPressed: (event) => {
        if (!view.isPressKey(event) || !view.model)
            return
        event.accepted = true
        view.model.keys.pressed(event.isAutoRepeat, view.interactive, view.centre(), view.ownKeyAction)
    }
    Keys.onReleased: (event) => {
        if (!view.isPressKey(event) || !view.model)
            return
        event.accepted = true
        view.model.keys.released(event.isAutoRepeat)
    }
    Connections {
        target: view.model ? view.model.keys : null
        function onActivated() { view.keyActivated() }
    }
    onActiveFocusChanged: if (!activeFocus && view.model) view.model.keys.focusLost()
}
