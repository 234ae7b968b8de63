import QtQuick
import Otthon.Ui

// An image view model: a named picture, or a decoded frame, scaled to fill the piece.
UiView {
    id: imageView
    property int fillMode: Image.Stretch
    Accessible.role: Accessible.Graphic
    Accessible.name: imageView.spoken(imageView.joined([imageView.accessibleName, imageView.stateText], ": "))

    Image {
        anchors.fill: parent
        source: imageView.model ? imageView.model.source : ""
        visible: !(imageView.model && imageView.model.hasFrame)
        fillMode: imageView.fillMode
        smooth: true
    }
    FrameItem {
        anchors.fill: parent
        view: imageView.model
        visible: imageView.model ? imageView.model.hasFrame : false
        // Over the black behind every camera picture: an older picture shows darker.
        opacity: imageView.model && imageView.model.dimmed ? 0.4 : 1
    }
}
