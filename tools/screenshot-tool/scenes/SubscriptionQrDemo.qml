import QtQuick
import Ovelin
import OvelinStandIns

// The settings tab with the subscription link revealed as a QR code.
Rectangle {
    color: Theme.background

    SettingsPage {
        id: page
        anchors.fill: parent
        bottomClearance: 20
        settingsState: SettingsFixture { backend: "XiaoV2Board" }
        subscriptionQrController: SubscriptionQrStandIn {
            givenLink: "https://panel.example.com/api/v1/client/subscribe?token=0b1c2d3e4f5a69788796a5b4c3d2e1f0"
        }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: {
            page.subscriptionQrController.reveal()
            page.listView.contentY = page.subscriptionQrCard.y - 40
        }
    }
}
