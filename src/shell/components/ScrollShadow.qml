import QtQuick

// Lays fades in `color` over the top and bottom edge of a scrolling child while there is
// more to see in that direction. Give it the child's Flickable (or ListView) as `flickable`.
Item {
    id: root

    property Flickable flickable: null
    property color color: "black"
    default property alias content: holder.data

    readonly property real _scrolled: flickable ? flickable.contentY - flickable.originY : 0
    readonly property real _left: flickable
                                  ? flickable.contentHeight - flickable.height - _scrolled : 0
    readonly property bool topFadeShown: flickable !== null && _scrolled > 1
    readonly property bool bottomFadeShown: flickable !== null && _left > 1

    Item {
        id: holder
        anchors.fill: parent
    }

    // Opaque at the edge, 45 % a third of the way in, clear at the inner end.
    component Fade: Rectangle {
        property bool shown
        width: root.width
        height: 40
        visible: shown
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 1) }
            GradientStop { position: 0.35; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0.45) }
            GradientStop { position: 1; color: Qt.rgba(root.color.r, root.color.g, root.color.b, 0) }
        }
    }

    Fade {
        anchors.top: parent.top
        shown: root.topFadeShown
    }

    Fade {
        anchors.bottom: parent.bottom
        rotation: 180
        shown: root.bottomFadeShown
    }
}
