import QtQuick
import Ovelin

// One ticket's conversation, newest at the bottom, with the reply bar while the ticket is
// open. Panel text is shown as plain text: no markup is read and no link opens.
Rectangle {
    id: page
    // Qt 6.4's qmllint takes the ids of this file for unknown names inside delegates,
    // though they are in scope there.
    // qmllint disable unqualified
    objectName: "ticketDetailPage"

    property int ticketId
    property TicketDetailState controller: ownController

    color: Theme.background

    TicketDetailState {
        id: ownController
    }

    Component.onCompleted: {
        if (controller === ownController) {
            controller.ticketId = ticketId
            controller.load()
        }
    }

    function scrollToEnd() {
        if (!messageList.visible || messageList.count === 0)
            return
        const end = Math.max(messageList.originY,
                             messageList.originY + messageList.contentHeight - messageList.height)
        scrollAnimation.stop()
        scrollAnimation.to = end
        scrollAnimation.start()
    }

    Connections {
        target: page.controller
        // After the next frame, when the new rows have their size.
        function onScrollToEndRequested() { Qt.callLater(page.scrollToEnd) } // qmllint disable type
        function onCloseRequested() { Navigator.pop() }
    }

    NumberAnimation {
        id: scrollAnimation
        target: messageList
        property: "contentY"
        duration: 300
        easing.type: Easing.OutCubic
        // Rows below the fold were estimated; land on the real end.
        onFinished: messageList.positionViewAtEnd()
    }

    PageHeader {
        id: bar
        width: parent.width
        title: page.controller.title

        Item {
            visible: page.controller.hasTicket && !page.controller.closed
            width: 64
            height: 40

            Pressable {
                objectName: "closeTicketButton"
                anchors.fill: parent
                visible: !page.controller.closing
                action: function () { page.controller.closeTicket() }

                Text {
                    width: 64
                    height: 40
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: qsTrId("common.close")
                    color: Theme.error
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                }
            }

            ActivityIndicator {
                objectName: "closingSpinner"
                anchors.centerIn: parent
                radius: 9
                color: Theme.error
                visible: page.controller.closing
                running: visible
            }
        }
    }

    ActivityIndicator {
        objectName: "ticketSpinner"
        anchors.centerIn: parent
        radius: 12
        color: Theme.primary
        visible: page.controller.loading
        running: visible
    }

    Text {
        objectName: "noMessages"
        anchors.centerIn: messageList
        visible: !page.controller.loading && page.controller.messages.count === 0
        text: qsTrId("ticket.no_tickets")
        color: Theme.textMuted
        font.pixelSize: 15
    }

    ListView {
        id: messageList
        objectName: "messageList"
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bottomBar.top
        visible: !page.controller.loading
        clip: true
        spacing: 14
        topMargin: 8
        bottomMargin: 12
        boundsBehavior: Flickable.StopAtBounds
        model: page.controller.messages
        delegate: Item {
            id: row
            required property string text
            required property bool mine
            required property string timeText
            objectName: mine ? "myMessage" : "staffMessage"
            width: messageList.width
            height: column.implicitHeight

            Column {
                id: column
                anchors.right: row.mine ? parent.right : undefined
                anchors.left: row.mine ? undefined : parent.left
                anchors.rightMargin: 16
                anchors.leftMargin: 16
                spacing: 4

                Text {
                    anchors.right: row.mine ? parent.right : undefined
                    text: row.timeText
                    color: Theme.textFaint
                    font.pixelSize: 11
                }

                Rectangle {
                    anchors.right: row.mine ? parent.right : undefined
                    // At most three quarters of the window's width.
                    readonly property real maxWidth: page.width * 0.75
                    width: Math.min(body.implicitWidth, maxWidth - 28) + 28
                    height: body.height + 20
                    radius: 16
                    color: row.mine ? Theme.primary : Theme.card
                    border.width: row.mine ? 0 : 0.5
                    border.color: Theme.cardBorder

                    FlagText {
                        id: body
                        objectName: "messageText"
                        x: 14
                        y: 10
                        width: parent.width - 28
                        plainText: row.text
                        wrapMode: Text.Wrap
                        color: row.mine ? Theme.onPrimary : Theme.text
                        font.pixelSize: 15
                    }
                }
            }
        }
    }

    // The reply bar, or the closed note.
    Rectangle {
        id: bottomBar
        objectName: "ticketBottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Rises with the on-screen keyboard.
        anchors.bottomMargin: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0 // qmllint disable type
        visible: page.controller.hasTicket
        height: visible ? 68 : 0
        color: Theme.surface

        Rectangle {
            width: parent.width
            height: 0.5
            color: Theme.divider
        }

        Text {
            objectName: "closedNote"
            anchors.centerIn: parent
            visible: page.controller.closed
            text: qsTrId("ticket.status_closed")
            color: Theme.textMuted
            font.pixelSize: 15
        }

        Row {
            visible: !page.controller.closed
            anchors.fill: parent
            anchors.margins: 10
            anchors.leftMargin: 16
            spacing: 8

            IosStyleInput {
                id: replyField
                objectName: "replyField"
                width: parent.width - sendButton.width - parent.spacing
                hint: qsTrId("ticket.reply")
                text: page.controller.replyText
                onTextChanged: page.controller.replyText = text
                onSubmitted: page.controller.send()
            }

            Item {
                id: sendButton
                width: 48
                height: 48

                Pressable {
                    objectName: "sendButton"
                    anchors.fill: parent
                    visible: !page.controller.sending
                    action: function () { page.controller.send() }
                    focusRadius: 24
                    Accessible.name: qsTrId("ticket.send")

                    Rectangle {
                        anchors.fill: parent
                        radius: 24
                        color: Theme.primary

                        SvgIcon {
                            anchors.centerIn: parent
                            width: 22
                            height: 22
                            name: "send"
                            color: Theme.onPrimary
                        }
                    }
                }

                ActivityIndicator {
                    objectName: "sendingSpinner"
                    anchors.centerIn: parent
                    radius: 11
                    color: Theme.primary
                    visible: page.controller.sending
                    running: visible
                }
            }
        }
    }
}
