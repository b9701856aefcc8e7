import QtQuick

// Where a world map's view is: at once at a place, or on its way there over 1.2 s, eased in
// and out. `lat`, `lng` and `zoom` are the view's current values.
QtObject {
    id: motion

    property real startLat: 35
    property real startLng: 104
    property real startZoom: 4
    property real targetLat: 35
    property real targetLng: 104
    property real targetZoom: 4
    // 0 → 1 during a move, 1 at rest.
    property real t: 1
    readonly property real lat: startLat + (targetLat - startLat) * t
    readonly property real lng: startLng + (targetLng - startLng) * t
    readonly property real zoom: startZoom + (targetZoom - startZoom) * t
    readonly property bool moving: glide.running

    function jumpTo(lat2, lng2, zoom2) {
        glide.stop()
        startLat = targetLat = lat2
        startLng = targetLng = lng2
        startZoom = targetZoom = zoom2
        t = 1
    }

    // From wherever the view is now, even halfway through another move.
    function glideTo(lat2, lng2, zoom2) {
        startLat = lat
        startLng = lng
        startZoom = zoom
        targetLat = lat2
        targetLng = lng2
        targetZoom = zoom2
        glide.restart()
    }

    property NumberAnimation glide: NumberAnimation {
        target: motion
        property: "t"
        from: 0
        to: 1
        duration: 1200
        easing.type: Easing.InOutCubic
    }
}
