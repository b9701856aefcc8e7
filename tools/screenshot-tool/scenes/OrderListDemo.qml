import QtQuick
import Ovelin
import OvelinStandIns

// The order list with an order of every status and a deposit.
Rectangle {
    color: Theme.background

    CommerceData { id: data }

    OrdersPage {
        anchors.fill: parent
        controller: OrdersStandIn {
            Component.onCompleted: show({ orders: data.orders })
        }
    }
}
