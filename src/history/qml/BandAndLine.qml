import QtQuick
import QtQuick.Shapes
import Otthon.Ui

// How every history drawing looks: the mean line over its min-max band (ChartLines' means and bands, in
// this item's pixels), gaps left open. The lists go straight to the paths: the chart's many points are
// handed over from C++ as they are. A sparkline's few points come in fractions of the box: scaled() places
// them.
Shape {
    id: shape
    property alias bands: band.paths
    property alias lines: line.paths

    function scaled(lists) {
        return lists.map(points => points.map(p => Qt.point(p.x * shape.width, p.y * shape.height)))
    }

    ShapePath {
        strokeWidth: -1
        fillColor: Qt.rgba(0.24, 0.61, 0.91, 0.35) // the accent, see-through
        PathMultiline { id: band }
    }
    ShapePath {
        strokeColor: Theme.accent
        strokeWidth: 2
        fillColor: "transparent"
        joinStyle: ShapePath.RoundJoin
        PathMultiline { id: line }
    }
}
