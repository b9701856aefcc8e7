import QtQuick
import Ovelin
import QtTest

Item {
    width: 400
    height: 300

    Pressable {
        id: pressable
        property int taps: 0
        x: 20
        y: 20
        width: 120
        height: 44
        action: function () { taps++ }
        Rectangle { width: 120; height: 44; color: "steelblue" }
    }

    SettingsActionTile {
        id: tile
        property int taps: 0
        y: 100
        width: 400
        icon: "language"
        label: "Language"
        action: function () { taps++ }
    }

    TestCase {
        name: "Pressable"
        when: windowShown

        function init() {
            pressable.enabled = true
            pressable.action = function () { pressable.taps++ }
            pressable.taps = 0
            tryCompare(pressable, "contentScale", 1)
        }

        function test_pressShrinksAndTapRuns() {
            mousePress(pressable)
            tryCompare(pressable, "contentScale", 0.965)
            mouseRelease(pressable)
            compare(pressable.taps, 1)
            tryCompare(pressable, "contentScale", 1)
        }

        function test_inactiveDoesNotReact_data() {
            return [
                { tag: "disabled", enabled: false, withAction: true },
                { tag: "no action", enabled: true, withAction: false }
            ]
        }

        function test_inactiveDoesNotReact(data) {
            pressable.enabled = data.enabled
            if (!data.withAction)
                pressable.action = null
            mousePress(pressable)
            wait(120)
            compare(pressable.contentScale, 1)
            mouseRelease(pressable)
            mouseClick(pressable)
            compare(pressable.taps, 0)
        }

        function test_disablingMidPressSpringsBack() {
            mousePress(pressable)
            tryCompare(pressable, "contentScale", 0.965)
            pressable.enabled = false
            tryCompare(pressable, "contentScale", 1)
            mouseRelease(pressable)
            compare(pressable.taps, 0)
        }
    }

    TestCase {
        name: "SettingsActionTile"
        when: windowShown

        function test_tapsRunOnlyWhileNotBusy_data() {
            return [
                { tag: "idle", busy: false, taps: 1 },
                { tag: "busy", busy: true, taps: 0 }
            ]
        }

        function test_tapsRunOnlyWhileNotBusy(data) {
            tile.taps = 0
            tile.busy = data.busy
            mouseClick(tile)
            compare(tile.taps, data.taps)
        }
    }
}
