import QtQuick
import Ovelin

// A locale's flag at size × size, or an empty square of that size when it has none.
Item {
    id: root

    property string locale
    property real size: 24

    width: size
    height: size

    Image {
        anchors.fill: parent
        source: SettingsFormat.localeFlag(root.locale)
        sourceSize.width: Math.ceil(root.size * 2)
        sourceSize.height: Math.ceil(root.size * 2)
        visible: source.toString() !== ""
        layer.enabled: true
        layer.smooth: true
    }
}
