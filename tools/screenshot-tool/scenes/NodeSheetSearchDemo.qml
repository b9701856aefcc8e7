import QtQuick
import Ovelin

// The node selector sheet searched for "香港", fastest first.
Rectangle {
    id: scene
    color: Theme.background

    HomePage {
        id: page
        anchors.fill: parent
        homeState: HomeFixture {
            proxyOn: true
            Component.onCompleted: show({ panelMeta: { "香港 01 | IPLC": { rate: 2, online: true } } })
        }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: {
            page._showNodeSelector()
            fill.start()
        }
    }

    Timer {
        id: fill
        interval: 50
        onTriggered: {
            const sheet = page.nodeSheet
            if (sheet === null)
                return
            sheet.searchField.text = "香港"
            sheet.shown.fastestFirst = true
            sheet.searchField.field.forceActiveFocus()
        }
    }
}
