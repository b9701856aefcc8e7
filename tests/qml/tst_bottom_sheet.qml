import QtQuick
import QtTest
import Ovelin

Item {
    id: root
    width: 400
    height: 647

    Component {
        id: sheetContent
        BottomSheetWrapper {
            id: wrapper
            objectName: "wrapper"
            property int rows: 2
            Repeater {
                model: wrapper.rows
                Rectangle { width: 100; height: 60; color: "gray" }
            }
            Rectangle {
                objectName: "done"
                width: 100
                height: 40
                color: "green"
                MouseArea { anchors.fill: parent; onClicked: wrapper.sheet.dismiss("picked") }
            }
        }
    }

    TestCase {
        name: "BottomSheet"
        when: windowShown

        property var outcome
        property bool settled

        // Sheets live in the window's overlay, not under this item.
        function find(name) { return findChild(root.Window.contentItem, name) }

        function open(rows) {
            settled = false
            outcome = "not settled"
            BottomSheets.showAppBottomSheet(root, sheetContent, { rows: rows }).then(function (r) {
                outcome = r
                settled = true
            })
            tryVerify(function () { return find("done") !== null })
            wait(400) // the rise
            return find("done")
        }

        function test_heightFollowsContentUpToTheCap_data() {
            return [
                { tag: "short", rows: 2, capped: false },
                { tag: "taller than the window", rows: 20, capped: true }
            ]
        }

        function test_heightFollowsContentUpToTheCap(data) {
            const done = open(data.rows)
            const wrapper = find("wrapper")
            const sheetTop = done.mapToItem(root, 0, 0).y
            if (data.capped) {
                verify(wrapper.height <= root.height * 0.85 + 0.5, "height " + wrapper.height)
            } else {
                verify(wrapper.height < root.height * 0.85)
                // The whole content shows, the last row included.
                verify(sheetTop + done.height <= root.height)
            }
            keyClick(Qt.Key_Escape)
            tryVerify(function () { return settled })
            compare(outcome, undefined)
        }

        function test_dismissSettlesWithTheResult() {
            const done = open(2)
            mouseClick(done)
            tryVerify(function () { return settled })
            compare(outcome, "picked")
            tryVerify(function () { return find("done") === null })
        }

        function test_tapOutsideSettlesWithoutResult() {
            open(2)
            mouseClick(root, 200, 40)
            tryVerify(function () { return settled })
            compare(outcome, undefined)
        }
    }
}
