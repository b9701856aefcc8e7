import QtQuick
import Ovelin
import OvelinStandIns

// The buy sheet's second step: the amounts of the order, the methods and the fee.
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
        Component.onCompleted: show({ plan: data.pro, periodKey: "quarter_price", tradeNo: "2026121600012345679",
                                      order: { total_amount: 2150, balance_amount: 1250 }, methods: data.methods })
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
