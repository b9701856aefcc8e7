import QtQuick
import Ovelin

// The selected node with its signal; a tap opens the node list. Until the core runs and
// the node names are known the row is dimmed to half and ignores taps.
Pressable {
    id: root

    required property HomePageState homeState
    property real uiScale: 1
    // Called on a tap while the row is active.
    property var openAction: null

    readonly property bool running: homeState !== null && homeState.coreRunning
    readonly property bool namesEmpty: homeState === null || homeState.nodes.count === 0
    readonly property bool fetching: running && namesEmpty
    readonly property bool rowActive: HomeViews.nodeRowActive(running, namesEmpty)
    readonly property string currentNode: homeState !== null ? homeState.currentNode : ""
    readonly property string labelKey: homeState === null ? "home.preparing"
        : HomeViews.nodeLabelKey(homeState.hasSubscribeData, homeState.hasPlan, running,
                                 homeState.loading, namesEmpty, currentNode)
    readonly property string label: labelKey !== "" ? qsTrId(labelKey) : currentNode

    opacity: rowActive ? 1 : 0.5
    action: rowActive && typeof openAction === "function" ? function () { root.openAction() } : null
    implicitHeight: card.implicitHeight
    focusRadius: 14
    Accessible.name: qsTrId("home.node_line") + ": " + root.label
    Accessible.description: trailing.visible ? rowSignal.spokenText : ""

    AppCard {
        id: card
        width: root.width
        padding: 12 * root.uiScale

        Item {
            width: parent.width
            height: Math.max(tile.height, texts.implicitHeight)

            Rectangle {
                id: tile
                anchors.verticalCenter: parent.verticalCenter
                width: 38 * root.uiScale
                height: width
                radius: 10 * root.uiScale
                color: root.running ? Theme.primarySoft : Theme.inputFill

                ActivityIndicator {
                    anchors.centerIn: parent
                    visible: root.fetching
                    radius: 9 * root.uiScale
                    color: Theme.primary
                }

                SvgIcon {
                    anchors.centerIn: parent
                    visible: !root.fetching
                    width: 19 * root.uiScale
                    height: width
                    name: "language"
                    color: root.running ? Theme.primary : Theme.textMuted
                }
            }

            Column {
                id: texts
                anchors.left: tile.right
                anchors.leftMargin: 10 * root.uiScale
                anchors.right: trailing.visible ? trailing.left : parent.right
                anchors.rightMargin: 8 * root.uiScale
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2 * root.uiScale

                Text {
                    width: parent.width
                    text: qsTrId("home.node_line")
                    color: Theme.textFaint
                    font.pixelSize: 11 * root.uiScale
                    elide: Text.ElideRight
                }

                FlagText {
                    objectName: "nodeLabel"
                    width: parent.width
                    plainText: root.label
                    color: Theme.text
                    font.pixelSize: 14 * root.uiScale
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                }
            }

            Row {
                id: trailing
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6 * root.uiScale
                visible: root.running && !root.fetching

                SignalBars {
                    id: rowSignal
                    objectName: "rowSignal"
                    anchors.verticalCenter: parent.verticalCenter
                    uiScale: root.uiScale
                    latency: root.homeState !== null ? root.homeState.currentLatency : null
                    testing: root.homeState !== null && root.homeState.latencyLoading
                }

                SvgIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 18 * root.uiScale
                    height: width
                    name: "chevron_right"
                    color: Theme.textFaint
                }
            }
        }
    }
}
