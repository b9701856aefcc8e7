import QtQuick
import Ovelin

// A full-width card in the shared card look. Put one child inside and give it
// `width: parent.width`; the card grows with the child's height.
Item {
    id: card

    property real padding: 16
    property real radius: 14
    property color color: Theme.card
    default property alias content: body.data

    implicitWidth: parent ? parent.width : 0
    implicitHeight: body.childrenRect.height + 2 * padding

    SoftShadow {
        x: -blur
        y: -blur + 2
        width: card.width + 2 * blur
        height: card.height + 2 * blur
        radius: card.radius
        blur: Theme.cardShadowBlur
        color: Theme.cardShadow
    }

    Rectangle {
        anchors.fill: parent
        radius: card.radius
        color: card.color
        border.width: 0.5
        border.color: Theme.cardBorder
    }

    Item {
        id: body
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
