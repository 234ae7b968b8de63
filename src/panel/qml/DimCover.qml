import QtQuick

// Darkens the whole window while the panel is dimmed and no backlight can be set. It lets every event
// through: the panel's own filter has already used up the touch that wakes.
Rectangle {
    color: "black"
    enabled: false
    visible: opacity > 0
}
