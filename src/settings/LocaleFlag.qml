import QtQuick
import Ovelin

// A locale's flag at size × size, or an empty square of that size when it has none.
Item {
    id: root

    property string locale
    property real size: 24

    readonly property string asset: SettingsFormat.localeFlag(locale)

    width: size
    height: size

    Image {
        anchors.fill: parent
        source: root.asset
        sourceSize.width: Math.ceil(root.size * 2)
        sourceSize.height: Math.ceil(root.size * 2)
        visible: root.asset !== ""
        layer.enabled: true
        layer.smooth: true
    }
}
