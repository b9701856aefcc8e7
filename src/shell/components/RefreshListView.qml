import QtQuick
import Ovelin

// The one pull-to-refresh list of the client. Pull the list down past the indicator and
// let go: `refreshRequested` is emitted and the indicator stays until the owner calls
// `finishRefresh(true | false)`. `noMore` shows the end-of-list line under the items.
ListView {
    id: list

    property bool noMore: false
    // Time of the last successful refresh (a Date), shown under the indicator text.
    property var lastUpdated: null
    // idle, armed, refreshing, done, failed
    property string refreshState: "idle"
    readonly property bool refreshing: refreshState === "refreshing"
    readonly property real indicatorHeight: 64
    readonly property real pulled: Math.max(0, originY - topMargin - contentY)

    signal refreshRequested()

    function beginRefresh() {
        if (refreshing)
            return
        collapse.stop()
        refreshState = "refreshing"
        topMargin = indicatorHeight
        // Started from code while the list rests at the top: bring the indicator into view.
        if (!dragging && !flicking && contentY <= originY)
            contentY = originY - topMargin
        refreshRequested()
    }

    function finishRefresh(success) {
        if (!refreshing)
            return
        if (success)
            lastUpdated = new Date()
        refreshState = success ? "done" : "failed"
        hold.restart()
    }

    boundsBehavior: Flickable.DragOverBounds
    clip: true

    onPulledChanged: {
        if (!dragging || refreshState === "refreshing")
            return
        if (refreshState === "idle" || refreshState === "armed")
            refreshState = pulled >= indicatorHeight ? "armed" : "idle"
    }
    onDraggingChanged: {
        if (!dragging && refreshState === "armed")
            beginRefresh()
    }

    // Qt 6.4's qmllint takes this file's ids for unknown names inside a delegate or a
    // component, though they are created here.
    // qmllint disable unqualified
    footer: Item {
        width: list.width
        height: list.noMore && list.count > 0 ? 44 : 0
        visible: height > 0

        Text {
            anchors.centerIn: parent
            text: qsTrId("common.no_more")
            color: Theme.textFaint
            font.pixelSize: 12
        }
    }
    // qmllint enable unqualified

    Timer {
        id: hold
        interval: Theme.refreshResultHoldMs
        onTriggered: list._fold()
    }

    // Folds the indicator away; a list scrolled down meanwhile stays where it is.
    function _fold() {
        if (contentY < originY - 0.5) {
            collapse.start()
            return
        }
        topMargin = 0
        refreshState = "idle"
    }

    SequentialAnimation {
        id: collapse
        ParallelAnimation {
            NumberAnimation { target: list; property: "topMargin"; to: 0; duration: 240; easing.type: Easing.OutCubic }
            NumberAnimation {
                target: list
                property: "contentY"
                to: list.originY
                duration: 240
                easing.type: Easing.OutCubic
            }
        }
        ScriptAction { script: list.refreshState = "idle" } // qmllint disable type
    }

    // Lives in the content just above the first item: pulling reveals it, refreshing keeps
    // it in view through the top margin.
    Item {
        id: indicator
        parent: list.contentItem
        y: list.originY - height
        width: list.width
        height: list.indicatorHeight
        visible: list.pulled > 0 || list.refreshState !== "idle"

        Column {
            anchors.centerIn: parent
            spacing: 3

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8

                Item {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18
                    height: 18

                    ActivityIndicator {
                        anchors.centerIn: parent
                        radius: 8
                        visible: list.refreshing
                        running: list.refreshing
                    }

                    SvgIcon {
                        anchors.fill: parent
                        visible: !list.refreshing
                        color: list.refreshState === "failed" ? Theme.error : Theme.textMuted
                        name: list.refreshState === "done" ? "done"
                              : list.refreshState === "failed" ? "close" : "arrow_downward"
                        rotation: list.refreshState === "armed" ? 180 : 0
                        Behavior on rotation { NumberAnimation { duration: 160 } }
                    }
                }

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.textMuted
                    font.pixelSize: 13
                    text: {
                        switch (list.refreshState) {
                        case "armed": return qsTrId("common.release_refresh")
                        case "refreshing": return qsTrId("common.refreshing")
                        case "done": return qsTrId("common.refresh_done")
                        case "failed": return qsTrId("common.refresh_failed")
                        default: return qsTrId("common.pull_refresh")
                        }
                    }
                }
            }

            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: list.lastUpdated !== null
                color: Theme.textFaint
                font.pixelSize: 11
                text: list.lastUpdated !== null
                      ? qsTrId("common.last_update").arg(Qt.formatTime(list.lastUpdated, "hh:mm"))
                      : ""
            }
        }
    }
}
