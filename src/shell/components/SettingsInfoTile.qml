import QtQuick
import Ovelin

// A settings row that only shows something: icon, label and the value on the right.
Item {
    id: root

    property string icon
    property string label
    property string value

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 52
    Accessible.role: Accessible.StaticText
    Accessible.name: root.label + ": " + root.value

    SvgIcon {
        id: glyph
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 20
        height: 20
        name: root.icon
        color: Theme.textMuted
    }

    Text {
        id: caption
        anchors.left: glyph.right
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, root.width * 0.5)
        text: root.label
        color: Theme.text
        font.pixelSize: 15
        elide: Text.ElideRight
    }

    Text {
        anchors.left: caption.right
        anchors.leftMargin: 12
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        horizontalAlignment: Text.AlignRight
        text: root.value
        color: Theme.textMuted
        font.pixelSize: 14
        elide: Text.ElideRight
    }
}
