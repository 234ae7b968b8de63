import QtQuick
import QtQuick.Controls

// A spinner model: spins while animating, hidden while stopped.
UiView {
    id: spinner
    implicitWidth: 40
    implicitHeight: 40

    BusyIndicator {
        anchors.fill: parent
        running: spinner.model ? spinner.model.animating : false
    }
}
