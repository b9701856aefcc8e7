import QtQuick
import QtTest
import Ovelin

Item {
    id: root
    width: 400
    height: 647

    ToastOverlay {
        id: overlay
        anchors.fill: parent
    }

    Component {
        id: spyComponent
        SignalSpy { signalName: "gone" }
    }

    TestCase {
        name: "Toasts"
        when: windowShown

        function cleanup() {
            tryVerify(function () { return overlay.banners.length === 0 }, 10000)
        }

        function test_tapDismissesAtOnce() {
            const banner = overlay.show(AppToast.Success, "Saved")
            const gone = spyComponent.createObject(root, { target: banner })
            tryCompare(banner, "progress", 1)
            const tapped = Date.now()

            mouseClick(banner)

            gone.wait(1000)
            verify(Date.now() - tapped < 3000 * timingScale / 2)
            // Past the moment its timer would have fired: nothing comes back to life.
            wait(3000 * timingScale)
            compare(gone.count, 1)
            compare(overlay.banners.length, 0)
        }

        // Below a page's bar the banner leaves the back arrow free to tap.
        function test_keepsClearOfThePageBar() {
            overlay.topClearance = 52
            const banner = overlay.show(AppToast.Error, "Failed")
            tryCompare(banner, "progress", 1)
            compare(banner.y, 64)
            verify(overlay.childAt(28, 26) === null)
            overlay.topClearance = 0
            compare(banner.y, 12)
            mouseClick(banner)
        }

        function test_lifetimeDependsOnTheKind_data() {
            return [
                { tag: "success", kind: AppToast.Success, seconds: 3 },
                { tag: "info", kind: AppToast.Info, seconds: 3 },
                { tag: "error", kind: AppToast.Error, seconds: 4 }
            ]
        }

        function test_lifetimeDependsOnTheKind(data) {
            const expected = data.seconds * 1000 * timingScale
            const shown = Date.now()
            const banner = overlay.show(data.kind, "Message")

            tryVerify(function () { return banner.leaving }, expected * 2)

            const lifetime = Date.now() - shown
            verify(lifetime >= expected - 20, "left after " + lifetime + " ms")
            // 500 ms is the gap between the short and the long toast at this scale.
            verify(lifetime < expected + 500, "left after " + lifetime + " ms")
        }

        function test_simultaneousToastsStackNewestOnTop() {
            const first = overlay.show(AppToast.Info, "First")
            const second = overlay.show(AppToast.Error, "Second")
            tryCompare(second, "progress", 1)
            tryCompare(first, "progress", 1)

            compare(first.y, second.y)
            verify(second.z > first.z)
            first.dismiss()
            second.dismiss()
        }

        function test_longTextStopsAtThreeLines() {
            const banner = overlay.show(AppToast.Info, "word ".repeat(200))
            const oneLine = overlay.show(AppToast.Info, "word")
            tryCompare(banner, "progress", 1)
            // Three lines of text, and the cut is marked.
            const lines = (banner.height - 24) / (oneLine.height - 24)
            verify(lines > 2.5 && lines < 3.5, "lines: " + lines)
            verify(findChild(banner, "message").truncated)
            banner.dismiss()
            oneLine.dismiss()
        }
    }
}
