import QtQuick
import Ovelin
import OvelinStandIns

// The purchase tab with recurring plans and a traffic pack, under the dashboard's tab bar.
Rectangle {
    id: root
    color: Theme.background

    CommerceData { id: data }

    PurchasePage {
        anchors.fill: parent
        bottomClearance: tabBar.height + 28
        controller: PurchaseStandIn {
            Component.onCompleted: show({ plans: data.plans })
        }
    }

    DashboardTabBar {
        id: tabBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 14
        currentIndex: 1
    }
}
