import QtQuick
import Ovelin

// A tappable settings row (`action: function () { … }`): icon, label and a chevron; while
// `busy` a small activity indicator replaces the chevron and taps are ignored. `destructive` draws it in the
// error colour (sign out).
Pressable {
    id: root

    property string icon
    property string label
    property bool busy: false
    property bool destructive: false

    readonly property color accent: destructive ? Theme.error : Theme.primary

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 52
    enabled: !busy
    focusRadius: 10
    Accessible.name: root.label

    Item {
        width: root.width
        height: root.height

        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Theme.text
            opacity: root.down ? 0.05 : 0
        }

        SvgIcon {
            id: glyph
            anchors.left: parent.left
            anchors.leftMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            name: root.icon
            color: root.accent
        }

        Text {
            anchors.left: glyph.right
            anchors.leftMargin: 14
            anchors.right: trailing.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.label
            color: root.destructive ? Theme.error : Theme.text
            font.pixelSize: 15
            elide: Text.ElideRight
        }

        Item {
            id: trailing
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20

            SvgIcon {
                anchors.fill: parent
                visible: !root.busy
                name: "chevron_right"
                color: Theme.textFaint
            }

            ActivityIndicator {
                anchors.centerIn: parent
                visible: root.busy
                running: root.busy
                radius: 9
            }
        }
    }
}
