import QtQuick
import Ovelin

// A two-state switch (44 × 26) whose knob slides in 220 ms. It shows `checked` and asks for
// the other state with `toggled`; while `busy` a small ring turns inside the knob and taps
// are ignored. Space or Enter toggles it from the keyboard; give it `Accessible.name` (the
// caption of its row).
Item {
    id: root

    property bool checked: false
    property bool busy: false
    property bool interactive: true

    signal toggled()

    implicitWidth: 44
    implicitHeight: 26

    readonly property bool _active: interactive && !busy
    activeFocusOnTab: _active || activeFocus
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.focusable: _active
    Accessible.onToggleAction: if (root._active) root.toggled()
    Accessible.onPressAction: if (root._active) root.toggled()
    Keys.onPressed: function (event) {
        if (root._active && !event.isAutoRepeat && (event.key === Qt.Key_Space
                || event.key === Qt.Key_Return || event.key === Qt.Key_Enter)) {
            event.accepted = true
            root.toggled()
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: root.checked ? Theme.primary : Theme.tabInactive
        opacity: root.interactive ? 1 : 0.6

        Behavior on color {
            ColorAnimation { duration: 220 }
        }
    }

    Rectangle {
        id: knob
        y: 2
        x: root.checked ? root.width - width - 2 : 2
        width: 22
        height: 22
        radius: 11
        color: "white"

        Behavior on x {
            NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
        }

        ActivityIndicator {
            anchors.centerIn: parent
            visible: root.busy
            running: root.busy
            radius: 7
            color: Theme.primary
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: root.interactive && !root.busy
        onClicked: root.toggled()
    }

    Rectangle {
        objectName: "focusRing"
        anchors.fill: parent
        anchors.margins: -3
        radius: height / 2
        color: "transparent"
        border.width: 2
        border.color: Theme.primary
        visible: root.activeFocus
    }
}
