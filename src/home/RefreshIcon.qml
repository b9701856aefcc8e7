import QtQuick
import Ovelin

// The small refresh icon beside the plan's name: it fetches the subscription again and
// turns while a fetch runs with data on screen.
Pressable {
    id: root

    required property HomePageState homeState
    property real uiScale: 1

    width: 22 * uiScale
    height: width
    action: homeState !== null ? function () { root.homeState.fetchSubscribe() } : null
    focusRadius: width / 2
    Accessible.name: qsTrId("a11y.refresh_subscription")

    SvgIcon {
        id: icon
        objectName: "refreshIcon"
        anchors.centerIn: parent
        width: 16 * root.uiScale
        height: width
        name: "refresh"
        color: Theme.textMuted

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: root.homeState !== null && root.homeState.refreshing
            onStopped: icon.rotation = 0
        }
    }
}
