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
        id: fade
        property bool shown
        property color edge
        height: 40
        visible: shown
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(fade.edge.r, fade.edge.g, fade.edge.b, 1) }
            GradientStop { position: 0.35; color: Qt.rgba(fade.edge.r, fade.edge.g, fade.edge.b, 0.45) }
            GradientStop { position: 1; color: Qt.rgba(fade.edge.r, fade.edge.g, fade.edge.b, 0) }
        }
    }

    Fade {
        anchors.top: parent.top
        width: root.width
        edge: root.color
        shown: root.topFadeShown
    }

    Fade {
        anchors.bottom: parent.bottom
        width: root.width
        edge: root.color
        rotation: 180
        shown: root.bottomFadeShown
    }
}
