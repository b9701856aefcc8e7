import QtQuick
import Ovelin

// Taller than wide: the map fills the page under a fading mask; the notices at the top,
// the switches, the node row and the subscription card at the bottom.
HomeLayout {
    id: root

    connectCard: connect
    nodeRow: nodes
    noticeCarousel: carousel

    WorldMapCard {
        objectName: "worldMap"
        anchors.fill: parent
        lat: root.location.lat !== undefined ? root.location.lat : null
        lng: root.location.lng !== undefined ? root.location.lng : null
        city: root.location.city || ""
        country: root.location.country || ""
        active: root.homeState !== null && (root.homeState.systemProxy || root.homeState.tunEnabled)
        verticalShift: 0.5
    }

    // The map fades into the page at the top, and under the controls at the bottom.
    Item {
        id: mask
        objectName: "gradientMask"
        anchors.fill: parent
        enabled: false
        readonly property color pageColor: Theme.dark ? "#0F0F0F" : "#F2F2F7"
        readonly property color clear: Qt.rgba(pageColor.r, pageColor.g, pageColor.b, 0)

        Rectangle {
            width: parent.width
            height: 80
            gradient: Gradient {
                GradientStop { position: 0; color: mask.pageColor }
                GradientStop { position: 1; color: mask.clear }
            }
        }

        Rectangle {
            y: 80 + (parent.height - 80) / 4
            width: parent.width
            height: (parent.height - 80) * 3 / 4
            gradient: Gradient {
                GradientStop { position: 0; color: mask.clear }
                GradientStop {
                    position: 0.5
                    color: Qt.rgba(mask.pageColor.r, mask.pageColor.g,
                                   mask.pageColor.b, 0.7)
                }
                GradientStop { position: 1; color: mask.pageColor }
            }
        }
    }

    NoticeCarousel {
        id: carousel
        anchors.top: parent.top
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 20 * root.uiScale
        anchors.rightMargin: 20 * root.uiScale
        homeState: root.homeState
        uiScale: root.uiScale
        visible: root.hasNotices
        onOpenNotice: function (index) { root.openNotice(index) }
    }

    Column {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 20 * root.uiScale
        anchors.rightMargin: 20 * root.uiScale
        // Room for the floating tab bar.
        anchors.bottomMargin: 84
        spacing: 10

        ConnectCard {
            id: connect
            width: parent.width
            homeState: root.homeState
            uiScale: root.uiScale
        }

        NodeRow {
            id: nodes
            width: parent.width
            homeState: root.homeState
            uiScale: root.uiScale
            openAction: function () { root.openNodes() }
        }

        SubscriptionCard {
            objectName: "subscriptionCard"
            width: parent.width
            homeState: root.homeState
            uiScale: root.uiScale
            onPurchaseRequested: root.openPurchase()
        }
    }
}
