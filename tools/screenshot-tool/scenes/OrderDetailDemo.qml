import QtQuick
import Ovelin
import OvelinStandIns

// An unpaid order: its amounts, the payment methods, cancel and pay.
Rectangle {
    color: Theme.background

    CommerceData { id: data }

    OrderDetailPage {
        anchors.fill: parent
        controller: OrderDetailStandIn {
            Component.onCompleted: show({ order: data.orders[0], methods: data.methods })
        }
    }
}
