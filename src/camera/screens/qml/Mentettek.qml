pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Otthon.Ui
import Otthon.Camera

// The kept snapshots and clips: a title bar with the close button, then the list, newest first (a
// thumbnail, the camera, when, and what it is); one opened covers the list: the snapshot whole, or the
// clip with its play button and its place to drag, and below either the delete button, which asks first.
Item {
    id: page
    required property MentettekScreen screen
    readonly property bool opened: page.screen.opened >= 0

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }
    Rectangle {
        id: bar
        anchors { top: parent.top; left: parent.left; right: parent.right }
        height: 64
        color: Theme.surface
        UiButton {
            id: back
            visible: page.opened
            model: page.screen.backButton
            anchors { left: parent.left; leftMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        }
        UiText {
            anchors { left: page.opened ? back.right : parent.left; leftMargin: Theme.spacing * 2; right: close.left
                      rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
            text: page.opened ? page.screen.openedTitle : qsTr("Mentett képek és felvételek")
            color: Theme.text
            font.pixelSize: page.opened ? Theme.fontSize : Theme.titleFontSize
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.smallFontSize
            elide: Text.ElideRight
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        UiButton {
            id: close
            model: page.screen.Bezaras
            anchors { right: parent.right; rightMargin: Theme.spacing; verticalCenter: parent.verticalCenter }
        }
    }
    UiText {
        anchors { top: bar.bottom; left: parent.left; right: parent.right; margins: Theme.spacing * 2 }
        visible: !page.opened && page.screen.emptyText !== ""
        text: page.screen.emptyText
        color: Theme.textSecondary
        font.pixelSize: Theme.fontSize
        wrapMode: Text.WordWrap
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    ListView {
        id: list
        visible: !page.opened
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: parent.bottom; topMargin: Theme.spacing }
        clip: true
        spacing: 6
        model: page.screen.rows
        Accessible.role: Accessible.List
        Accessible.name: qsTr("Mentett képek és felvételek")
        delegate: Rectangle {
            id: row
            required property var modelData
            required property int index
            x: Theme.spacing
            width: list.width - 2 * Theme.spacing
            height: 84
            radius: Theme.radius
            color: rowTouch.pressed ? Theme.pressed : Theme.surface
            Accessible.role: Accessible.Button
            Accessible.name: row.modelData.camera + ", " + row.modelData.when + ", " + row.modelData.what
            Accessible.onPressAction: page.screen.open(row.index)
            Rectangle {
                id: thumb
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 72
                color: "black"
                Image {
                    anchors.fill: parent
                    source: row.modelData.thumbnail
                    sourceSize.width: 192
                    sourceSize.height: 144
                    fillMode: Image.PreserveAspectFit
                    asynchronous: true
                }
                // A clip's mark: a play triangle on a dark disc.
                Rectangle {
                    visible: row.modelData.clip
                    anchors.centerIn: parent
                    width: 32; height: 32; radius: 16
                    color: "#c0101214"
                    UiText {
                        anchors.centerIn: parent
                        text: "▶"
                        color: Theme.text
                        font.pixelSize: 16
                    }
                }
            }
            Column {
                anchors { left: thumb.right; leftMargin: Theme.spacing; right: parent.right; rightMargin: Theme.spacing
                          verticalCenter: parent.verticalCenter }
                UiText {
                    width: parent.width
                    text: row.modelData.camera
                    color: Theme.text
                    font.pixelSize: Theme.fontSize
                    font.bold: true
                    elide: Text.ElideRight
                }
                UiText {
                    width: parent.width
                    text: row.modelData.when
                    color: Theme.textSecondary
                    font.pixelSize: Theme.smallFontSize
                }
                UiText {
                    width: parent.width
                    text: row.modelData.what
                    color: Theme.textSecondary
                    font.pixelSize: Theme.smallFontSize
                }
            }
            TapHandler {
                id: rowTouch
                onTapped: page.screen.open(row.index)
            }
        }
    }

    // One opened: the picture or the clip between the bar and the buttons.
    Item {
        id: openedView
        visible: page.opened
        anchors { top: bar.bottom; left: parent.left; right: parent.right; bottom: buttons.top; margins: Theme.spacing }
        Image {
            anchors.fill: parent
            visible: page.opened && !page.screen.openedClip
            source: page.screen.openedPicture
            sourceSize.width: width * 2
            sourceSize.height: height * 2
            fillMode: Image.PreserveAspectFit
            asynchronous: true
            Accessible.role: Accessible.Graphic
            Accessible.name: page.screen.openedTitle
        }
        Column {
            anchors.fill: parent
            visible: page.opened && page.screen.openedClip
            spacing: Theme.spacing
            Rectangle {
                width: parent.width
                height: parent.height - controls.height - Theme.spacing
                color: "black"
                UiImageView {
                    anchors.fill: parent
                    model: page.screen.clipPicture
                    fillMode: Image.PreserveAspectFit
                    accessibleName: page.screen.openedTitle
                }
            }
            Row {
                id: controls
                width: parent.width
                spacing: Theme.spacing
                UiButton {
                    id: play
                    model: page.screen.playButton
                    width: 132
                }
                Column {
                    width: parent.width - play.width - Theme.spacing
                    Slider {
                        id: place
                        width: parent.width
                        from: 0
                        to: 1
                        enabled: page.screen.clipLength > 0
                        value: pressed || page.screen.clipLength <= 0 ? value : page.screen.clipSeconds / page.screen.clipLength
                        onMoved: page.screen.seekTo(value)
                        Accessible.name: qsTr("A felvétel helye")
                    }
                    UiText {
                        text: page.screen.clipPlace
                        color: Theme.textSecondary
                        font.pixelSize: Theme.smallFontSize
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                    }
                }
            }
        }
    }
    Row {
        id: buttons
        visible: page.opened
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Theme.spacing }
        height: page.opened ? Theme.touchTarget : 0
        spacing: Theme.spacing
        UiButton {
            visible: page.screen.question === ""
            model: page.screen.deleteButton
            width: 160
        }
    }
    // The question over everything, its answers under it.
    Rectangle {
        visible: page.screen.question !== ""
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.spacing
        height: ask.implicitHeight + 2 * Theme.spacing
        radius: Theme.radius
        color: Theme.surfaceRaised
        border.color: Theme.text
        Column {
            id: ask
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.spacing
            spacing: Theme.spacing
            UiText {
                width: parent.width
                text: page.screen.question
                color: Theme.text
                font.pixelSize: Theme.fontSize
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                Accessible.role: Accessible.AlertMessage
                Accessible.name: text
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.spacing
                UiButton { model: page.screen.cancelButton; width: 132 }
                UiButton { model: page.screen.confirmButton; width: 160 }
            }
        }
    }
}
