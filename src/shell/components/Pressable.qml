import QtQuick
import Ovelin

// Makes its child tappable with a light press-in. Active only while enabled and given an
// `action`; inactive it shows the normal cursor, ignores input and a child caught
// mid-press springs back. An active one is a tab stop: Enter or Space runs the action, a
// ring shows keyboard focus, and assistive technology sees a button whose press action
// runs the action too. The button is named by the texts it shows, in order; one that shows
// only an icon sets `Accessible.name` itself.
Item {
    id: root

    property var action: null
    readonly property bool active: enabled && typeof action === "function"
    // Corner radius of the focus ring; follow the shape of the child.
    property real focusRadius: 12
    // How far the ring sits inside the item's edges (negative: outside, the default); a
    // line of a clipped list draws it inside.
    property real focusInset: -3
    // Items shown inside a list take focus through the list's own keys, not Tab.
    property bool tabStop: true
    // Whether the focus ring shows; a list shows it on its current line instead.
    property bool showFocus: activeFocus

    function _shownTexts(item) {
        const parts = []
        const kids = item.children
        for (let i = 0; i < kids.length; ++i) {
            const kid = kids[i]
            if (!kid.visible || kid.opacity === 0)
                continue
            const text = kid["text"]
            if (typeof text === "string") {
                if (text.trim() !== "")
                    parts.push(text.trim())
            } else {
                const inner = _shownTexts(kid)
                if (inner !== "")
                    parts.push(inner)
            }
        }
        return parts.join(" ")
    }

    function trigger() {
        if (root.active)
            root.action() // qmllint disable type
    }
    readonly property bool down: area.pressed && active
    readonly property alias contentScale: holder.scale
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    // Qt refuses to drop the tab stop of the focused item (a button turning busy under
    // Enter); it goes once the focus has moved on.
    activeFocusOnTab: (active || activeFocus) && tabStop
    Accessible.role: Accessible.Button
    Accessible.name: _shownTexts(holder)
    Accessible.focusable: active
    Accessible.onPressAction: root.trigger()
    Keys.onPressed: function (event) {
        if (!root.active || event.isAutoRepeat)
            return
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            event.accepted = true
            root.trigger()
        }
    }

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
        onClicked: root.trigger()
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: root.focusInset
        radius: Math.max(0, root.focusRadius - root.focusInset)
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
        visible: root.showFocus
    }
}
