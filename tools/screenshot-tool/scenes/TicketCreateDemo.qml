import QtQuick
import Ovelin
import OvelinStandIns

// The create sheet over the ticket list, partly filled in.
Rectangle {
    id: root
    color: Theme.background

    TicketData { id: data }

    TicketPage {
        id: page
        anchors.fill: parent
        controller: TicketPageStandIn {
            id: listState
            Component.onCompleted: show({ tickets: data.tickets, canCreate: true })
        }
    }

    TicketCreateState {
        id: sheetState
        subject: "Cannot pay with Alipay"
        content: "The payment page opens, but after scanning the code it says the order has expired."
    }

    Component {
        id: sheet
        TicketCreateSheet { controller: sheetState }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: BottomSheets.showAppBottomSheet(root, sheet, {})
    }
}
