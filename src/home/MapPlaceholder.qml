import QtQuick
import QtQuick.Shapes
import Ovelin

// The room of the world map: the page's background until the map is drawn here. Rounded, it
// covers the map's corners with the page's colour, so that the map ends in the same rounded
// corners as the cards beside it.
Rectangle {
    id: room

    property bool rounded: false
    property color pageColor: Theme.background

    radius: rounded ? 16 : 0
    color: rounded ? Theme.surface : "transparent"

    // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate, though they
    // are created here.
    // qmllint disable unqualified
    Repeater {
        model: room.rounded ? 4 : 0

        Shape {
            required property int index
            readonly property bool atRight: index === 1 || index === 2
            readonly property bool atBottom: index >= 2
            readonly property real r: room.radius

            z: 1
            width: r
            height: r
            x: atRight ? room.width - r : 0
            y: atBottom ? room.height - r : 0
            // Drawn as the top-left corner, turned into place.
            transformOrigin: Item.Center
            rotation: index * 90

            ShapePath {
                strokeColor: "transparent"
                fillColor: room.pageColor
                startX: 0
                startY: 0
                PathLine { x: r; y: 0 }
                PathArc { x: 0; y: r; radiusX: r; radiusY: r; direction: PathArc.Counterclockwise }
                PathLine { x: 0; y: 0 }
            }
        }
    }
}
