import QtQuick
import Ovelin

// What both world maps share: the place they show, the marker colour, the label and the
// pulse. A map places its view in `onPlaceView`: without animation when the map is made and
// when the previous place was unknown, gliding when there was one.
Item {
    id: base

    // Degrees, or null while no location is known.
    property var lat: null
    property var lng: null
    // Traffic goes through the core: a green marker and three pulses.
    property bool active: false
    property string city
    property string country
    // How far above the middle the location is shown.
    property real verticalShift: 0.5

    readonly property bool known: _isKnown(lat, lng)
    readonly property color markerColor: active ? Theme.success : Theme.primary
    readonly property string label: city !== "" && country !== "" ? city + ", " + country
                                    : city + country
    readonly property alias pulse: pulser.value
    readonly property alias pulsing: pulser.running

    signal placeView(bool animate)

    property bool _hadLocation: false

    function _isKnown(la, ln) {
        return typeof la === "number" && typeof ln === "number"
    }

    // Read in the handlers below: they may run before the `known` binding has caught up.
    function _known() { return _isKnown(lat, lng) }

    function _locationChanged() {
        const had = _hadLocation
        _hadLocation = _known()
        placeView(had)
        pulser.update(_known() && active)
    }

    onLatChanged: _locationChanged()
    onLngChanged: _locationChanged()
    onActiveChanged: pulser.update(_known() && active)
    Component.onCompleted: {
        _hadLocation = _known()
        placeView(false)
        pulser.update(_known() && active)
    }

    clip: true

    MapPulse { id: pulser }
}
