import QtQuick
import Ovelin
import QtTest

Item {
    width: 400
    height: 400

    ScrollShadow {
        id: shadow
        width: 300
        height: 200
        flickable: list
        color: "white"

        ListView {
            id: list
            anchors.fill: parent
            model: 0
            delegate: Rectangle { width: 300; height: 30; color: index % 2 ? "#ddd" : "#bbb" }
        }
    }

    TestCase {
        name: "ScrollShadow"
        when: windowShown

        function test_fades_data() {
            return [
                { tag: "shorter than the view", rows: 5, scrollTo: "start", top: false, bottom: false },
                { tag: "a little longer than the view", rows: 7, scrollTo: "start", top: false, bottom: true },
                { tag: "long, at the top", rows: 30, scrollTo: "start", top: false, bottom: true },
                { tag: "long, in the middle", rows: 30, scrollTo: "middle", top: true, bottom: true },
                { tag: "long, at the end", rows: 30, scrollTo: "end", top: true, bottom: false }
            ]
        }

        function test_fades(data) {
            list.model = data.rows
            if (data.scrollTo === "end")
                list.positionViewAtEnd()
            else if (data.scrollTo === "middle")
                list.positionViewAtIndex(15, ListView.Center)
            else
                list.positionViewAtBeginning()
            waitForRendering(shadow)
            compare(shadow.topFadeShown, data.top)
            compare(shadow.bottomFadeShown, data.bottom)
        }
    }
}
