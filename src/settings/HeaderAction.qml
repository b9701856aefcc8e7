import QtQuick
import Ovelin

// An icon button of a page header.
Pressable {
    id: root

    property string icon
    property string tooltip

    width: 40
    height: 40
    focusRadius: 20
    Accessible.name: root.tooltip

    SvgIcon {
        anchors.centerIn: parent
        width: 21
        height: 21
        name: root.icon
        color: Theme.text
    }
}
