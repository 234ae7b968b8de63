import QtQuick
import QtQuick.Shapes
import Otthon.Ui

// How every history drawing looks: the mean line over its min-max band (ChartLines' means and bands, in
// this item's pixels), gaps left open. The lists go straight to the paths: the chart's many points are
// handed over from C++ as they are. A sparkline's few points come in fractions of the box: scaled() places
// them.
// The shape is made afresh each time the drawing comes into a window: Qt Quick Shapes (6.4) crashes
// drawing a shape that left its window and came back (a resting panel takes the pages out of it).
Item {
    id: drawing
    property var bands: []
    property var lines: []

    function scaled(lists) {
        return lists.map(points => points.map(p => Qt.point(p.x * drawing.width, p.y * drawing.height)))
    }

    Loader {
        id: loader
        anchors.fill: parent
        active: drawing.Window.window !== null
        sourceComponent: Shape {
            id: shape
            property var bandPaths: []
            property var linePaths: []
            ShapePath {
                strokeWidth: -1
                fillColor: Qt.rgba(0.24, 0.61, 0.91, 0.35) // the accent, see-through
                PathMultiline { paths: shape.bandPaths }
            }
            ShapePath {
                strokeColor: Theme.accent
                strokeWidth: 2
                fillColor: "transparent"
                joinStyle: ShapePath.RoundJoin
                PathMultiline { paths: shape.linePaths }
            }
        }
    }
    Binding {
        target: loader.item
        property: "bandPaths"
        value: drawing.bands
        when: loader.item !== null
    }
    Binding {
        target: loader.item
        property: "linePaths"
        value: drawing.lines
        when: loader.item !== null
    }
}
