import QtQuick
import Ovelin

// The hairline between two rows of a settings card.
Rectangle {
    x: 50
    width: (parent ? parent.width : 0) - 50
    height: 0.5
    color: Theme.divider
}
