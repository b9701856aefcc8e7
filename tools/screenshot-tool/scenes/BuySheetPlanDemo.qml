import QtQuick
import Ovelin
import OvelinStandIns

// The buy sheet's first step over the purchase tab: a period chosen and a coupon applied.
Rectangle {
    id: root
    color: Theme.background

    CommerceData { id: data }

    PurchasePage {
        anchors.fill: parent
        controller: PurchaseStandIn {
            Component.onCompleted: show({ plans: data.plans })
        }
    }

    BuySheetStandIn {
        id: sheetState
        Component.onCompleted: show({ plan: data.pro, periodKey: "quarter_price",
                                      couponText: "PCT15", coupon: { type: 2, value: 15 } })
    }

    Component {
        id: sheet
        BuySheet { controller: sheetState }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: BottomSheets.showAppBottomSheet(root, sheet, {})
    }
}
