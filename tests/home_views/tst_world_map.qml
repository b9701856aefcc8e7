import QtQuick
import QtTest
import Ovelin

// The dot world map: jumps to the first location and glides to later ones, pulses three
// times while active, and labels the marker.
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

        function init() { failOnWarning(/.*/) }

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

        function test_threePulsesThenRest() {
            const map = createTemporaryObject(mapComponent, root, { lat: 22.3, lng: 114.2 })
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
