import QtQuick
import Ovelin

// A rounded square in a soft tint of `tint` with the icon in `tint`.
Rectangle {
    id: root

    property string icon
    property color tint: Theme.primary
    property real uiScale: 1

    width: 40 * uiScale
    height: width
    radius: 12 * uiScale
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.14)

    SvgIcon {
        anchors.centerIn: parent
        width: 22 * root.uiScale
        height: width
        name: root.icon
        color: root.tint
    }
}
