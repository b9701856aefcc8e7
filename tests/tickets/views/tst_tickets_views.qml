import QtQuick
import QtTest
import Ovelin
import OvelinStandIns

Item {
    id: root
    width: 400
    height: 720

    readonly property string hostile:
        "<b>bold</b> <a href=\"https://example.com\">link</a> <img src=\"https://example.com/x.png\">"
    readonly property var openTicket: ({
        id: 4, subject: "<i>Cannot connect</i>", status: 0, reply_status: 0,
        updated_at: 1700000000,
        message: [
            { message: "Hello", is_me: true, updated_at: 1700000000 },
            { message: root.hostile, is_me: false, updated_at: 1700000100 },
            { message: "Mine by number", is_me: 1, updated_at: 1700000200 },
            { message: "Not mine: text", is_me: "1", updated_at: 1700000300 }
        ]
    })

    TicketPageStandIn { id: listState }
    TicketDetailStandIn { id: detailState }
    TicketCreateState { id: createState }
    TicketCreateStandIn { id: diagnosticsState }
    Component { id: listPage; TicketPage { anchors.fill: parent } }
    Component { id: detailPage; TicketDetailPage { anchors.fill: parent } }
    Component { id: createSheet; TicketCreateSheet { width: 400 } }

    TestCase {
        name: "TicketViews"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function make(component, controller) {
            const item = createTemporaryObject(component, root, { controller: controller })
            verify(item !== null)
            return item
        }

        function test_list_data() {
            return [
                { tag: "tickets, may create", tickets: [root.openTicket,
                    { id: 5, subject: "Closed one", status: 1 }], canCreate: true, cards: 2 },
                { tag: "none", tickets: [], canCreate: false, cards: 0, empty: true },
                { tag: "error", tickets: [], canCreate: true, cards: 0, error: "维护中" }
            ]
        }
        function test_list(data) {
            const loads = listState.calls.length
            const page = make(listPage, listState)
            compare(listState.calls.length, loads + 1) // loads once it exists
            listState.show({ tickets: data.tickets, canCreate: data.canCreate,
                             error: data.error || "" })
            const list = findChild(page, "ticketList")
            compare(findChild(page, "createTicketButton").visible, data.canCreate)
            compare(findChild(page, "noTickets").visible, data.empty === true)
            compare(findChild(page, "ticketsError").visible, data.error !== undefined)
            compare(list.count, data.cards)
            if (data.cards > 0) {
                waitForRendering(list)
                const subject = findChild(findChild(list, "ticketCard_4"), "ticketSubject")
                compare(subject.textFormat, Text.PlainText)
                compare(subject.text, "<i>Cannot connect</i>")
            }
        }

        function test_list_spinner_while_loading() {
            const page = make(listPage, listState)
            listState.show({ tickets: [], loading: true })
            verify(findChild(page, "ticketsSpinner").visible)
            verify(!findChild(page, "ticketList").visible)
        }

        // Panel text stays text: no markup is read, no link can open.
        function test_messages_are_plain_text() {
            const page = make(detailPage, detailState)
            detailState.show({ ticket: root.openTicket })
            const list = findChild(page, "messageList")
            compare(list.count, 4)
            waitForRendering(list)
            const texts = []
            const sides = []
            for (let i = 0; i < list.count; ++i) {
                list.currentIndex = i
                const row = list.currentItem
                const body = findChild(row, "messageText")
                compare(body.textFormat, Text.PlainText)
                compare(body.linkAt(body.width / 2, body.height / 2), "")
                texts.push(body.text)
                sides.push(row.objectName)
            }
            compare(texts[1], root.hostile)
            compare(sides, ["myMessage", "staffMessage", "myMessage", "staffMessage"])
        }

        function test_open_ticket_bars() {
            const page = make(detailPage, detailState)
            detailState.show({ ticket: root.openTicket, sending: false, closing: false })
            verify(findChild(page, "closeTicketButton").visible)
            verify(findChild(page, "replyField").visible)
            verify(!findChild(page, "closedNote").visible)
            const field = findChild(page, "replyField")
            field.text = "typed"
            compare(detailState.replyText, "typed")
            mouseClick(findChild(page, "sendButton"))
            compare(detailState.calls[detailState.calls.length - 1], "send typed")
            detailState.show({ ticket: root.openTicket, sending: true, closing: true })
            verify(findChild(page, "sendingSpinner").visible)
            verify(!findChild(page, "sendButton").visible)
            verify(findChild(page, "closingSpinner").visible)
        }

        // From the keyboard: Enter in the reply field sends, and Tab reaches the send button,
        // which Space presses.
        function test_reply_by_keyboard() {
            const page = make(detailPage, detailState)
            detailState.show({ ticket: root.openTicket, sending: false, closing: false })
            const field = findChild(page, "replyField")
            field.text = ""
            field.forceActiveFocus()
            keyClick("k")
            keyClick(Qt.Key_Return)
            const sent = detailState.calls.length
            compare(detailState.calls[sent - 1], "send k")
            keyClick(Qt.Key_Tab)
            verify(findChild(page, "sendButton").activeFocus)
            compare(findChild(page, "sendButton").Accessible.name, qsTrId("ticket.send"))
            keyClick(Qt.Key_Space)
            compare(detailState.calls.length, sent + 1)
            compare(detailState.calls[sent], "send k")
        }

        function test_closed_ticket_has_no_actions() {
            const page = make(detailPage, detailState)
            const closed = Object.assign({}, root.openTicket, { status: 1 })
            detailState.show({ ticket: closed, sending: false, closing: false })
            verify(findChild(page, "closedNote").visible)
            verify(!findChild(page, "replyField").visible)
            verify(!findChild(page, "closeTicketButton").visible)
        }

        function test_create_sheet_fields() {
            const state = createState
            const sheet = make(createSheet, state)
            findChild(sheet, "ticketSubjectField").text = "Subject"
            findChild(sheet, "ticketContentField").text = "Line one\nLine two"
            compare(state.subject, "Subject")
            compare(state.content, "Line one\nLine two")
            compare(findChild(sheet, "ticketContentField").textFormat, TextEdit.PlainText)
        }

        // Off by default; a click or Space on the switch shows the preview of what is sent.
        function test_create_sheet_diagnostics() {
            const state = diagnosticsState
            state.show({ clientVersion: "9.9", panelFlavour: "XBoard", coreState: "stopped",
                         logLines: ["10:00:00 [I] mail me@example.com"] })
            const sheet = make(createSheet, state)
            const toggle = findChild(sheet, "attachDiagnostics")
            const preview = findChild(sheet, "diagnosticsPreview")
            compare(state.attachDiagnostics, false)
            verify(!preview.visible)
            mouseClick(toggle, 10, toggle.height / 2)
            compare(state.attachDiagnostics, true)
            tryVerify(function () { return preview.visible })
            verify(preview.text.indexOf("client: 9.9") >= 0)
            verify(preview.text.indexOf("mail [email]") >= 0)
            compare(preview.text, state.diagnosticsPreview)
            toggle.forceActiveFocus()
            keyClick(Qt.Key_Space)
            compare(state.attachDiagnostics, false)
            compare(toggle.Accessible.name, "附加诊断信息")
        }
    }
}
