import QtQuick
import Ovelin

// Three refreshable lists caught refreshing, done and failed.
Rectangle {
    color: Theme.background

    Column {
        anchors.fill: parent
        spacing: 1

        Repeater {
            model: ["refreshing", "done", "failed"]

            RefreshListView {
                id: list
                required property string modelData
                width: parent.width
                height: (parent.height - 2) / 3
                spacing: 8
                noMore: true
                model: 14
                delegate: Rectangle {
                    x: 8
                    width: list.width - 16
                    height: 40
                    radius: 10
                    color: Theme.card
                    Text {
                        anchors.centerIn: parent
                        text: "Order " + (1000 + index)
                        color: Theme.text
                        font.pixelSize: 12
                    }
                }
                Component.onCompleted: {
                    beginRefresh()
                    // Held in the result state for the picture (finishRefresh would fold it away).
                    if (modelData !== "refreshing") {
                        lastUpdated = new Date(2024, 5, 1, 9, 41)
                        refreshState = modelData
                    }
                }
            }
        }
    }
}
