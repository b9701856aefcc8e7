import QtQuick
import QtQuick.Shapes
import Ovelin

// The offline world map: land as a dot grid around the location, the location marked with
// a dot, a glow, its label and, while traffic goes through the core, three pulses. A new
// location glides there over 1.2 s; the first one is shown at once.
Item {
    id: root

    // Degrees, or null while no location is known.
    property var lat: null
    property var lng: null
    property bool active: false
    property string city
    property string country
    property real verticalShift: 0.5

    readonly property bool known: _isKnown(lat, lng)
    readonly property string label: city !== "" && country !== "" ? city + ", " + country
                                    : city + country
    readonly property color markerColor: active ? Theme.success : Theme.primary

    // Where the view goes from and to; `moveT` runs 0 → 1, eased, during a move.
    property real startLat: 35
    property real startLng: 104
    property real startZoom: 2.5
    property real targetLat: 35
    property real targetLng: 104
    property real targetZoom: 2.5
    property real moveT: 1
    readonly property real viewLat: startLat + (targetLat - startLat) * moveT
    readonly property real viewLng: startLng + (targetLng - startLng) * moveT
    readonly property real viewZoom: startZoom + (targetZoom - startZoom) * moveT

    // The pulse: 0 → 1 over 2 s, three times, then it rests at 0.
    property real pulse: 0
    readonly property alias pulsing: pulses.running

    property bool _hadLocation: false

    function _isKnown(la, ln) {
        return typeof la === "number" && typeof ln === "number"
    }

    // Read in the handlers below: they may run before the `known` binding has caught up.
    function _known() { return _isKnown(lat, lng) }

    function _updateTarget(animate) {
        const known = _known()
        const lat2 = known ? lat : 35
        const lng2 = known ? lng : 104
        const zoom2 = known ? 4.5 : 2.5
        if (animate && (lat2 !== targetLat || lng2 !== targetLng)) {
            startLat = viewLat
            startLng = viewLng
            startZoom = viewZoom
            targetLat = lat2
            targetLng = lng2
            targetZoom = zoom2
            move.restart()
        } else {
            move.stop()
            startLat = targetLat = lat2
            startLng = targetLng = lng2
            startZoom = targetZoom = zoom2
            moveT = 1
        }
    }

    function _updatePulse() {
        const shouldPlay = _known() && active
        if (shouldPlay && !pulses.running) {
            pulse = 0
            pulses.restart()
        } else if (!shouldPlay && pulses.running) {
            pulses.stop()
            pulse = 0
        }
    }

    function _locationChanged() {
        _updateTarget(_hadLocation && _known())
        _hadLocation = _known()
        _updatePulse()
    }

    onLatChanged: _locationChanged()
    onLngChanged: _locationChanged()
    onActiveChanged: _updatePulse()
    Component.onCompleted: {
        _updateTarget(false)
        _hadLocation = _known()
        _updatePulse()
    }

    NumberAnimation {
        id: move
        target: root
        property: "moveT"
        from: 0
        to: 1
        duration: 1200
        easing.type: Easing.InOutCubic
    }

    SequentialAnimation {
        id: pulses
        loops: 3
        NumberAnimation { target: root; property: "pulse"; from: 0; to: 1; duration: 2000 }
        onFinished: root.pulse = 0
    }

    clip: true

    DotMapGrid {
        id: grid
        objectName: "dotGrid"
        anchors.fill: parent
        lat: root.viewLat
        lng: root.viewLng
        zoom: root.viewZoom
        verticalShift: root.verticalShift
        color: Theme.primary
        dark: Theme.dark
    }

    // The marker layer, only while a location is known.
    Item {
        id: marker
        objectName: "mapMarker"
        visible: root.known
        readonly property real degreesPerPixel: 360 / (256 * Math.pow(2, root.viewZoom))
        readonly property real offset: 360 / Math.round(Math.pow(2, root.viewZoom))
                                       * root.verticalShift
        x: root.width / 2
        y: root.height / 2 - offset / degreesPerPixel

        // The pulse ring: eased out, growing from 6 to 32 and fading.
        Rectangle {
            readonly property real t: 1 - Math.pow(1 - root.pulse, 3)
            visible: root.pulse > 0
            width: 2 * (6 + 26 * t)
            height: width
            x: -width / 2
            y: -height / 2
            radius: width / 2
            color: "transparent"
            border.width: 2
            border.color: root.markerColor
            opacity: (1 - t) * 0.3
        }

        Shape {
            x: -16
            y: -16
            width: 32
            height: 32

            ShapePath {
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: 16
                    centerY: 16
                    centerRadius: 16
                    focalX: 16
                    focalY: 16
                    GradientStop {
                        position: 0.3
                        color: Qt.rgba(root.markerColor.r, root.markerColor.g,
                                       root.markerColor.b, 0.2)
                    }
                    GradientStop {
                        position: 1
                        color: Qt.rgba(root.markerColor.r, root.markerColor.g,
                                       root.markerColor.b, 0)
                    }
                }
                PathAngleArc {
                    centerX: 16
                    centerY: 16
                    radiusX: 16
                    radiusY: 16
                    sweepAngle: 360
                }
            }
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

        Text {
            objectName: "markerLabel"
            visible: root.label !== ""
            width: Math.min(160, implicitWidth)
            x: -width / 2
            y: 22
            text: root.label
            elide: Text.ElideRight
            maximumLineCount: 1
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 11
            font.weight: Font.Medium
            color: Theme.dark ? Qt.rgba(1, 1, 1, 0.7) : Qt.rgba(0, 0, 0, 0.54)
        }
    }
}
