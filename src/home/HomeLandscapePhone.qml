import QtQuick
import Ovelin

// Wide and low: the notices and the map on the left, the switches, the node row and the
// subscription card on the right.
HomeLayout {
    id: root

    connectCard: connect
    nodeRow: nodes
    noticeCarousel: carousel

    Row {
        anchors.fill: parent
        anchors.leftMargin: 20 * root.uiScale
        anchors.rightMargin: 20 * root.uiScale
        anchors.topMargin: 10
        anchors.bottomMargin: 84
        spacing: 12
        readonly property real half: (width - spacing) / 2

        Column {
            width: parent.half
            height: parent.height
            spacing: 10

            NoticeCarousel {
                id: carousel
                width: parent.width
                homeState: root.homeState
                uiScale: root.uiScale
                visible: root.hasNotices
                onOpenNotice: function (index) { root.openNotice(index) }
            }

            MapPlaceholder {
                objectName: "mapCard"
                width: parent.width
                height: parent.height - (carousel.visible ? carousel.height + parent.spacing : 0)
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
        }

        Column {
            id: right
            width: parent.half
            height: parent.height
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
                // Down to the map's bottom edge, so that both columns end on one line.
                height: Math.max(implicitHeight,
                                 right.height - connect.height - nodes.height - 2 * right.spacing)
                homeState: root.homeState
                uiScale: root.uiScale
                onPurchaseRequested: root.openPurchase()
            }
        }
    }
}
