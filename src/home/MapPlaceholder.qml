import QtQuick
import Ovelin

// The room of the world map: the page's background until the map is drawn here.
Rectangle {
    property bool rounded: false

    radius: rounded ? 16 : 0
    color: rounded ? Theme.surface : "transparent"
}
