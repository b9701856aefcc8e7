import QtQuick
import Ovelin

// A section heading of the buy sheet and the order page.
Text {
    width: parent ? parent.width : implicitWidth
    topPadding: 4
    color: Theme.textMuted
    font.pixelSize: 13
    font.weight: Font.DemiBold
}
