import QtQuick
import Ovelin

// The small muted heading above a settings card.
Text {
    leftPadding: 6
    topPadding: 14
    bottomPadding: 6
    color: Theme.textMuted
    font.pixelSize: 13
    font.weight: Font.Medium
}
