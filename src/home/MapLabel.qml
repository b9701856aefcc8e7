import QtQuick
import Ovelin

// The label under a world map's marker: one line of at most 160 pixels, centred on the
// marker (the parent's origin).
Text {
    objectName: "markerLabel"
    visible: text !== ""
    width: Math.min(160, implicitWidth)
    x: -width / 2
    elide: Text.ElideRight
    maximumLineCount: 1
    horizontalAlignment: Text.AlignHCenter
    font.pixelSize: 11
    font.weight: Font.Medium
    color: Theme.dark ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(0, 0, 0, 0.54)
}
