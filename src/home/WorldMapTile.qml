import QtQuick
import Ovelin

// The world map drawn from basemap tiles (web mercator), centred so that the location sits
// above the middle by `verticalShift` of the view. The first location is snapped to; later
// ones are glided to over 1.2 s. Tiles that do not load leave a light grey background.
WorldMapBase {
    id: root

    readonly property real markerLat: known ? lat : 35
    readonly property real markerLng: known ? lng : 104
    readonly property alias viewLat: mover.lat
    readonly property alias viewLng: mover.lng
    readonly property alias viewZoom: mover.zoom

    // The view's centre for a zoom: above the marker by the shift of a tile level's height.
    function _centreLat(placeLat, zoom) {
        const shifted = placeLat - 360 / Math.pow(2, Math.round(zoom)) * verticalShift
        return Math.max(-85, Math.min(85, shifted))
    }

    // Reads the place itself: the marker bindings may not have caught up yet.
    onPlaceView: function (animate) {
        const known = _known()
        const zoom = known ? 6 : 4
        const placeLat = known ? lat : 35
        const placeLng = known ? lng : 104
        if (animate)
            mover.glideTo(_centreLat(placeLat, zoom), placeLng, zoom)
        else
            mover.jumpTo(_centreLat(placeLat, zoom), placeLng, zoom)
    }

    MapMotion { id: mover }

    MapTileLayer {
        id: tiles
        objectName: "tileLayer"
        anchors.fill: parent
        lat: mover.lat
        lng: mover.lng
        zoom: mover.zoom
        dark: Theme.dark
        markerLat: root.markerLat
        markerLng: root.markerLng
    }

    // The marker layer, only while a location is known.
    Item {
        objectName: "mapMarker"
        visible: root.known
        x: tiles.markerPoint.x
        y: tiles.markerPoint.y

        // The pulse ring: from 6 to 32, fading as it grows.
        Rectangle {
            visible: root.pulse > 0
            width: 2 * (6 + 26 * root.pulse)
            height: width
            x: -width / 2
            y: -height / 2
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: root.markerColor
            opacity: (1 - root.pulse) * 0.35
        }

        Rectangle {
            width: 28
            height: 28
            x: -14
            y: -14
            radius: 14
            color: Qt.rgba(root.markerColor.r, root.markerColor.g, root.markerColor.b, 0.18)
        }

        Rectangle {
            objectName: "markerDot"
            width: 12
            height: 12
            x: -6
            y: -6
            radius: 6
            color: root.markerColor
        }

        // The label's box is 24 high, its centre 30 below the marker.
        MapLabel {
            text: root.label
            y: 30 - height / 2
        }
    }
}
