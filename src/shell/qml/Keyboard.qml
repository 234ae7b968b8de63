import QtQuick
import QtQuick.VirtualKeyboard

// Qt's on-screen keyboard, shown while a text field is being edited.
InputPanel {
    y: active ? 0 : height
    visible: active
}
