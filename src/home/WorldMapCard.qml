import QtQuick
import Ovelin

// The home page's world map: the offline dot map when the brand's "use_dot_map" is exactly
// "true", otherwise the tile map. Both take the same fields.
Item {
    id: card

    property var lat: null
    property var lng: null
    property bool active: false
    property string city
    property string country
    property real verticalShift: 0.5
    property bool dotMap: HomeViews.useDotMap

    readonly property QtObject map: loader.item

    Loader {
        id: loader
        anchors.fill: parent
        sourceComponent: card.dotMap ? dotComponent : tileComponent
    }

    // Qt 6.4's qmllint takes this file's ids for unknown names inside a component, though
    // they are created here.
    // qmllint disable unqualified
    Component {
        id: dotComponent
        DotWorldMap {
            lat: card.lat
            lng: card.lng
            active: card.active
            city: card.city
            country: card.country
            verticalShift: card.verticalShift
        }
    }

    Component {
        id: tileComponent
        WorldMapTile {
            lat: card.lat
            lng: card.lng
            active: card.active
            city: card.city
            country: card.country
            verticalShift: card.verticalShift
        }
    }
}
