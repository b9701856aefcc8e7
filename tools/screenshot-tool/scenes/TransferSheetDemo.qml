import QtQuick
import Ovelin
import OvelinStandIns

// The transfer sheet over the invitation page with an amount typed.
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
        TransferSheet {
            invite: inviteState
            Component.onCompleted: controller.amountText = "50"
        }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: BottomSheets.showAppBottomSheet(root, sheet, {})
    }
}
