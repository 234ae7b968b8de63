pragma ComponentBehavior: Bound
import QtQuick
import Otthon.Ui
import Otthon.Alerts

// The alerts shown, newest on top: each a raised panel with its mark's colour at the left, its words (a tap
// on them opens the alert log) and its two buttons. Announced as alerts to assistive technology. Below
// them, how many more there are (the log lists them all).
Column {
    id: stack
    // None: no alerts are kept, nothing is drawn.
    property AlertBoard board: null
    spacing: 6

    Repeater {
        model: stack.board ? stack.board.banners : []
        delegate: Rectangle {
            id: banner
            required property AlertBanner modelData
            readonly property color mark: banner.modelData.severity === 2 ? Theme.danger
                                          : banner.modelData.severity === 1 ? Theme.warning : Theme.accent
            width: stack.width
            height: Math.max(Theme.touchTarget + Theme.spacing, words.height + Theme.spacing)
            radius: Theme.radius
            color: Theme.surfaceRaised
            border.color: banner.mark
            border.width: 2
            Accessible.role: Accessible.AlertMessage
            Accessible.name: banner.modelData.text

            Rectangle {
                id: stripe
                x: 2; y: 2
                width: 8; height: parent.height - 4
                radius: 3
                color: banner.mark
            }
            // The words, a control of their own: a tap opens the alert log.
            UiView {
                id: words
                model: banner.modelData.Naplo
                control: true
                accessibleName: qsTr("%1. Napló megnyitása").arg(banner.modelData.text)
                anchors { left: stripe.right; leftMargin: Theme.spacing / 2; right: buttons.left; rightMargin: Theme.spacing / 2
                          verticalCenter: parent.verticalCenter }
                height: Math.max(Theme.touchTarget, said.implicitHeight + Theme.spacing / 2)
                implicitHeight: height
                UiText {
                    id: said
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
                    text: banner.modelData.text
                    color: Theme.text
                    font.pixelSize: Theme.fontSize
                    wrapMode: Text.WordWrap
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 6
                    color: Theme.pressed
                    visible: wordsTouch.pressed
                }
                UiTouchArea {
                    id: wordsTouch
                    view: banner.modelData.Naplo
                }
            }
            Row {
                id: buttons
                anchors { right: parent.right; rightMargin: Theme.spacing / 2; verticalCenter: parent.verticalCenter }
                spacing: 6
                UiButton { model: banner.modelData.Rendben; font.pixelSize: Theme.smallFontSize }
                UiButton { model: banner.modelData.Kesobb; font.pixelSize: Theme.smallFontSize }
            }
        }
    }
    Rectangle {
        width: stack.width
        height: more.implicitHeight + Theme.spacing / 2
        visible: more.text !== ""
        radius: Theme.radius
        color: Theme.surfaceRaised
        UiText {
            id: more
            anchors.centerIn: parent
            text: stack.board ? stack.board.moreText : ""
            color: Theme.text
            font.pixelSize: Theme.smallFontSize
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
