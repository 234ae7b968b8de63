pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui

// Screens presented over everything, newest on top; each covers the portrait column, or the whole
// window when it fills the window, and the input there.
Item {
    id: presentation
    // The portrait column's width, in the middle; none: the whole width.
    property real columnWidth: width
    Repeater {
        model: Presenter.screens
        delegate: Rectangle {
            id: presented
            required property ScreenModel modelData
            width: presented.modelData.fillsWindow ? presentation.width : Math.min(presentation.columnWidth, presentation.width)
            height: presentation.height
            x: (presentation.width - width) / 2
            color: Theme.background
            MouseArea { anchors.fill: parent } // keeps touches from what lies below
            UiScreen {
                anchors.fill: parent
                screen: presented.modelData
            }
        }
    }
}
