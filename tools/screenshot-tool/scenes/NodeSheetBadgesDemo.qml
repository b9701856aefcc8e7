import QtQuick
import Ovelin

// The node selector sheet with the panel's rate badges and offline nodes (greyed, last).
Rectangle {
    color: Theme.background

    HomePage {
        id: page
        anchors.fill: parent
        homeState: HomeFixture {
            proxyOn: true
            Component.onCompleted: show({ panelMeta: {
                "香港 01 | IPLC": { rate: 2, online: true },
                "香港 02": { rate: 1, online: true },
                "日本 东京 01": { rate: 0.5, online: true },
                "新加坡 01": { rate: 1.5, online: false },
                "台湾 01": { rate: 1, online: false },
                "韩国 首尔 01": { rate: 1, online: true },
                "英国 伦敦 01": { rate: 3, online: true } } })
        }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: {
            page._showNodeSelector()
            toEnd.start()
        }
    }

    // The offline nodes sit at the end of the list.
    Timer {
        id: toEnd
        interval: 100
        onTriggered: if (page.nodeSheet !== null) page.nodeSheet.list.positionViewAtEnd()
    }
}
