import QtQuick
import Ovelin
import QtTest

// The shared widgets from the keyboard and to assistive technology: tab stops, the focus
// ring, Enter and Space, and the names they give themselves.
Item {
    id: root
    width: 400
    height: 400

    IosStyleInput {
        id: input
        property int submits: 0
        y: 10
        width: 360
        hint: "E-mail"
        onSubmitted: submits++
    }

    Pressable {
        id: iconOnly
        property int taps: 0
        y: 70
        width: 40
        height: 40
        action: function () { taps++ }
        Accessible.name: "Refresh"
        Rectangle { width: 40; height: 40; color: "steelblue" }
    }

    Pressable {
        id: inactive
        y: 120
        width: 120
        height: 40
        Text { text: "Not ready" }
    }

    AppButton {
        id: button
        property int clicks: 0
        y: 170
        width: 200
        text: "Sign in"
        onClicked: clicks++
    }

    Pressable {
        id: texts
        y: 230
        width: 300
        height: 40
        action: function () {}
        Column {
            Text { text: "Language" }
            Text { text: "English" }
            Text { text: "hidden"; visible: false }
        }
    }

    TestCase {
        name: "KeyboardWidgets"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
            input.submits = 0
            iconOnly.taps = 0
            button.clicks = 0
            button.busy = false
            input.forceActiveFocus()
        }

        function ring(item) { return findChild(item, "focusRing") }

        // Tab goes field, icon button, button, text button; the inactive one is skipped.
        function test_tabOrderSkipsInactive() {
            verify(input.field.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(iconOnly.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(button.activeFocus)
            keyClick(Qt.Key_Tab)
            verify(texts.activeFocus)
            keyClick(Qt.Key_Tab, Qt.ShiftModifier)
            verify(button.activeFocus)
            verify(!inactive.activeFocusOnTab)
        }

        function test_ringFollowsFocus() {
            verify(!ring(iconOnly).visible)
            iconOnly.forceActiveFocus()
            verify(ring(iconOnly).visible)
            button.forceActiveFocus()
            verify(!ring(iconOnly).visible)
            verify(ring(button).visible)
            compare(input.border.width, 0)
            input.forceActiveFocus()
            compare(input.border.width, 2)
        }

        function test_keysRunTheAction_data() {
            return [
                { tag: "Return", key: Qt.Key_Return },
                { tag: "Enter", key: Qt.Key_Enter },
                { tag: "Space", key: Qt.Key_Space }
            ]
        }

        function test_keysRunTheAction(data) {
            iconOnly.forceActiveFocus()
            keyClick(data.key)
            compare(iconOnly.taps, 1)
            button.forceActiveFocus()
            keyClick(data.key)
            compare(button.clicks, 1)
            // A busy button ignores the keys as it ignores taps.
            button.busy = true
            keyClick(data.key)
            compare(button.clicks, 1)
        }

        function test_enterSubmitsTheField() {
            keyClick(Qt.Key_Return)
            compare(input.submits, 1)
        }

        function test_accessibleNames() {
            compare(iconOnly.Accessible.name, "Refresh")
            compare(button.Accessible.name, "Sign in")
            compare(texts.Accessible.name, "Language English")
            compare(input.field.Accessible.name, "E-mail")
            compare(button.Accessible.role, Accessible.Button)
        }
    }
}
