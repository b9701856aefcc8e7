import QtQuick
import Ovelin
import OvelinStandIns

// The withdrawal sheet over the invitation page, a method chosen and an account typed.
Rectangle {
    id: root
    color: Theme.background

    WalletData { id: data }

    InvitePage {
        anchors.fill: parent
        controller: inviteState
    }

    InviteStandIn {
        id: inviteState
        Component.onCompleted: show({ stat: data.stat, codes: data.codes, details: data.details,
                                      config: data.config })
    }

    Component {
        id: sheet
        WithdrawSheet {
            invite: inviteState
            Component.onCompleted: {
                controller.method = "USDT"
                controller.account = "TQ4mV9xYb2LkP7sR3nE8"
            }
        }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: BottomSheets.showAppBottomSheet(root, sheet, {})
    }
}
