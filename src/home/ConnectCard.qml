import QtQuick
import Ovelin

// The system-proxy and enhanced-mode switches side by side. They show their state at all
// times but only react while the core runs.
Item {
    id: root

    required property HomePageState homeState
    property real uiScale: 1

    readonly property bool running: homeState !== null && homeState.coreRunning
    readonly property alias systemProxyButton: proxyButton
    readonly property alias enhancedModeButton: tunButton

    implicitHeight: Math.max(proxyButton.implicitHeight, tunButton.implicitHeight)

    Row {
        anchors.fill: parent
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
}
