import QtQuick
import Otthon.Ui 1.0

// Screens presented over everything, newest on top; each covers the window and its input.
Item {
    id: presentation
    Repeater {
        model: Presenter.screens
        delegate: Rectangle {
            required property var modelData
            width: presentation.width
            height: presentation.height
            color: Theme.background
            MouseArea { anchors.fill: parent } // keeps touches from what lies below
            UiScreen {
                anchors.fill: parent
                screen: modelData
            }
        }
    }
}
