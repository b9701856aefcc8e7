import QtQuick
import QtQuick.Shapes

// A ring with the used share of the quota as an arc from the top, clockwise. Shapes draw
// again only when a property they use changes.
Item {
    id: root

    property real progress: 0
    property color color: "green"
    property color trackColor: "lightgrey"
    property real strokeWidth: 6

    readonly property real _radius: (Math.min(width, height) - strokeWidth) / 2
    readonly property real _sweep: Math.max(0, Math.min(1, progress)) * 360

    Shape {
        anchors.fill: parent

        ShapePath {
            fillColor: "transparent"
            strokeColor: root.trackColor
            strokeWidth: root.strokeWidth
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root._radius
                radiusY: root._radius
                startAngle: 0
                sweepAngle: 360
            }
        }

        ShapePath {
            objectName: "usageArc"
            fillColor: "transparent"
            strokeColor: root._sweep > 0 ? root.color : "transparent"
            strokeWidth: root.strokeWidth
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: root.width / 2
                centerY: root.height / 2
                radiusX: root._radius
                radiusY: root._radius
                startAngle: -90
                sweepAngle: root._sweep
            }
        }
    }
}
