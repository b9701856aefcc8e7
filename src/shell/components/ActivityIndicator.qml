import QtQuick
import Ovelin

// The spinning-spokes activity indicator; `radius` is the radius of the whole wheel.
Item {
    id: root

    property real radius: 10
    property color color: Theme.textMuted
    property bool running: true
    // Runs from 0 to 8 (the animation below).
    property real phase

    implicitWidth: radius * 2
    implicitHeight: radius * 2

    // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate or a
    // component, though they are created here.
    // qmllint disable unqualified
    Repeater {
        model: 8
        Rectangle {
            id: spoke
            required property int index
            readonly property real spokeLength: root.radius * 0.55
            x: root.radius - width / 2
            y: 0
            width: Math.max(2, root.radius * 0.22)
            height: spokeLength
            radius: width / 2
            color: root.color
            // The spoke at the current step is brightest, the ones behind it trail off.
            readonly property int behind: ((Math.floor(root.phase) - index) % 8 + 8) % 8
            opacity: 1 - behind * 0.1
            transform: Rotation {
                origin.x: spoke.width / 2
                origin.y: root.radius
                angle: spoke.index * 45
            }
        }
    }
    // qmllint enable unqualified

    NumberAnimation on phase {
        from: 0
        to: 8
        duration: 960
        loops: Animation.Infinite
        running: root.running && root.visible
    }
}
