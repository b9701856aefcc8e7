import QtQuick
import Ovelin

// The tile map on its own (tiles from the tool's fake panel), with traffic going through
// the core.
Rectangle {
    color: Theme.background

    WorldMapTile {
        anchors.fill: parent
        lat: 35.68
        lng: 139.69
        city: "东京"
        country: "日本"
        active: true
    }
}
