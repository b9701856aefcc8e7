import QtQuick
import QtQuick.Shapes
import Ovelin

// The offline world map: land as a dot grid around the location, the location marked with
// a dot, a glow, its label and, while traffic goes through the core, three pulses. A new
// location glides there over 1.2 s; the first one is shown at once.
WorldMapBase {
    id: root

    readonly property alias viewLat: mover.lat
    readonly property alias viewLng: mover.lng
    readonly property alias viewZoom: mover.zoom

    // Glides only to a place other than the one it is going to.
    onPlaceView: function (animate) {
        const known = _known()
        const lat2 = known ? lat : 35
        const lng2 = known ? lng : 104
        const zoom2 = known ? 4.5 : 2.5
        if (animate && (lat2 !== mover.targetLat || lng2 !== mover.targetLng))
            mover.glideTo(lat2, lng2, zoom2)
        else
            mover.jumpTo(lat2, lng2, zoom2)
    }

    MapMotion { id: mover; startZoom: 2.5; targetZoom: 2.5 }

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

        MapLabel {
            text: root.label
            y: 22
        }
    }
}
