import QtQuick
import Ovelin

// A latency as up to five lit bars; while `testing` a lit pair runs from left to right.
Item {
    id: root

    // Milliseconds, or null/undefined when there is no answer.
    property var latency: null
    // Lit bars, 0 … 5; a list row hands in its model's level instead of a latency.
    property int level: HomeViews.signalLevel(latency)
    property bool testing: false
    property real uiScale: 1

    readonly property string tone: HomeViews.signalTone(level)
    // The latency in words, for assistive technology.
    readonly property string spokenText: testing ? qsTrId("a11y.busy")
        : typeof latency === "number" ? qsTrId("a11y.latency_ms").replace("%1", latency)
        : qsTrId("a11y.latency_untested")
    readonly property color litColor: tone === "good" ? Theme.success
                                      : tone === "fair" ? Theme.warning : Theme.error
    // 0 … 1, repeating every 800 ms while testing.
    property real phase: 0
    readonly property int runner: Math.floor(5 * phase) % 5

    function barLit(i) {
        if (testing)
            return i === runner || i === (runner + 1) % 5
        return i < level
    }

    implicitWidth: (5 * 3 + 4 * 1.5) * uiScale
    implicitHeight: 13 * uiScale

    onTestingChanged: {
        if (testing) {
            sweep.restart()
        } else {
            sweep.stop()
            phase = 0
        }
    }
    Component.onCompleted: if (testing) sweep.start()

    NumberAnimation {
        id: sweep
        target: root
        property: "phase"
        from: 0
        to: 1
        duration: 800
        loops: Animation.Infinite
    }

    Row {
        anchors.bottom: parent.bottom
        spacing: 1.5 * root.uiScale

        // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate or a
        // component, though they are created here.
        // qmllint disable unqualified
        Repeater {
            model: 5

            Rectangle {
                required property int index
                objectName: "bar" + index
                readonly property bool lit: root.barLit(index)
                anchors.bottom: parent.bottom
                width: 3 * root.uiScale
                height: (5 + 2 * index) * root.uiScale
                radius: 1 * root.uiScale
                color: lit ? (root.testing ? Theme.primary : root.litColor) : "grey"
                opacity: lit ? 1 : 0.25
            }
        }
        // qmllint enable unqualified
    }
}
