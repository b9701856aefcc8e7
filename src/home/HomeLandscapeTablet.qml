import QtQuick
import Ovelin

// Wide and at least 600 high: the notices across the top; below, the map over the switches
// and the node row on the left, the three subscription cards on the right.
HomeLayout {
    id: root

    connectCard: connect
    nodeRow: nodes
    noticeCarousel: carousel

    Column {
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: 10
        anchors.bottomMargin: 84
        width: Math.min(900, root.width) - 40 * root.uiScale
        spacing: 10

        NoticeCarousel {
            id: carousel
            width: parent.width
            homeState: root.homeState
            uiScale: root.uiScale
            visible: root.hasNotices
            onOpenNotice: function (index) { root.openNotice(index) }
        }

        Row {
            width: parent.width
            height: parent.height - (carousel.visible ? carousel.height + parent.spacing : 0)
            spacing: 16
            readonly property real share: (width - spacing) / 5

            Column {
                width: 3 * parent.share
                height: parent.height
                spacing: 10

                MapPlaceholder {
                    objectName: "mapCard"
                    width: parent.width
                    height: parent.height - connect.height - nodes.height - 2 * parent.spacing
                    rounded: true
                    clip: true

                    WorldMapCard {
                        anchors.fill: parent
                        lat: root.location.lat !== undefined ? root.location.lat : null
                        lng: root.location.lng !== undefined ? root.location.lng : null
                        city: root.location.city || ""
                        country: root.location.country || ""
                        // The marker stays quiet beside the controls.
                        active: false
                        verticalShift: 0.1
                    }
                }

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
            }

            SubscriptionColumn {
                objectName: "subscriptionColumn"
                width: 2 * parent.share
                height: parent.height
                homeState: root.homeState
                uiScale: root.uiScale
                onPurchaseRequested: root.openPurchase()
            }
        }
    }
}
