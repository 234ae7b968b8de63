import QtQuick
import Otthon.Ui
import Otthon.Panel

// The rest screen: black, and one small group of lines (the time, the date, the outdoor temperature, the
// gate, the alarm, the link to the house) standing where the model places it this minute, so that no
// pixel stays lit in one place. Dimmer at night. Drawn only when a line or the place changes.
Rectangle {
    id: rest
    // None while the program keeps no panel: nothing is drawn then.
    property RestScreenModel model: null
    // The foot of the screen something else shows in (alerts): the group stays above it.
    property real reserved: 0
    color: "black"

    readonly property bool night: rest.model !== null && rest.model.night
    readonly property point place: rest.model ? rest.model.place : Qt.point(0, 0)
    // Readable on black by day and at night (both above 4.5:1).
    readonly property color lineColor: rest.night ? "#8c8c8c" : "#d0d0d0"
    readonly property color timeColor: rest.night ? "#a0a0a0" : "#f0f0f0"

    Column {
        id: group
        readonly property point corner: Qt.point(rest.place.x * Math.max(0, rest.width - group.width),
                                                 rest.place.y * Math.max(0, rest.height - rest.reserved - group.height))
        x: group.corner.x
        y: group.corner.y
        spacing: 4
        padding: Theme.spacing
        Accessible.role: Accessible.StaticText
        Accessible.name: rest.model ? rest.model.spokenText : ""

        UiText {
            text: rest.model ? rest.model.timeText : ""
            color: rest.timeColor
            font.pixelSize: 64
            font.weight: Font.Light
        }
        UiText { text: rest.model ? rest.model.dateText : ""; color: rest.lineColor; font.pixelSize: Theme.fontSize }
        UiText { text: rest.model ? rest.model.temperatureText : ""; color: rest.lineColor; font.pixelSize: Theme.fontSize }
        UiText { text: rest.model ? rest.model.gateText : ""; color: rest.lineColor; font.pixelSize: Theme.fontSize }
        UiText { text: rest.model ? rest.model.alarmText : ""; color: rest.lineColor; font.pixelSize: Theme.fontSize }
        UiText { text: rest.model ? rest.model.linkText : ""; color: rest.lineColor; font.pixelSize: Theme.fontSize }
    }
}
