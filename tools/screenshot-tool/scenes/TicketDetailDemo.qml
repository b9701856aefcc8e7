import QtQuick
import Ovelin
import OvelinStandIns

// A conversation with staff, the reply bar and the close action.
Rectangle {
    color: Theme.background

    TicketData { id: data }

    TicketDetailPage {
        anchors.fill: parent
        controller: TicketDetailStandIn {
            Component.onCompleted: show({ ticket: data.conversation })
        }
    }
}
