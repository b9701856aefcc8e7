import QtQuick

// Makes its child tappable with a light press-in. Active only while enabled and given an
// `action`; inactive it shows the normal cursor, ignores input and a child caught
// mid-press springs back.
Item {
    id: root

    property var action: null
    readonly property bool active: enabled && typeof action === "function"
    readonly property bool down: area.pressed && active
    readonly property alias contentScale: holder.scale
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    onDownChanged: {
        pressIn.stop()
        release.stop()
        ;(down ? pressIn : release).start()
    }

    Item {
        id: holder
        anchors.fill: parent
    }

    NumberAnimation {
        id: pressIn
        target: holder
        property: "scale"
        to: 0.965
        duration: 80
        easing.type: Easing.OutCubic
    }

    NumberAnimation {
        id: release
        target: holder
        property: "scale"
        to: 1
        duration: 120
        easing.type: Easing.OutCubic
    }

    MouseArea {
        id: area
        anchors.fill: parent
        enabled: root.active
        cursorShape: root.active ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: root.action() // qmllint disable type
    }
}
