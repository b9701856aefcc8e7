import QtQuick
import QtQuick.Controls.Basic
import Ovelin

// A new ticket: a subject and what the problem is. Closes once the panel saved it.
BottomSheetWrapper {
    id: wrapper
    Accessible.name: qsTrId("ticket.create")
    objectName: "ticketCreateSheet"

    // The list that reloads after a ticket was saved.
    property TicketPageState list: null
    // Handed in by tests and screenshot scenes; otherwise created here.
    property TicketCreateState controller: ownController
    readonly property alias subjectField: subjectField
    readonly property alias contentField: contentField

    keyboardAware: true

    TicketCreateState {
        id: ownController
        list: wrapper.list
    }

    Connections {
        target: wrapper.controller
        function onCreated() {
            if (wrapper.sheet)
                wrapper.sheet.dismiss(true)
        }
    }

    Text {
        text: qsTrId("ticket.create")
        color: Theme.text
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }

    IosStyleInput {
        id: subjectField
        objectName: "ticketSubjectField"
        width: parent.width
        hint: qsTrId("ticket.subject")
        text: wrapper.controller.subject
        onTextChanged: wrapper.controller.subject = text
        onSubmitted: contentField.forceActiveFocus()
    }

    Rectangle {
        width: parent.width
        // Four lines of text.
        height: 4 * 22 + 28
        radius: 18
        color: Theme.inputFill

        ScrollView {
            anchors.fill: parent
            anchors.margins: 14
            anchors.leftMargin: 20
            anchors.rightMargin: 20

            TextArea {
                id: contentField
                objectName: "ticketContentField"
                background: null
                padding: 0
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                color: Theme.text
                placeholderText: qsTrId("ticket.content")
                placeholderTextColor: Theme.textFaint
                selectionColor: Theme.primarySoft
                selectedTextColor: Theme.text
                font.pixelSize: 15
                text: wrapper.controller.content
                onTextChanged: wrapper.controller.content = text
            }
        }
    }

    DiagnosticsAttachment {
        width: parent.width
        controller: wrapper.controller
    }

    AppButton {
        objectName: "submitTicket"
        width: parent.width
        text: wrapper.controller.submitting ? qsTrId("common.loading") : qsTrId("ticket.create")
        enabled: !wrapper.controller.submitting
        onClicked: wrapper.controller.submit()
    }
}
