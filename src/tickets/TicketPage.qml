import QtQuick
import QtQuick.Controls
import Ovelin

// The user's support tickets with their status; a tap opens the conversation, and the
// add button (when the brand allows it) opens the create sheet.
Rectangle {
    id: page
    // Qt 6.4's qmllint takes the ids of this file for unknown names inside delegates,
    // though they are in scope there.
    // qmllint disable unqualified
    objectName: "ticketPage"

    property TicketPageState controller: ownController

    color: Theme.background

    function toneColor(tone) {
        switch (tone) {
        case "orange": return Theme.warning
        case "green": return Theme.success
        default: return Theme.textMuted
        }
    }

    function openTicket(id) {
        if (page.StackView.view)
            page.StackView.view.push(Qt.resolvedUrl("TicketDetailPage.qml"), { ticketId: id })
    }

    function openCreateSheet() {
        BottomSheets.showAppBottomSheet(page, Qt.resolvedUrl("TicketCreateSheet.qml"),
                                        { list: page.controller })
    }

    TicketPageState {
        id: ownController
    }

    Component.onCompleted: controller.load()

    // Back from a ticket: its state may have changed.
    property bool _leftForTicket: false
    StackView.onDeactivated: _leftForTicket = true
    StackView.onActivated: {
        if (_leftForTicket) {
            _leftForTicket = false
            controller.load()
        }
    }

    Connections {
        target: page.controller
        function onLoadFinished(ok) { list.finishRefresh(ok) }
    }

    PageHeader {
        id: bar
        width: parent.width
        title: qsTrId("ticket.title")

        HeaderAction {
            objectName: "createTicketButton"
            visible: page.controller.canCreate
            icon: "add"
            tooltip: qsTrId("ticket.create")
            action: function () { page.openCreateSheet() }
        }
    }

    ActivityIndicator {
        objectName: "ticketsSpinner"
        anchors.centerIn: parent
        radius: 12
        color: Theme.primary
        visible: page.controller.loading && !list.refreshing
        running: visible
    }

    RefreshListView {
        id: list
        objectName: "ticketList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        visible: !page.controller.loading || refreshing
        spacing: 10
        header: Column {
            x: 20
            width: list.width - 40
            topPadding: 8
            bottomPadding: 8
            spacing: 12

            Column {
                visible: page.controller.error !== ""
                width: parent.width
                topPadding: 80
                spacing: 14

                Text {
                    objectName: "ticketsError"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: page.controller.error
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: Theme.text
                    font.pixelSize: 15
                }

                AppButton {
                    objectName: "retryButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 140
                    variant: "outlined"
                    text: qsTrId("common.retry")
                    onClicked: page.controller.load()
                }
            }

            Text {
                objectName: "noTickets"
                visible: page.controller.error === "" && page.controller.tickets.length === 0
                width: parent.width
                topPadding: 80
                horizontalAlignment: Text.AlignHCenter
                text: qsTrId("ticket.no_tickets")
                color: Theme.textMuted
                font.pixelSize: 15
            }
        }
        model: page.controller.error === "" ? page.controller.tickets : []
        delegate: AppCard {
            id: card
            required property var modelData
            objectName: "ticketCard_" + modelData.id
            x: 20
            width: list.width - 40
            padding: 0

            Pressable {
                width: parent.width
                height: cardColumn.implicitHeight
                action: function () { page.openTicket(card.modelData.id) }

                Column {
                    id: cardColumn
                    width: parent.width
                    padding: 14
                    spacing: 8

                    Item {
                        width: parent.width - 28
                        height: 24

                        FlagText {
                            objectName: "ticketSubject"
                            anchors.left: parent.left
                            anchors.right: chip.left
                            anchors.rightMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            plainText: card.modelData.subject
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.text
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                        }

                        Rectangle {
                            id: chip
                            objectName: "ticketStatus"
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            width: chipText.implicitWidth + 16
                            height: 22
                            radius: 11
                            readonly property color tone: page.toneColor(card.modelData.statusTone)
                            color: Qt.rgba(tone.r, tone.g, tone.b, 0.14)

                            Text {
                                id: chipText
                                anchors.centerIn: parent
                                text: card.modelData.statusLabel
                                color: chip.tone
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                            }
                        }
                    }

                    Text {
                        text: card.modelData.updatedText
                        color: Theme.textMuted
                        font.pixelSize: 12
                    }
                }
            }
        }
        onRefreshRequested: page.controller.load()
    }
}
