import QtQuick

// The marker's pulse: `value` runs 0 → 1 over 2 s three times, then rests at 0. The map
// calls `update` when its place or its active flag changes: a series starts when one should
// play and none runs, and stops at once when none should play.
QtObject {
    id: pulse

    property real value: 0
    readonly property bool running: series.running

    function update(shouldPlay) {
        if (shouldPlay && !series.running) {
            value = 0
            series.restart()
        } else if (!shouldPlay && series.running) {
            series.stop()
            value = 0
        }
    }

    property SequentialAnimation series: SequentialAnimation {
        loops: 3
        NumberAnimation { target: pulse; property: "value"; from: 0; to: 1; duration: 2000 }
        onFinished: pulse.value = 0
    }
}
