import QtQuick
import Ovelin

// The signed-in main screen: home, purchase and settings built once and kept alive side by
// side (only the selected one is visible), with the floating tab bar over them.
Rectangle {
    id: dashboard

    // Space the tab bar covers at the bottom of the pages; scrolling content should end
    // with this much room.
    readonly property real tabBarClearance: tabBar.height + 14 + 14
    readonly property alias controller: controller
    readonly property alias homePage: home
    readonly property alias purchasePage: purchase
    readonly property alias settingsPage: settings

    color: Theme.background

    DashboardController {
        id: controller
        homePage: home
        settingsPage: settings
    }

    HomePage {
        id: home
        anchors.fill: parent
        visible: controller.currentIndex === DashboardController.Home
    }

    PurchasePage {
        id: purchase
        anchors.fill: parent
        bottomClearance: dashboard.tabBarClearance
        visible: controller.currentIndex === DashboardController.Purchase
    }

    SettingsPage {
        id: settings
        anchors.fill: parent
        bottomClearance: dashboard.tabBarClearance
        visible: controller.currentIndex === DashboardController.Settings
    }

    // The home page's "buy a plan" shortcut.
    Connections {
        target: home
        ignoreUnknownSignals: true
        function onOpenPurchase() { controller.openPurchase() }
    }

    // A newer client build, found by the update checker (once after sign-in, or from
    // settings).
    Connections {
        target: UpdateChecker
        function onUpdateAvailable(current, target, url) {
            BottomSheets.showAppBottomSheet(dashboard, updateSheet,
                                            { current: current, target: target, url: url })
        }
    }

    Component {
        id: updateSheet
        UpdateSheet {}
    }

    DashboardTabBar {
        id: tabBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 14
        currentIndex: controller.currentIndex
        onTabTapped: function (index) { controller.selectTab(index) }
    }
}
