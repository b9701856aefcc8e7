import QtQuick
import QtTest
import Ovelin
import OvelinStandIns

Item {
    id: root
    width: 400
    height: 720

    readonly property var proPlan: ({ id: 1, name: "Pro", transfer_enable: 100,
                                      content: "- **100 GB**\n- all regions",
                                      month_price: 1500, quarter_price: 4000, reset_price: 1000 })
    readonly property var packPlan: ({ id: 2, name: "Pack", transfer_enable: 200,
                                       onetime_price: 5000 })
    readonly property var freePlan: ({ id: 5, name: "Trial", transfer_enable: 5,
                                       month_price: 0 })
    readonly property var methods: [
        { id: 1, name: "Alipay", handling_fee_percent: 1 },
        { id: 2, name: "USDT", handling_fee_fixed: 100 }
    ]

    // The controllers outlive the views made in each test.
    PurchaseStandIn { id: purchaseState }
    BuySheetStandIn { id: sheetState }
    OrdersStandIn { id: ordersState }
    OrderDetailStandIn { id: detailState }
    HomeStandIn { id: homeFixture }
    Component { id: subscriptionCard; SubscriptionCard { width: 360; homeState: homeFixture } }
    Component { id: purchasePage; PurchasePage { anchors.fill: parent } }
    Component { id: buySheet; BuySheet { width: 400 } }
    Component { id: ordersPage; OrdersPage { anchors.fill: parent } }
    Component { id: detailPage; OrderDetailPage { anchors.fill: parent } }

    TestCase {
        name: "CommerceViews"
        when: windowShown

        function init() {
            failOnWarning(/.*/)
        }

        function make(component, controller) {
            const item = createTemporaryObject(component, root, { controller: controller })
            verify(item !== null)
            return item
        }

        function test_catalogue_data() {
            return [
                { tag: "both kinds", plans: [root.proPlan, root.packPlan, root.freePlan],
                  filter: true, cards: 2, packCards: 1, free: true },
                { tag: "packs only", plans: [root.packPlan], filter: false, cards: 1,
                  packCards: 1, free: false },
                { tag: "nothing for sale", plans: [], filter: false, cards: 0, packCards: 0,
                  free: false, empty: true }
            ]
        }
        function test_catalogue(data) {
            const state = purchaseState
            state.filter = 0
            const fetches = state.calls.length
            const page = make(purchasePage, state)
            compare(state.calls.length, fetches + 1) // the page fetches once it exists
            state.show({ plans: data.plans })
            const list = findChild(page, "planList")
            compare(findChild(page, "planFilter").visible, data.filter)
            compare(findChild(page, "noPlans").visible, data.empty === true)
            compare(list.count, data.cards)
            state.filter = 1
            compare(list.count, data.packCards)
            if (data.free) {
                state.filter = 0
                waitForRendering(list)
                const card = findChild(list, "planCard_Trial")
                verify(card !== null)
                // The panels sell a plan priced 0: the free plan is ordered like any other.
                verify(!findChild(card, "planFree").visible)
                verify(findChild(card, "planBuyButton").visible)
            }
        }

        function test_catalogueError() {
            const state = purchaseState
            state.filter = 0
            const page = make(purchasePage, state)
            state.show({ plans: [root.proPlan], error: "维护中" })
            verify(findChild(page, "purchaseError").visible)
            compare(findChild(page, "planList").count, 0)
            state.show({ plans: [], loading: true })
            verify(findChild(page, "purchaseSpinner").visible)
            verify(!findChild(page, "planList").visible)
        }

        function test_buySheetSteps() {
            const state = sheetState
            const sheet = make(buySheet, state)
            state.show({ plan: root.proPlan, periodKey: "quarter_price", couponText: "PCT15",
                         coupon: { type: 2, value: 15 } })
            verify(findChild(sheet, "planStep").visible)
            const chips = findChild(sheet, "periodChips")
            compare(chips.count, 2) // month and quarter; the reset is not sold here
            compare(chips.itemAt(0).objectName, "periodChip_month_price")
            compare(state.discountFen, 600)
            state.show({ plan: root.proPlan, periodKey: "month_price", tradeNo: "T1",
                         order: { total_amount: 250, balance_amount: 1250 },
                         methods: root.methods })
            verify(findChild(sheet, "orderStep").visible)
            verify(!findChild(sheet, "noPaymentMethod").visible)
            verify(findChild(sheet, "payButton").enabled)
            compare(findChild(sheet, "payButton").text,
                    qsTrId("purchase.pay_now").arg("¥2.53"))
            state.show({ plan: root.proPlan, periodKey: "month_price", tradeNo: "T1",
                         order: { total_amount: 250 }, methods: [] })
            verify(findChild(sheet, "noPaymentMethod").visible)
            verify(!findChild(sheet, "payButton").enabled)
        }

        // Renewal and traffic reset on the subscription card sell the current plan.
        function test_subscriptionCardOpensTheBuySheet_data() {
            const now = Math.floor(Date.now() / 1000)
            return [
                { tag: "renew", button: "renewButton", key: "month_price", price: 1500,
                  periods: 2, subscribe: { plan_id: 1, expired_at: now + 23 * 3600, u: 0,
                                           d: 1024, transfer_enable: 107374182400,
                                           plan: Object.assign({ renew: 1 }, root.proPlan) } },
                { tag: "reset", button: "resetTrafficButton", key: "reset_price", price: 1000,
                  periods: 1, subscribe: { plan_id: 1, expired_at: now + 12 * 86400, u: 0,
                                           d: 103079215104, transfer_enable: 107374182400,
                                           plan: root.proPlan } }
            ]
        }
        function test_subscriptionCardOpensTheBuySheet(data) {
            homeFixture.show({ loading: false, subscribe: data.subscribe, coreRunning: true })
            const card = createTemporaryObject(subscriptionCard, root)
            const button = findChild(card, data.button)
            verify(button !== null && button.visible)
            mouseClick(button)
            let sheet = null
            tryVerify(function () {
                sheet = findChild(root.Window.contentItem, "buySheet")
                return sheet !== null
            })
            compare(sheet.controller.planName, "Pro")
            compare(sheet.controller.periodKey, data.key)
            compare(sheet.controller.periodFen, data.price)
            compare(sheet.controller.periods.length, data.periods)
            sheet.sheet.dismiss(undefined)
            tryVerify(function () { return findChild(root.Window.contentItem, "buySheet") === null })
        }

        // Closing the sheet on its order step takes the payment rows down without a
        // TypeError from rows that lost their parent first.
        function test_closingOnTheOrderStepIsQuiet() {
            const state = sheetState
            const sheet = createTemporaryObject(buySheet, root, { controller: state })
            state.show({ plan: root.proPlan, periodKey: "month_price", tradeNo: "T1",
                         order: { total_amount: 250 }, methods: root.methods })
            verify(findChild(sheet, "orderStep").visible)
            waitForRendering(sheet)
            sheet.destroy()
            wait(50)
            // The same through the real sheet, closed as a tap outside closes it.
            BottomSheets.showAppBottomSheet(root, buySheet, { controller: state })
            let shown = null
            tryVerify(function () {
                shown = findChild(root.Window.contentItem, "buySheet")
                return shown !== null && shown.sheet !== null && shown.sheet.opened
            })
            verify(findChild(shown, "orderStep").visible)
            shown.sheet.close()
            tryVerify(function () { return findChild(root.Window.contentItem, "buySheet") === null })
            wait(50)
        }

        // A long plan scrolls inside the sheet; the sheet's own content never outgrows the
        // sheet, which would cut off the total and the button below it.
        function test_longBuySheetFitsItsSheet() {
            const plan = Object.assign({}, root.proPlan, { name: "Pro 月付 ".repeat(60) })
            BuySheets.showBuySheet(root, plan, 1500, "month_price", false)
            let sheet = null
            tryVerify(function () {
                sheet = findChild(root.Window.contentItem, "buySheet")
                return sheet !== null && sheet.sheet !== null && sheet.sheet.opened
            })
            verify(sheet.implicitHeight > 0.8 * root.Window.height, sheet.implicitHeight + " " + root.Window.height)
            verify(sheet.implicitHeight <= sheet.sheet.height + 0.5,
                   sheet.implicitHeight + " > " + sheet.sheet.height)
            sheet.sheet.dismiss(undefined)
            tryVerify(function () { return findChild(root.Window.contentItem, "buySheet") === null })
        }

        function test_orderList() {
            const state = ordersState
            const page = make(ordersPage, state)
            state.show({ orders: [
                { trade_no: "A1", status: 0, period: "month_price", total_amount: 1500,
                  created_at: 1700000000 },
                { trade_no: 2024, status: 4, period: "deposit", total_amount: 100 }
            ] })
            compare(findChild(page, "orderList").count, 2)
            verify(!findChild(page, "noOrders").visible)
            state.show({ orders: [] })
            verify(findChild(page, "noOrders").visible)
        }

        function test_orderDetail_data() {
            return [
                { tag: "pending", status: 0, total: 1500, section: true, methods: 2 },
                { tag: "pending, nothing to pay", status: 0, total: 0, section: true,
                  methods: 0 },
                { tag: "status 4", status: 4, total: 1500, section: false, methods: 0 }
            ]
        }
        function test_orderDetail(data) {
            const state = detailState
            const page = make(detailPage, state)
            state.show({ order: { trade_no: "T9", status: data.status, period: "month_price",
                                  total_amount: data.total, created_at: 1700000000,
                                  plan: root.proPlan },
                         methods: root.methods })
            const scroller = findChild(page, "detailScroller")
            waitForRendering(page)
            const section = findChild(page, "paymentSection")
            verify(section !== null)
            compare(section.visible, data.section)
            compare(state.showMethods, data.methods > 0)
            const banner = findChild(page, "statusBanner")
            verify(banner !== null)
            compare(state.banner.label,
                    qsTrId(data.status === 4 ? "orders.status_credited" : "orders.status_pending"))
            verify(scroller.visible)
        }
    }
}
