import QtQuick
import Ovelin
import OvelinStandIns

// The ticket list: waiting, answered and closed, with the add button.
Rectangle {
    color: Theme.background

    TicketData { id: data }

    TicketPage {
        anchors.fill: parent
        controller: TicketPageStandIn {
            Component.onCompleted: show({ tickets: data.tickets, canCreate: true })
        }
    }
}
