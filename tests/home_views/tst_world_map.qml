import QtQuick
import QtTest
import Ovelin

// The world maps: the dot map jumps to the first location and glides to later ones, the tile
// map snaps then glides and keeps the location above the middle; both pulse three times while
// active and label the marker; the card picks the rendering.
Item {
    id: root
    width: 400
    height: 400

    TestCase {
        name: "WorldMap"
        when: windowShown

        Component {
            id: mapComponent
            DotWorldMap { width: 400; height: 400 }
        }

        Component {
            id: tileComponent
            WorldMapTile { width: 400; height: 647 }
        }

        Component {
            id: cardComponent
            WorldMapCard { width: 400; height: 400 }
        }

        function init() { failOnWarning(/.*/) }

        function test_cardChoosesTheRendering_data() {
            return [
                { tag: "dot map", dotMap: true, layer: "dotGrid" },
                { tag: "tile map", dotMap: false, layer: "tileLayer" }
            ]
        }

        function test_cardChoosesTheRendering(data) {
            const card = createTemporaryObject(cardComponent, root,
                                               { dotMap: data.dotMap, lat: 10, lng: 20,
                                                 city: "A", country: "B", active: true })
            verify(card.map !== null)
            verify(findChild(card.map, data.layer) !== null)
            compare(card.map.lat, 10)
            compare(card.map.label, "A, B")
            verify(card.map.pulsing)
            compare(card.map.width, 400)
        }

        function test_tileMapSnapsThenGlides() {
            const map = createTemporaryObject(tileComponent, root, { verticalShift: 0.5 })
            compare(map.viewZoom, 4)
            compare(map.viewLng, 104)
            verify(!findChild(map, "mapMarker").visible)
            map.lat = 48.85
            map.lng = 2.35
            // Snapped: zoom 6, the centre 360 / 64 × 0.5 degrees south of the place.
            compare(map.viewZoom, 6)
            compare(map.viewLng, 2.35)
            fuzzyCompare(map.viewLat, 48.85 - 2.8125, 1e-9)
            const marker = findChild(map, "mapMarker")
            verify(marker.visible)
            fuzzyCompare(marker.x, 200, 0.5)
            verify(marker.y < 647 / 2 - 100, String(marker.y))

            map.lat = 35.68
            map.lng = 139.69
            tryVerify(function () { return map.viewLng > 2.35 }, 2000)
            verify(map.viewLng < 139.69, String(map.viewLng))
            tryCompare(map, "viewLng", 139.69, 3000)
            fuzzyCompare(map.viewLat, 35.68 - 2.8125, 1e-9)
        }

        function test_firstLocationJumpsLaterOnesGlide() {
            const map = createTemporaryObject(mapComponent, root)
            compare(map.viewLat, 35)
            compare(map.viewZoom, 2.5)
            verify(!findChild(map, "mapMarker").visible)
            map.lat = 48.85
            map.lng = 2.35
            compare(map.viewLat, 48.85)
            compare(map.viewLng, 2.35)
            compare(map.viewZoom, 4.5)
            verify(findChild(map, "mapMarker").visible)

            map.lat = 35.68
            map.lng = 139.69
            // On its way: neither where it was nor where it goes.
            tryVerify(function () { return map.viewLng > 2.35 }, 2000)
            verify(map.viewLng < 139.69, String(map.viewLng))
            tryCompare(map, "viewLng", 139.69, 3000)
            compare(map.viewLat, 35.68)
        }

        function test_threePulsesThenRest_data() {
            return [ { tag: "dot map", component: mapComponent },
                     { tag: "tile map", component: tileComponent } ]
        }

        function test_threePulsesThenRest(data) {
            const map = createTemporaryObject(data.component, root, { lat: 22.3, lng: 114.2 })
            verify(!map.pulsing)
            map.active = true
            verify(map.pulsing)
            // Three runs of 2 s each, then it rests at 0 and stays so.
            wait(5000)
            verify(map.pulsing)
            tryCompare(map, "pulsing", false, 3000)
            compare(map.pulse, 0)
            wait(300)
            verify(!map.pulsing)
            // Off and on again: three more.
            map.active = false
            map.active = true
            verify(map.pulsing)
            map.active = false
            verify(!map.pulsing)
            compare(map.pulse, 0)
        }

        function test_label_data() {
            return [
                { tag: "city and country", city: "Tokyo", country: "Japan", label: "Tokyo, Japan" },
                { tag: "country alone", city: "", country: "China", label: "China" },
                { tag: "none", city: "", country: "", label: "" }
            ]
        }

        function test_label(data) {
            const map = createTemporaryObject(mapComponent, root,
                                              { lat: 1, lng: 2, city: data.city, country: data.country })
            compare(map.label, data.label)
            compare(findChild(map, "markerLabel").visible, data.label !== "")
        }

        function test_gridDrawsLand() {
            const map = createTemporaryObject(mapComponent, root, { lat: 66, lng: 179.9 })
            const grid = findChild(map, "dotGrid")
            tryVerify(function () { return grid.dotsDrawn > 0 })
        }
    }
}
