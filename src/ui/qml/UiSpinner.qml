import QtQuick

// A spinner model: spins while animating, hidden while stopped. While it runs for a control,
// that control draws it and this place stays empty.
UiView {
    id: spinner
    implicitWidth: 40
    implicitHeight: 40
    accessibleName: spinner.model && spinner.model.animating ? qsTr("Folyamatban") : ""
    Accessible.role: Accessible.Animation
    // While a control draws it, nothing of it shows here (not even its background).
    visible: spinner.model ? spinner.model.animating && !spinner.model.onControl : false

    BusyMark {
        anchors.fill: parent
        running: spinner.model ? spinner.model.animating && !spinner.model.onControl : false
    }
}
