import QtQuick
import Ovelin
import OvelinStandIns

// The deposit page's first step with the preset 100 chosen.
DepositPage {
    controller: DepositStandIn {
        Component.onCompleted: show({ amountText: "100" })
    }
}
