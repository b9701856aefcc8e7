import QtQuick
import Ovelin
import OvelinStandIns

// The invitation page: balance, statistics, two codes and three commission records.
InvitePage {
    WalletData { id: data }

    controller: InviteStandIn {
        Component.onCompleted: show({ stat: data.stat, codes: data.codes, details: data.details,
                                      config: data.config })
    }
}
