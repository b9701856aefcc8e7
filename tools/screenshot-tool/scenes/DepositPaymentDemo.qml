import QtQuick
import Ovelin
import OvelinStandIns

// The deposit page's second step: a 100 yuan deposit with a 5 yuan bonus.
DepositPage {
    CommerceData { id: data }

    controller: DepositStandIn {
        Component.onCompleted: show({ amountText: "100", tradeNo: "2026121600012345680",
                                      order: { total_amount: 10000, bounus: 500, get_amount: 10500 },
                                      methods: data.methods })
    }
}
