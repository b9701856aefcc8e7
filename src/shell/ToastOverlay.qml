import QtQuick
import Ovelin

// Shows every AppToast request above the current screen. There is no queue: toasts raised
// close together lie on top of each other at the same place, the newest uppermost.
// The layer itself must take no room (give it a width, not a height): it lies in the popup
// overlay, outside every sheet, and while a modal sheet is open the overlay hands every
// pointer and wheel event that lands on an item outside the sheet to the sheet, which
// swallows it. A full-window layer would eat the wheel meant for the sheet's list; only the
// banners, which hang below it, take input.
Item {
    id: overlay

    // The banners currently shown, oldest first.
    readonly property var banners: _banners
    // Height of the bar at the top of the current page (a pushed page's back arrow and
    // title); banners lie below it, so that they never take a tap meant for the bar.
    property real topClearance: 0
    property var _banners: []

    Component {
        id: bannerComponent
        ToastBanner {}
    }

    function show(kind, text) {
        const banner = bannerComponent.createObject(overlay, {
            kind: kind, text: text, duration: AppToast.durationMs(kind), z: _nextZ++,
            restY: Qt.binding(function () { return 12 + overlay.topClearance })
        })
        _banners = _banners.concat([banner])
        banner.gone.connect(function () {
            _banners = _banners.filter(function (b) { return b !== banner })
            banner.destroy()
        })
        return banner
    }

    property int _nextZ: 1

    Connections {
        target: AppToast
        function onToastRequested(kind, text) { overlay.show(kind, text) }
    }
}
