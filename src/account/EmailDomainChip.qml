import QtQuick
import Ovelin

// "@domain" with a drop-down mark, beside the user-name field when the panel accepts only
// some e-mail domains.
Pressable {
    id: root

    property string domain

    signal clicked()

    implicitWidth: Math.min(170, label.implicitWidth + 44)
    implicitHeight: 48
    action: function () { root.clicked() }

    Rectangle {
        width: root.width
        height: root.height
        radius: 24
        color: Theme.inputFill

        Text {
            id: label
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.right: mark.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            text: "@" + root.domain
            color: Theme.text
            font.pixelSize: 15
            elide: Text.ElideMiddle
        }

        // The drop-down mark: a small downward triangle.
        Canvas {
            id: mark
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 10
            height: 6
            readonly property color ink: Theme.textMuted
            onInkChanged: requestPaint()
            onPaint: {
                const ctx = getContext("2d")
                ctx.reset()
                ctx.fillStyle = ink
                ctx.beginPath()
                ctx.moveTo(0, 0)
                ctx.lineTo(width, 0)
                ctx.lineTo(width / 2, height)
                ctx.closePath()
                ctx.fill()
            }
        }
    }
}
