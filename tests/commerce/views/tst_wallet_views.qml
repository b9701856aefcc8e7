import QtQuick
import QtTest
import Ovelin
import OvelinStandIns

// The deposit, gift-card and invitation views with stand-in controllers; any QML warning
// fails.
Item {
    id: root
    width: 400
    height: 720

    readonly property var methods: [
        { id: 1, name: "Alipay", handling_fee_percent: 1 },
        { id: 2, name: "USDT", handling_fee_fixed: 100 }
    ]

    DepositStandIn { id: depositState }
    InviteStandIn { id: inviteState }
    Component { id: depositPage; DepositPage { anchors.fill: parent } }
    Component { id: redeemPage; RedeemPage { anchors.fill: parent } }
    Component { id: invitePage; InvitePage { anchors.fill: parent } }
    Component { id: withdrawSheet; WithdrawSheet { width: 400 } }
    Component { id: transferSheet; TransferSheet { width: 400 } }

    TestCase {
        name: "WalletViews"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function make(component, properties) {
            const item = createTemporaryObject(component, root, properties)
            verify(item !== null)
            return item
        }

        function test_depositPresets_data() {
            return [
                { tag: "preset 50", typed: "50", chip: 50, canSubmit: true },
                { tag: "5 is no preset", typed: "5", chip: 0, canSubmit: true },
                { tag: "1000", typed: "1000", chip: 0, canSubmit: true },
                { tag: "1001", typed: "1001", chip: 0, canSubmit: false },
                { tag: "empty", typed: "", chip: 0, canSubmit: false }
            ]
        }
        function test_depositPresets(data) {
            depositState.show({ amountText: data.typed })
            const page = make(depositPage, { controller: depositState })
            verify(findChild(page, "amountStep").visible)
            for (const preset of [10, 30, 50, 100, 200, 500])
                compare(findChild(page, "preset_" + preset).selected, preset === data.chip,
                        "chip " + preset)
            compare(findChild(page, "submitOrderButton").enabled, data.canSubmit)
            compare(findChild(page, "amountField").text, data.typed)
        }

        // Typed keys reach the controller as typed: "10.00" is ten yuan, never 1000; a
        // fraction shows the hint.
        function test_depositFieldTakesWhatIsTyped_data() {
            return [
                { tag: "10.00", keys: "10.00", fen: 1000, hint: false },
                { tag: "10.5", keys: "10.5", fen: 0, hint: true }
            ]
        }
        function test_depositFieldTakesWhatIsTyped(data) {
            depositState.show({ amountText: "" })
            const page = make(depositPage, { controller: depositState })
            const field = findChild(page, "amountField")
            mouseClick(field)
            keyClick(Qt.Key_A, Qt.ControlModifier)
            keyClick(Qt.Key_Backspace)
            for (const c of data.keys)
                keyClick(c)
            compare(depositState.amountText, data.keys)
            compare(depositState.amountFenText, data.fen > 0 ? "¥" + data.fen / 100 : "¥0")
            compare(findChild(page, "amountHint").visible, data.hint)
        }

        function test_depositPresetFillsTheField() {
            depositState.show({ amountText: "7" })
            const page = make(depositPage, { controller: depositState })
            mouseClick(findChild(page, "preset_200"))
            compare(depositState.amountText, "200")
            compare(findChild(page, "amountField").text, "200")
            verify(findChild(page, "preset_200").selected)
        }

        function test_depositOrder_data() {
            return [
                { tag: "bonus", order: { total_amount: 10000, bounus: 500, get_amount: 10500 },
                  bonus: true, bonusText: "+ ¥5", received: "¥105" },
                { tag: "no bonus", order: { total_amount: 2900 }, bonus: false }
            ]
        }
        function test_depositOrder(data) {
            depositState.show({ amountText: "100", tradeNo: "T1", order: data.order,
                                methods: root.methods })
            const page = make(depositPage, { controller: depositState })
            verify(findChild(page, "orderStep").visible)
            verify(!findChild(page, "amountStep").visible)
            compare(findChild(page, "bonusRow").visible, data.bonus)
            compare(findChild(page, "receivedRow").visible, data.bonus)
            if (data.bonus) {
                compare(findChild(page, "bonusRow").value, data.bonusText)
                compare(findChild(page, "receivedRow").value, data.received)
            }
            verify(findChild(page, "payButton").enabled)
        }

        function test_redeemPage() {
            const page = make(redeemPage, {})
            const field = findChild(page, "codeField")
            field.text = "GIFT-1"
            compare(page.controller.code, "GIFT-1")
            compare(findChild(page, "redeemButton").text, qsTrId("redeem.submit"))
            // The bar holds the title; the page does not say it a second time.
            compare(textsSaying(page, qsTrId("redeem.title")), 1)
            // Titles of pushed pages sit at the left after the back arrow, as on every page.
            const title = findChild(page, "pageTitle")
            verify(title !== null)
            compare(title.horizontalAlignment, Text.AlignLeft)
            const back = findChild(page, "backButton")
            compare(title.x, back.x + back.width + 6)
        }

        function textsSaying(item, text) {
            let n = 0
            if (item.text === text && item.visible && item.hasOwnProperty("elide"))
                ++n
            for (let i = 0; i < item.children.length; ++i)
                n += textsSaying(item.children[i], text)
            return n
        }

        function test_invitePage() {
            inviteState.show({ stat: [3, 12345, 600, 20, 8800],
                               codes: [{ code: "AAA" }, { code: "null" }, { id: 3 }, "BBB"],
                               details: [{ get_amount: 1230, created_at: 1700000000 }],
                               config: { withdraw_close: 0, withdraw_methods: ["USDT"] } })
            const page = make(invitePage, { controller: inviteState })
            const list = findChild(page, "inviteList")
            waitForRendering(list)
            compare(findChild(list, "commissionBalance").text, "¥88.00")
            compare(findChild(list, "codeRows").count, 2)
            verify(findChild(list, "copy_AAA") !== null)
            verify(findChild(list, "copy_BBB") !== null)
            verify(!findChild(list, "noCodeHint").visible)
            compare(list.count, 1)
        }

        function test_inviteError() {
            inviteState.show({ error: "load failed" })
            const page = make(invitePage, { controller: inviteState })
            const list = findChild(page, "inviteList")
            waitForRendering(list)
            verify(findChild(list, "retryButton").visible)
            compare(list.count, 0)
        }

        function test_commissionSheets() {
            inviteState.show({ stat: [0, 0, 0, 0, 8800],
                               config: { withdraw_methods: ["Alipay", "USDT"] } })
            const withdraw = make(withdrawSheet, { invite: inviteState })
            compare(withdraw.controller.balanceText, "¥88.00")
            mouseClick(findChild(withdraw, "method_USDT"))
            compare(withdraw.controller.method, "USDT")
            verify(findChild(withdraw, "method_USDT").selected)
            const transfer = make(transferSheet, { invite: inviteState })
            compare(transfer.controller.balanceText, "¥88.00")
            findChild(transfer, "amountField").text = "50"
            compare(transfer.controller.amountText, "50")
        }
    }
}
