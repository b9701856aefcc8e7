import QtQuick
import Ovelin

// The system-proxy and enhanced-mode switches side by side. They show their state at all
// times but only react while the core runs. Below them, while the core is not running for
// a reason (it stopped, restarts were given up, the start failed), that reason and a retry.
Item {
    id: root

    required property HomePageState homeState
    property real uiScale: 1

    readonly property bool running: homeState !== null && homeState.coreRunning
    readonly property alias systemProxyButton: proxyButton
    readonly property alias enhancedModeButton: tunButton
    readonly property string problem: homeState !== null && !running ? homeState.coreProblem : ""

    implicitHeight: buttons.height + (problem !== "" ? status.implicitHeight + 8 * uiScale : 0)

    Row {
        id: buttons
        width: parent.width
        height: Math.max(proxyButton.implicitHeight, tunButton.implicitHeight)
        spacing: 8 * root.uiScale

        ModeButton {
            id: proxyButton
            width: (root.width - parent.spacing) / 2
            height: root.height
            uiScale: root.uiScale
            icon: "http"
            caption: qsTrId("home.system_proxy")
            on: root.homeState !== null && root.homeState.systemProxy
            action: root.running ? function () { root.homeState.toggleHttpProxy() } : null
        }

        ModeButton {
            id: tunButton
            width: (root.width - parent.spacing) / 2
            height: root.height
            uiScale: root.uiScale
            icon: "shield"
            caption: qsTrId("home.enhanced_mode")
            on: root.homeState !== null && root.homeState.tunEnabled
            action: root.running ? function () { root.homeState.toggleTunMode() } : null
        }
    }

    Row {
        id: status
        objectName: "coreProblem"
        anchors.top: buttons.bottom
        anchors.topMargin: 8 * root.uiScale
        width: parent.width
        spacing: 8 * root.uiScale
        visible: root.problem !== ""

        Text {
            id: problemText
            width: parent.width - (retry.visible ? retry.width + parent.spacing : 0)
            anchors.verticalCenter: parent.verticalCenter
            text: root.problem
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
            color: Theme.error
            font.pixelSize: 12 * root.uiScale
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }

        AppButton {
            id: retry
            objectName: "coreRetryButton"
            visible: root.homeState !== null && root.homeState.coreCanRetry
            width: 88 * root.uiScale
            height: 32 * root.uiScale
            variant: "outlined"
            text: qsTrId("common.retry")
            onClicked: root.homeState.retryCore()
        }
    }
}
