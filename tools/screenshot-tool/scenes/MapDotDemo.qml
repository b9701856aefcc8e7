import QtQuick
import Ovelin

// The offline dot map on its own, at a place by the date line so that the land on both sides
// of it shows; traffic goes through the core (green, pulsing).
Rectangle {
    color: Theme.background

    DotWorldMap {
        anchors.fill: parent
        lat: 64.73
        lng: 177.51
        city: "阿纳德尔"
        country: "俄罗斯"
        active: true
    }
}
