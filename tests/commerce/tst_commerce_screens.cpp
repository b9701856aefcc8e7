/*
 * Drives the commerce controllers as their pages would and checks both what they show and what
 * reaches the fake panel. Each test starts a `CommerceWorld` of its own and signs in, optionally
 * rearranges the panel's plans, orders, errors or delays, and then calls a controller and waits
 * for its signal or busy flag. The results are read from three sides: the controller's properties,
 * the toasts and opened addresses kept by the world, and the requests and orders on the panel.
 * Amounts are in fen, and texts are compared as translation keys except where they come from the
 * panel.
 */
#include "commerce_fixture.h"

#include "commerce/buy_sheet_state.h"
#include "commerce/order_detail_state.h"
#include "commerce/orders_page_state.h"
#include "commerce/purchase_page_state.h"
#include "shell/localization.h"

#include <QSignalSpy>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// Keeps the order of the list, so comparisons also check how the plans are sorted on the page.
QStringList namesOf(const QVariantList& plans) {
    QStringList names;
    for (const QVariant& p : plans)
        names << p.toMap().value(QStringLiteral("name")).toString();
    return names;
}

// The trade number is taken as JSON so that a test can pass a number instead of text. The rest
// describes an unpaid monthly order of plan 1, whose `total` is in fen.
Json pendingOrder(const Json& tradeNo, qint64 total = 1500) {
    return {{"trade_no", tradeNo}, {"plan_id", 1},          {"period", "month_price"},
            {"status", 0},         {"total_amount", total}, {"created_at", 1700000000}};
}

} // namespace

// The plan catalogue, the buy sheet, the order list and the order detail, each driven
// through its controller against the fake panel.
class TstCommerceScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<CommerceWorld> m_world;

    // Has to come before any controller is used, as the controllers talk to the panel of this
    // world as its signed-in user. `args` go to the fixture, for example to choose the panel
    // flavour.
    void startWorld(const QStringList& args = {}) {
        m_world = std::make_unique<CommerceWorld>(args);
        m_world->signIn();
    }

    // A sheet on step 2 for the demo plan's monthly price (1500, of which the demo
    // balance pays 1250), or with `coupon` applied.
    std::unique_ptr<BuySheetState> sheetOnStep2(qint64 planId = 1,
                                                const QString& period = "month_price",
                                                const QString& coupon = {}) {
        // Returns null when the sheet does not get to step 2, so callers have to check the pointer
        // first. The QtTest check macros cannot be used in here, because on failure they return
        // without a value.
        auto sheet = std::make_unique<BuySheetState>();
        const PlanData plan = m_world->plan(planId);
        sheet->start(plan, period, plan.price(period).value_or(0), false);
        if (!coupon.isEmpty()) {
            sheet->setCouponText(coupon);
            sheet->validateCoupon();
            // The check runs in the background, and submitting before its answer would place the
            // order without the coupon. The wait is for the end of the check only; whether the
            // code was accepted is left to the caller.
            if (!QTest::qWaitFor([&] { return !sheet->checkingCoupon(); }, 10000))
                return nullptr;
        }
        sheet->submitOrder();
        // `submitting` drops on success and on failure alike, so the step tells them apart. Steps
        // count from 0, which makes 1 the payment step.
        if (!QTest::qWaitFor([&] { return !sheet->submitting(); }, 10000) || sheet->step() != 1)
            return nullptr;
        return sheet;
    }

private slots:
    void cleanup() { m_world.reset(); }

    // --- Plan catalogue --------------------------------------------------------------

    void catalogueSplitsRecurringAndPacks_data() {
        QTest::addColumn<QString>("flavour");
        QTest::newRow("V2Board, fen") << "v2board";
        QTest::newRow("XBoard, yuan") << "xboard";
    }
    // Both flavours must give identical results, although one sends fen and the other yuan: the
    // difference has to be gone by the time the page shows a plan.
    void catalogueSplitsRecurringAndPacks() {
        QFETCH(QString, flavour);
        startWorld({QStringLiteral("--flavour"), flavour});
        PurchasePageState page;
        QSignalSpy finished(&page, &PurchasePageState::fetchFinished);
        // The page counts as loading before the first fetch is even started, so it does not show
        // an empty catalogue first.
        QVERIFY(page.loading());
        page.fetchPlans();
        QVERIFY(finished.wait(10000));
        // The signal's argument tells whether the fetch succeeded.
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!page.loading());
        QVERIFY(page.error().isEmpty());
        QVERIFY(page.hasBothTypes());
        QCOMPARE(namesOf(page.shownPlans()),
                 (QStringList{"Pro 月付", "Lite 轻量", "Max 年付", "体验版"}));
        // Filter 1 shows the packs and filter 0 the recurring plans. Switching works on the plans
        // already fetched, without waiting for the panel again.
        page.setFilter(1);
        QCOMPARE(namesOf(page.shownPlans()), QStringList{"流量包 200G"});

        const QVariantMap pack = page.shownPlans().first().toMap();
        QCOMPARE(pack.value("offerKey").toString(), QStringLiteral("onetime_price"));
        QCOMPARE(pack.value("offerPrice").toLongLong(), 5000);
        QCOMPARE(pack.value("buyText").toString(), QStringLiteral("¥50"));
        page.setFilter(0);
        const QVariantList recurring = page.shownPlans();
        const QVariantMap pro = recurring.at(0).toMap();
        QCOMPARE(pro.value("offerKey").toString(), QStringLiteral("month_price"));
        QCOMPARE(pro.value("offerPrice").toLongLong(), 1500);
        QVERIFY(!pro.value("free").toBool());
        // The trial plan costs 0 but has an offer key, so it is free and can be ordered at the
        // same time.
        const QVariantMap trial = recurring.at(3).toMap();
        QVERIFY(trial.value("free").toBool());
        QVERIFY(trial.value("buyable").toBool());
        QCOMPARE(trial.value("offerKey").toString(), QStringLiteral("month_price"));
        QCOMPARE(trial.value("buyText").toString(), trId("purchase.free"));
    }

    void oneKindOfPlanShowsNoFilter() {
        startWorld();
        // A has only a one-time price and B only a reset price, so both count as packs and there
        // is no second kind to filter for. The number and the text in the list stand for broken
        // elements.
        m_world->setPlans(Json::array({7,
                                       "x",
                                       {{"id", 9}, {"name", "A"}, {"onetime_price", 100}},
                                       {{"id", 10}, {"name", "B"}, {"reset_price", 100}}}));
        PurchasePageState page;
        page.setFilter(1);
        QSignalSpy finished(&page, &PurchasePageState::fetchFinished);
        page.fetchPlans();
        QVERIFY(finished.wait(10000));
        QVERIFY(!page.hasBothTypes());
        // The filter is kept but does not apply; non-object elements are skipped.
        QCOMPARE(page.filter(), 1);
        QCOMPARE(namesOf(page.shownPlans()), (QStringList{"A", "B"}));
    }

    void failedFetchKeepsThePlans_data() {
        QTest::addColumn<QByteArray>("patch"); // switches, or a catalogue that is no list
        QTest::addColumn<QString>("message");
        QTest::newRow("panel message")
            << QByteArray(R"({"error_status":500,"error_message":"维护中",
                             "error_path":"/api/v1/user/plan/fetch"})")
            << "维护中";
        // This row has a successful answer whose data is an object. It has to be treated as a
        // failed fetch with the page's own message, not as an empty catalogue.
        QTest::newRow("data not a list")
            << QByteArray(R"({"plans":{"id":1}})") << "purchase.fetch_failed";
    }
    void failedFetchKeepsThePlans() {
        QFETCH(QByteArray, patch);
        QFETCH(QString, message);
        startWorld();
        PurchasePageState page;
        QSignalSpy finished(&page, &PurchasePageState::fetchFinished);
        page.fetchPlans();
        QVERIFY(finished.wait(10000));
        // The number of plans from the successful first fetch is the yardstick: after the failure
        // the page must still show as many.
        const int shown = int(page.shownPlans().size());
        QVERIFY(shown > 0);

        const Json p = Json::parse(patch.toStdString());
        // The two kinds of row reach the panel by different ways: a catalogue replaces its plans,
        // and anything else is passed on as control switches for errors.
        if (p.contains("plans"))
            m_world->setPlans(p["plans"]);
        else
            m_world->panel.control(p);
        page.fetchPlans();
        QVERIFY(!page.loading()); // a pull keeps the list on screen
        QVERIFY(finished.wait(10000));
        // The spy still holds the result of the first fetch, so the newest entry is the one to
        // look at.
        QCOMPARE(finished.last().first().toBool(), false);
        // The expected text goes through `trId` in both rows. For the panel's own message this
        // relies on an unknown id being returned unchanged.
        QCOMPARE(page.error(), trId(message));
        QCOMPARE(page.shownPlans().size(), shown);
    }

    // XBoard writes each price as (float) yuan * 100: ¥19.99 arrives as
    // 1998.9999999999998 and is ¥19.99 on the card and in the sheet, as the panel charges.
    void xboardFloatPricesAreWholeFen() {
        startWorld({QStringLiteral("--flavour"), QStringLiteral("xboard")});
        // 19.99 * 100 lies just below 1999, so cutting off the fraction would lose one fen; the
        // value has to be rounded. The yearly 0.07 has to become exactly 7 in the same way.
        m_world->setPlans(Json::array({{{"id", 1},
                                        {"name", "Pro"},
                                        {"transfer_enable", 100},
                                        {"content", ""},
                                        {"prices", {{"monthly", "19.99"}, {"yearly", 0.07}}}}}));
        PurchasePageState page;
        QSignalSpy finished(&page, &PurchasePageState::fetchFinished);
        page.fetchPlans();
        QVERIFY(finished.wait(10000));
        // Reads the panel's answer directly to prove that it really holds the inexact fraction. If
        // the panel sent a whole number, the checks below would pass without testing the rounding.
        const Json raw =
            extractData(await(apiClient().get(QStringLiteral("user/plan/fetch")))).value_or(Json());
        QVERIFY(raw.at(0).at("month_price").is_number_float());
        QCOMPARE(raw.at(0).at("month_price").get<double>(), 19.99 * 100);
        const QVariantMap card = page.shownPlans().first().toMap();
        // The yearly price of 7 fen is the cheapest and so gives the card's offer. The monthly
        // price is checked through the sheet.
        QCOMPARE(card.value("offerKey").toString(), QStringLiteral("year_price"));
        QCOMPARE(card.value("offerPrice").toLongLong(), 7);
        const PlanData plan = m_world->plan(1);
        QCOMPARE(plan.month_price, std::optional<qint64>(1999));
        BuySheetState sheet;
        sheet.start(plan, "month_price", *plan.month_price, false);
        QCOMPARE(sheet.periodText(), QStringLiteral("¥19.99"));
    }

    // --- Buy sheet -------------------------------------------------------------------

    // An edited code has no discount until it is checked, and only the code the panel
    // verified is sent with the order.
    void editedCouponLosesItsDiscount() {
        startWorld();
        BuySheetState sheet;
        const PlanData plan = m_world->plan(1);
        sheet.start(plan, "month_price", *plan.month_price, false);
        sheet.setCouponText(QStringLiteral("PCT15"));
        sheet.validateCoupon();
        QVERIFY(QTest::qWaitFor([&] { return !sheet.checkingCoupon(); }, 10000));
        QVERIFY(sheet.couponApplied());
        // 15 % of 1500 is 225. The edit below has to drop this amount at once, without another
        // question to the panel, and bring the final price back to 1500.
        QCOMPARE(sheet.discountFen(), 225);
        sheet.setCouponText(QStringLiteral("PCT15X"));
        QVERIFY(!sheet.couponApplied());
        QCOMPARE(sheet.discountFen(), 0);
        QCOMPARE(sheet.finalFen(), 1500);
        // Typing the verified code back is the same code; anything else is not sent.
        sheet.setCouponText(QStringLiteral("FIXED15"));
        sheet.submitOrder();
        QVERIFY(QTest::qWaitFor([&] { return sheet.step() == 1; }, 10000));
        // The last save request is read as the panel received it. The typed but unchecked code
        // must be missing as a key, not sent as empty text.
        const Json save = m_world->requestsTo("user/order/save").back();
        QVERIFY(!Json::parse(save["body"].get<std::string>()).contains("coupon_code"));
    }

    // A code edited while the panel checks the old one gets no discount from that answer.
    void couponEditedDuringTheCheck() {
        startWorld();
        // The delay keeps the check under way long enough for the text to change first. Without it
        // the answer could arrive before the edit, and the test would prove nothing.
        m_world->panel.control({{"delay_ms", 300}, {"delay_path", "/api/v1/user/coupon/check"}});
        BuySheetState sheet;
        const PlanData plan = m_world->plan(1);
        sheet.start(plan, "month_price", *plan.month_price, false);
        sheet.setCouponText(QStringLiteral("PCT15"));
        sheet.validateCoupon();
        sheet.setCouponText(QStringLiteral("PCT1"));
        // The busy flag has to fall even though the answer is ignored, or the sheet would stay
        // blocked for a check of the new code.
        QVERIFY(QTest::qWaitFor([&] { return !sheet.checkingCoupon(); }, 10000));
        QVERIFY(!sheet.couponApplied());
        QCOMPARE(sheet.discountFen(), 0);
    }

    // Nothing to pay (the balance covers it): no fee, no "pay ¥1" from a fixed fee.
    void noFeeWhenNothingIsLeftToPay() {
        startWorld();
        auto sheet = sheetOnStep2(3, "month_price"); // 8.00, all from the 12.50 balance
        QVERIFY(sheet);
        // The price of 800 is below the balance of 1250, so nothing is left to pay. Even a method
        // with a fixed fee of 100 must then add nothing, and no method may announce a fee.
        QCOMPARE(sheet->total(), 0);
        sheet->selectMethod(2); // a fixed fee of ¥1
        QCOMPARE(sheet->feeAmount(), 0);
        QCOMPARE(sheet->payText(), QStringLiteral("¥0"));
        for (const QVariant& row : sheet->paymentMethods())
            QVERIFY(row.toMap().value("feeText").toString().isEmpty());
    }

    // A plan change: the credit of the earlier plan orders is taken off, what it leaves
    // over goes to the balance (shown as credited), and once the new order opens the
    // earlier orders read "credited" (status 4), not pending.
    void planChangeCreditsTheEarlierOrders() {
        startWorld();
        m_world->panel.call("POST", QStringLiteral("/__test/commerce"),
                            QByteArray(R"({"surplus_credit": true})"));
        // The demo user holds plan 1, paid 35.00 quarterly; Lite monthly costs 8.00.
        auto sheet = sheetOnStep2(3, "month_price");
        QVERIFY(sheet);
        const Json saved = m_world->orderOnPanel(sheet->tradeNo());
        // The panel credits 1750 for the earlier order. The new plan takes 800 of it and the
        // remaining 950 go to the balance, which leaves a total of 0.
        QCOMPARE(saved["surplus_amount"], 1750);
        QCOMPARE(saved["refund_amount"], 950);
        QCOMPARE(sheet->total(), 0);
        QStringList deductions;
        for (const QVariant& row : sheet->deductions())
            deductions << row.toMap().value("label").toString() + QLatin1Char('=') +
                              row.toMap().value("value").toString();
        // The two rows have opposite signs: the whole credit is taken off, and the part beyond the
        // price is shown as coming back. The order of the rows is checked too.
        QCOMPARE(deductions, (QStringList{trId("purchase.plan_balance_deduct") + "=− ¥17.50",
                                          trId("purchase.refund_to_balance") + "=+ ¥9.50"}));
        // Even with nothing to pay the order opens only through a checkout. The earlier order
        // changes to credited at that moment, so the order list is loaded after it.
        sheet->selectMethod(1);
        sheet->pay();
        QVERIFY(QTest::qWaitFor([&] { return !sheet->paying(); }, 10000));
        OrdersPageState orders;
        QSignalSpy finished(&orders, &OrdersPageState::loadFinished);
        orders.load();
        QVERIFY(finished.wait(10000));
        QStringList credited;
        for (const QVariant& o : orders.orders()) {
            const QVariantMap m = o.toMap();
            if (m["status"].toInt() == 4)
                credited << m["statusLabel"].toString();
        }
        // The quarterly order just credited, beside the demo's older one.
        QCOMPARE(credited, QStringList(2, trId("orders.status_credited")));
    }

    void couponRules_data() {
        QTest::addColumn<qint64>("planId");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("switchTo"); // periods chosen after the check
        QTest::addColumn<bool>("applied");
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("discount");
        QTest::addColumn<qint64>("total");
        // The discount is limited to the price: on 800 it is 800 and not more, so the total ends
        // at 0 instead of below it.
        QTest::newRow("fixed beyond the price")
            << qint64(3) << "month_price"
            << "FIXED15" << QStringList{} << true << "" << qint64(800) << qint64(0);
        QTest::newRow("percentage")
            << qint64(1) << "month_price"
            << " PCT15 " << QStringList{} << true << "" << qint64(225) << qint64(1275);
        // The sheet refuses this code itself. The request holds only the code and the plan, as
        // checked at the end, so the limit to a period has to be applied to the panel's answer.
        QTest::newRow("limited to another period")
            << qint64(1) << "year_price"
            << "MONTHLY20" << QStringList{} << false << "purchase.coupon_not_applicable"
            << qint64(0) << qint64(14000);
        // The discount follows the chosen period. It is worked out again for the monthly price, 15
        // % of 1500, and does not keep the amount of the yearly one.
        QTest::newRow("stays while the period is allowed")
            << qint64(1) << "year_price"
            << "PCT15" << QStringList{"month_price"} << true << "" << qint64(225) << qint64(1275);
        // Leaving the allowed period removes the coupon for good: switching back to the month
        // gives the full 1500, and the message about the removal stays.
        QTest::newRow("cleared when the period changes away, not restored")
            << qint64(1) << "month_price"
            << "MONTHLY20" << QStringList{"year_price", "month_price"} << false
            << "purchase.coupon_cleared" << qint64(0) << qint64(1500);
        QTest::newRow("expired: the panel's text")
            << qint64(1) << "month_price"
            << "EXPIRED" << QStringList{} << false << "优惠券已过期" << qint64(0) << qint64(1500);
        QTest::newRow("unknown") << qint64(1) << "month_price"
                                 << "NOPE" << QStringList{} << false << "优惠券无效" << qint64(0)
                                 << qint64(1500);
    }
    void couponRules() {
        QFETCH(qint64, planId);
        QFETCH(QString, period);
        QFETCH(QString, code);
        QFETCH(QStringList, switchTo);
        QFETCH(bool, applied);
        QFETCH(QString, message);
        QFETCH(qint64, discount);
        QFETCH(qint64, total);
        startWorld();
        BuySheetState sheet;
        const PlanData plan = m_world->plan(planId);
        // The price is read without a check, so each row must name a period that the demo plan
        // really has.
        sheet.start(plan, period, *plan.price(period), false);
        sheet.setCouponText(code);
        sheet.validateCoupon();
        // The flag has to be up as soon as `validateCoupon` returns; the wait below would
        // otherwise end before the check had begun.
        QVERIFY(sheet.checkingCoupon());
        QVERIFY(QTest::qWaitFor([&] { return !sheet.checkingCoupon(); }, 10000));
        for (const QString& key : switchTo)
            sheet.selectPeriod(key);
        QCOMPARE(sheet.couponApplied(), applied);
        QCOMPARE(sheet.couponMessage(), message.isEmpty() ? QString() : trId(message));
        QCOMPARE(sheet.discountFen(), discount);
        QCOMPARE(sheet.finalFen(), total);
        const Json check = m_world->requestsTo("user/coupon/check").back();
        // The code is sent without the blanks around it, so " PCT15 " and "PCT15" are the same
        // coupon to the panel.
        QCOMPARE(Json::parse(check["body"].get<std::string>()),
                 (Json{{"code", code.trimmed().toStdString()}, {"plan_id", planId}}));
    }

    void submitCancelsUnpaidOrdersInListOrderFirst() {
        startWorld();
        // Listed newest first: the last one here comes first.
        m_world->setOrders(Json::array({
            pendingOrder("OLDEST"),
            {{"trade_no", "PAID"}, {"status", 1}, {"period", "month_price"}},
            pendingOrder(9001),                      // a trade number that is a number
            {{"trade_no", "TEXT"}, {"status", "0"}}, // not the number 0
            {{"trade_no", "DONE"}, {"status", 3}, {"period", "month_price"}},
            pendingOrder("NEWEST"),
        }));
        BuySheetState sheet;
        const PlanData plan = m_world->plan(1);
        sheet.start(plan, "month_price", 1500, false);
        sheet.setCouponText("PCT15"); // typed, never verified
        sheet.submitOrder();
        // The second call must be ignored while the first is running. The single save request
        // counted below shows that it was.
        sheet.submitOrder(); // a second tap while the first runs
        QVERIFY(sheet.submitting());
        QVERIFY(QTest::qWaitFor([&] { return sheet.step() == 1; }, 10000));

        QStringList cancelled;
        for (const auto& r : m_world->requestsTo("user/order/cancel"))
            cancelled << QString::fromStdString(
                Json::parse(r["body"].get<std::string>())["trade_no"].get<std::string>());
        // Only orders whose status is the number 0 are cancelled, one after the other from the top
        // of the list. The numeric trade number goes out as text; reading it as a string above
        // would throw otherwise.
        QCOMPARE(cancelled, (QStringList{"NEWEST", "9001", "OLDEST"}));
        const Json saves = m_world->requestsTo("user/order/save");
        QCOMPARE(saves.size(), size_t(1));
        // The coupon was typed but not checked, so the order holds the plan and the period and
        // nothing else.
        QCOMPARE(Json::parse(saves[0]["body"].get<std::string>()),
                 (Json{{"plan_id", 1}, {"period", "month_price"}}));
        QCOMPARE(m_world->orderOnPanel("PAID")["status"], 1);
        QCOMPARE(m_world->orderOnPanel("DONE")["status"], 3);
        QCOMPARE(m_world->orderOnPanel("TEXT")["status"], "0");

        // The demo balance (12.50) pays part of it.
        QCOMPARE(sheet.total(), 250);
        QCOMPARE(sheet.deductions().size(), 1);
        QCOMPARE(sheet.deductions().first().toMap().value("value").toString(),
                 QStringLiteral("− ¥12.50"));
        QCOMPARE(sheet.paymentMethods().size(), 4);
        // The first method of the list is chosen beforehand, so the user can pay without picking
        // one.
        QCOMPARE(sheet.methodId(), 1);
        QVERIFY(CommerceWorld::logged("Fetched payment methods: [{\"id\":1"));
    }

    void failedCleanupDoesNotStopTheOrder() {
        startWorld();
        // Only the cancel address fails. The old order therefore stays unpaid on the panel, while
        // the list and the save request are still answered normally.
        m_world->panel.control(
            {{"error_status", 500}, {"error_path", "/api/v1/user/order/cancel"}});
        m_world->setOrders(Json::array({pendingOrder("A")}));
        BuySheetState sheet;
        sheet.start(m_world->plan(1), "quarter_price", 4000, false);
        sheet.submitOrder();
        // The wait is on `submitting` because the step stays at 0 here; waiting for step 1 would
        // simply run out.
        QVERIFY(QTest::qWaitFor([&] { return !sheet.submitting(); }, 10000));
        // The panel refuses a second unpaid order: the message reaches the user.
        QCOMPARE(sheet.step(), 0);
        QCOMPARE(m_world->toasts,
                 QStringList{
                     toastText(AppToast::Error, "您有未付款或开通中的订单，请稍后再试或将其取消")});
        QVERIFY(CommerceWorld::logged("order creation failed: "));
    }

    // The new order's trade number names it in every later call: a save answer without
    // one as text is a failed order, whatever the panel did.
    void saveAnswerWithoutTextTradeNumberFails() {
        startWorld();
        // The panel's orders are emptied first, so nothing has to be cancelled and the save is not
        // refused for an older unpaid order.
        m_world->setOrders(Json::array());
        m_world->panel.call("POST", "/__test/commerce", R"({"numeric_trade_no":true})");
        BuySheetState sheet;
        sheet.start(m_world->plan(1), "month_price", 1500, false);
        sheet.submitOrder();
        QVERIFY(QTest::qWaitFor([&] { return !sheet.submitting(); }, 10000));
        QCOMPARE(sheet.step(), 0);
        QVERIFY(sheet.tradeNo().isEmpty());
        QCOMPARE(m_world->toasts, QStringList{toastText(AppToast::Error, "purchase.order_failed")});
        QVERIFY(CommerceWorld::logged("order creation failed: "));
        // Without a trade number there is nothing to ask for, so the sheet must stop before it
        // requests the order's details.
        QVERIFY(m_world->requestsTo("user/order/detail").empty());
    }

    void resetSheetOffersOnlyTheReset() {
        startWorld();
        BuySheetState sheet;
        PlanData plan = m_world->plan(1);
        // The last argument turns the sheet into a reset sheet, which lists the reset price alone
        // although the plan has other periods.
        sheet.start(plan, "reset_price", 1000, true);
        QCOMPARE(sheet.periods().size(), 1);
        QCOMPARE(sheet.periods().first().toMap().value("key").toString(),
                 QStringLiteral("reset_price"));
        sheet.selectPeriod("month_price"); // not offered: ignored
        QCOMPARE(sheet.periodKey(), QStringLiteral("reset_price"));
        // A reset price of 0 offers no chip; the preselected key is still sent.
        plan.reset_price = 0;
        BuySheetState zero;
        zero.start(plan, "reset_price", 0, true);
        QVERIFY(zero.periods().isEmpty());
        zero.submitOrder();
        QVERIFY(QTest::qWaitFor([&] { return !zero.submitting(); }, 10000));
        const Json save = m_world->requestsTo("user/order/save").back();
        QCOMPARE(Json::parse(save["body"].get<std::string>())["period"], "reset_price");
    }

    void feeOfEachMethod() {
        startWorld();
        auto sheet = sheetOnStep2();
        QVERIFY(sheet);
        QCOMPARE(sheet->total(), 250);
        const QVariantList methods = sheet->paymentMethods();
        // 1 % of 2.50 is 2.5 fen: half away from zero.
        QCOMPARE(methods.at(0).toMap().value("fee").toLongLong(), 3);
        QCOMPARE(methods.at(0).toMap().value("feeText").toString(),
                 trId("purchase.fee_amount").arg(QStringLiteral("¥0.03")));
        // The second method has a fixed fee of 100 and the third has none, which gives an empty
        // text rather than a fee of ¥0.
        QCOMPARE(methods.at(1).toMap().value("fee").toLongLong(), 100);
        QCOMPARE(methods.at(2).toMap().value("feeText").toString(), QString());
        QCOMPARE(sheet->feeAmount(), 3);
        // The fee is added to what is left after the balance: 250 + 3 = 253 with the first method,
        // and 250 + 100 = 350 with the second.
        QCOMPARE(sheet->payAmount(), 253);
        sheet->selectMethod(2);
        QCOMPARE(sheet->payAmount(), 350);
        sheet->selectMethod(99); // no such method
        // An unknown id leaves the earlier choice in place, so the amount and the method sent at
        // checkout still belong together.
        QCOMPARE(sheet->methodId(), 2);
    }

    void payFollowsTheCheckoutAnswer_data() {
        QTest::addColumn<QString>("coupon");
        QTest::addColumn<qint64>("method");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("statusAfter");
        // Opening the web page closes the sheet, but the order is still unpaid at that time, so
        // its status stays 0.
        QTest::newRow("web page") << "" << qint64(1) << true << "" << true << 0;
        // The coupon and the balance together cover the price. The panel answers with true instead
        // of an address and the order is finished at once, so a success toast appears and no page
        // opens.
        QTest::newRow("true: nothing left to pay")
            << "FIXED15" << qint64(2) << true
            << toastText(AppToast::Success, "purchase.pay_success") << false << 3;
        // An address that is no web page is not opened. The sheet stays, so that another method
        // can be chosen.
        QTest::newRow("app scheme: not payable here")
            << "" << qint64(4) << false
            << toastText(AppToast::Error, "purchase.method_not_supported") << false << 0;
        QTest::newRow("refused: panel text")
            << "" << qint64(3) << false << toastText(AppToast::Error, "余额不足") << false << 0;
    }
    void payFollowsTheCheckoutAnswer() {
        QFETCH(QString, coupon);
        QFETCH(qint64, method);
        QFETCH(bool, closes);
        QFETCH(QString, toast);
        QFETCH(bool, opens);
        QFETCH(int, statusAfter);
        startWorld();
        auto sheet = sheetOnStep2(1, "month_price", coupon);
        QVERIFY(sheet);
        QSignalSpy closed(sheet.get(), &BuySheetState::closeRequested);
        sheet->selectMethod(method);
        sheet->pay();
        // Paying is blocked from the moment of the call, not only from the answer on.
        QVERIFY(!sheet->canPay());
        QVERIFY(QTest::qWaitFor([&] { return !sheet->paying(); }, 10000));
        QCOMPARE(closed.size(), closes ? 1 : 0);
        QCOMPARE(m_world->toasts, toast.isEmpty() ? QStringList() : QStringList{toast});
        QCOMPARE(m_world->opened.size(), opens ? 1 : 0);
        if (opens)
            QCOMPARE(m_world->opened.first().toString(),
                     m_world->panel.baseUrl() + "/pay/" + sheet->tradeNo());
        QCOMPARE(sheet->step(), 1);
        // An answer that closes the sheet ends its checkouts: the second click of a double
        // click (or one during the closing) sends nothing and opens nothing twice.
        QCOMPARE(sheet->canPay(), !closes);
        // The count before the second `pay` is the basis. After a closing answer it must not grow,
        // and after a refused one it must grow by one, since trying again is allowed.
        const size_t checkouts = m_world->requestsTo("user/order/checkout").size();
        sheet->pay();
        // Gives a wrongly sent request time to reach the panel; without the pause the count could
        // be read too early.
        QTest::qWait(100);
        QCOMPARE(m_world->requestsTo("user/order/checkout").size(), checkouts + (closes ? 0 : 1));
        QCOMPARE(m_world->opened.size(), opens ? 1 : 0);
        QCOMPARE(m_world->orderOnPanel(sheet->tradeNo())["status"], statusAfter);
    }

    void doubleTapPaysOnceAndLeavingMidRequestIsQuiet() {
        startWorld();
        auto sheet = sheetOnStep2();
        QVERIFY(sheet);
        // The delayed answer leaves time for the second tap and for closing the sheet while the
        // request is open.
        m_world->panel.control({{"delay_ms", 400}, {"delay_path", "/api/v1/user/order/checkout"}});
        sheet->pay();
        sheet->pay();
        // Waits until the panel has received the checkout, so that the sheet is destroyed with its
        // request under way and not before it was sent.
        QTRY_COMPARE_WITH_TIMEOUT(m_world->requestsTo("user/order/checkout").size(), size_t(1),
                                  5000);
        sheet.reset(); // the sheet is closed while the panel answers
        // Longer than the delay of 400 ms, so the late answer has had its chance to open a page or
        // show a toast for a sheet that is gone.
        QTest::qWait(800);
        QCOMPARE(m_world->requestsTo("user/order/checkout").size(), size_t(1));
        QVERIFY(m_world->opened.isEmpty());
        QVERIFY(m_world->toasts.isEmpty());
    }

    // --- Orders ----------------------------------------------------------------------

    // A paid order shows the fee the panel charged (`handling_amount`), not what the
    // selected method would charge now.
    void paidOrderShowsItsOwnFee() {
        startWorld();
        Json paid = pendingOrder("T7", 1000);
        paid["status"] = 3;
        paid["handling_amount"] = 37;
        m_world->setOrders(Json::array({paid}));
        OrderDetailState page;
        page.setTradeNo("T7");
        QSignalSpy loaded(&page, &OrderDetailState::loadFinished);
        page.load();
        QVERIFY(loaded.wait(10000));
        // The chosen method would cost 100 now, so a fee of 37 can only come from the order
        // itself.
        page.selectMethod(2); // ¥1 fixed
        QCOMPARE(page.fee(), 37);
        // Guards against a loop that finds no fee row at all and would then pass without having
        // compared anything.
        bool shown = false;
        for (const QVariant& row : page.infoRows()) {
            const QVariantMap m = row.toMap();
            if (m["label"].toString() == trId("purchase.fee")) {
                QCOMPARE(m["value"].toString(), QStringLiteral("¥0.37"));
                shown = true;
            }
        }
        QVERIFY(shown);
    }

    void orderListShowsEveryOrder() {
        startWorld();
        OrdersPageState page;
        QSignalSpy finished(&page, &OrdersPageState::loadFinished);
        page.load();
        QVERIFY(page.loading());
        QVERIFY(finished.wait(10000));
        QStringList seen;
        for (const QVariant& o : page.orders()) {
            const QVariantMap m = o.toMap();
            // Each order becomes one line of status number, status label, period and amount, so a
            // wrong order of the list fails as clearly as a wrong text.
            seen << QStringLiteral("%1 %2 %3 %4")
                        .arg(m["status"].toInt())
                        .arg(m["statusLabel"].toString(), m["periodLabel"].toString(),
                             m["amountText"].toString());
        }
        QCOMPARE(seen, (QStringList{"0 orders.status_pending purchase.yearly ¥140.00",
                                    "4 orders.status_credited purchase.one_time ¥50.00",
                                    "1 orders.status_paid purchase.monthly ¥15.00",
                                    "2 orders.status_cancelled purchase.monthly ¥8.00",
                                    "3 orders.status_paid purchase.quarterly ¥35.00",
                                    "3 orders.status_paid purchase.deposit ¥100.00"}));

        // An answer without a message text: the page's own fallback.
        m_world->panel.control(
            {{"error_status", 502}, {"error_message", 5}, {"error_path", "/api/v1/user/order"}});
        page.load();
        QVERIFY(finished.wait(10000));
        QCOMPARE(page.error(), trId("common.load_failed"));
        QVERIFY(!page.loading());
    }

    void watchSeesThePaymentAndStops() {
        startWorld();
        // The last order stored on the panel is the newest one, and in the demo data it is unpaid;
        // the check of `pending` below confirms that.
        const QString trade = QString::fromStdString(
            m_world->orders().back()["order"]["trade_no"].get<std::string>());
        OrderDetailState page;
        page.setTradeNo(trade);
        QSignalSpy loaded(&page, &OrderDetailState::loadFinished);
        page.load();
        QVERIFY(loaded.wait(10000));
        QVERIFY(page.pending());
        QVERIFY(page.watching());
        QVERIFY(page.showMethods());
        QCOMPARE(page.banner().value("tone").toString(), QStringLiteral("orange"));

        // Paid elsewhere (the browser): the watch notices and the page reloads.
        QNetworkAccessManager browser;
        // Fetching the payment page marks the order as paid on the panel. The reply is kept in a
        // variable because destroying it early would abort the request.
        std::unique_ptr<QNetworkReply> paid(
            browser.get(QNetworkRequest(QUrl(m_world->panel.baseUrl() + "/pay/" + trade))));
        // The test does not call `load` again, so the new status can only come from the page's own
        // watch. Once the order is paid, the watch and the payment methods must be gone.
        QTRY_COMPARE_WITH_TIMEOUT(page.status(), 3, 10000);
        QVERIFY(!page.watching());
        QVERIFY(!page.showMethods());
        QCOMPARE(page.banner().value("tone").toString(), QStringLiteral("green"));
    }

    void reloadsKeepOneWatch() {
        startWorld();
        const QString trade = QString::fromStdString(
            m_world->orders().back()["order"]["trade_no"].get<std::string>());
        OrderDetailState page;
        page.setTradeNo(trade);
        QSignalSpy loaded(&page, &OrderDetailState::loadFinished);
        // The four loads overlap, and each of them finds a pending order and has a reason to start
        // watching.
        for (int i = 0; i < 4; ++i)
            page.load();
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 4, 10000);
        QVERIFY(page.watching());
        // Forgets the requests made so far, so that only the checks of the following second are
        // counted.
        m_world->panel.control({{"clear_requests", true}});
        QTest::qWait(1000);
        // One timer of 100 ms: about ten checks; four timers would make about forty.
        const auto checks = m_world->requestsTo("user/order/check").size();
        // The limits are wide on purpose: 3 still passes on a slow machine, and 14 stays far below
        // the forty or so that four timers would cause.
        QVERIFY2(checks >= 3 && checks <= 14, QByteArray::number(qulonglong(checks)));
    }

    void checkoutFromTheDetailPage_data() {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("method");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("opened");
        QTest::addColumn<int>("status");
        QTest::newRow("web page; fee in the total") << qint64(1000) << qint64(2) << "" << 1 << 0;
        QTest::newRow("true: reloads as paid")
            << qint64(0) << qint64(1) << toastText(AppToast::Success, "purchase.pay_success") << 0
            << 3;
        QTest::newRow("app scheme: stays unpaid")
            << qint64(1000) << qint64(4)
            << toastText(AppToast::Error, "purchase.method_not_supported") << 0 << 0;
    }
    void checkoutFromTheDetailPage() {
        QFETCH(qint64, total);
        QFETCH(qint64, method);
        QFETCH(QString, toast);
        QFETCH(int, opened);
        QFETCH(int, status);
        startWorld();
        m_world->setOrders(Json::array({pendingOrder("T1", total)}));
        OrderDetailState page;
        page.setTradeNo("T1");
        QSignalSpy loaded(&page, &OrderDetailState::loadFinished);
        page.load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(page.methodId(), 1);
        page.selectMethod(method);
        // The fixed fee of 100 is added to the order's 1000, which gives ¥11.00. The other rows
        // use methods for which this text is not compared.
        if (method == 2)
            QCOMPARE(page.totalText(), trId("purchase.total") + QStringLiteral("：¥11.00"));
        // A pending order of 0 offers no methods, only the total and the buttons.
        QCOMPARE(page.showMethods(), total > 0);
        // The second call stands for a double click and must send nothing; only one checkout is
        // counted below.
        page.checkout();
        page.checkout();
        QVERIFY(page.paying());
        // A paid answer makes the page load the order again, so both flags have to be down before
        // the final state can be read.
        QVERIFY(QTest::qWaitFor([&] { return !page.paying() && !page.loading(); }, 10000));
        QCOMPARE(m_world->requestsTo("user/order/checkout").size(), size_t(1));
        QCOMPARE(m_world->toasts, toast.isEmpty() ? QStringList() : QStringList{toast});
        QCOMPARE(m_world->opened.size(), opened);
        QTRY_COMPARE_WITH_TIMEOUT(page.status(), status, 5000);
        // The watch goes on as long as the order is unpaid, also after an answer that could not be
        // used, since it may still be paid elsewhere.
        QCOMPARE(page.watching(), status == 0);
        // Once the payment page is open, another click checks nothing out and opens
        // nothing twice; a reload by the user allows it again.
        page.checkout();
        QTest::qWait(100);
        // A second request is expected only in the row with the app scheme, where nothing was
        // opened and the order is still unpaid: 1 + 1 = 2. The opened page or the paid status
        // blocks it in the others.
        QCOMPARE(m_world->requestsTo("user/order/checkout").size(),
                 size_t(opened == 1 || status != 0 ? 1 : 2));
        QCOMPARE(m_world->opened.size(), opened);
        QCOMPARE(page.payPageOpened(), opened == 1);
    }

    void cancelClosesThePage() {
        startWorld();
        m_world->setOrders(Json::array({pendingOrder("T1"), pendingOrder("T2")}));
        OrderDetailState page;
        page.setTradeNo("T1");
        QSignalSpy loaded(&page, &OrderDetailState::loadFinished);
        QSignalSpy closed(&page, &OrderDetailState::closeRequested);
        page.load();
        QVERIFY(loaded.wait(10000));
        page.cancelOrder();
        QVERIFY(page.cancelling());
        QVERIFY(closed.wait(10000));
        // The signal's argument is true after a cancellation that went through.
        QCOMPARE(closed.first().first().toBool(), true);
        QCOMPARE(m_world->toasts,
                 QStringList{toastText(AppToast::Success, "orders.status_cancelled")});
        QCOMPARE(m_world->orderOnPanel("T1")["status"], 2);
        // A cancelled order can no longer be paid, so the watch has to end with it.
        QVERIFY(!page.watching());

        // Cancelling again: the panel's refusal, and the page stays.
        m_world->toasts.clear();
        // The page object still holds T1, which the panel has already cancelled. This provokes a
        // refusal, and the count of close signals must stay at 1.
        page.cancelOrder();
        QVERIFY(QTest::qWaitFor([&] { return !page.cancelling(); }, 10000));
        QCOMPARE(closed.size(), 1);
        QCOMPARE(m_world->toasts, QStringList{toastText(AppToast::Error, "只可以取消待支付订单")});
    }

    void leavingTheOrderPageMidRequestIsQuiet_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("load") << "load";
        QTest::newRow("checkout") << "checkout";
        QTest::newRow("cancel") << "cancel";
    }
    void leavingTheOrderPageMidRequestIsQuiet() {
        QFETCH(QString, action);
        startWorld();
        m_world->setOrders(Json::array({pendingOrder("T1")}));
        auto page = std::make_unique<OrderDetailState>();
        page->setTradeNo("T1");
        QSignalSpy loaded(page.get(), &OrderDetailState::loadFinished);
        page->load();
        QVERIFY(loaded.wait(10000));
        // The delay is switched on only after the first load, so the page is fully set up when the
        // action starts. The path ends in a slash and stands for the order requests in general, as
        // each row uses a different one.
        m_world->panel.control({{"delay_ms", 400}, {"delay_path", "/api/v1/user/order/"}});
        const int before = int(m_world->panel.requests().size());
        if (action == "load")
            page->load();
        else if (action == "checkout")
            page->checkout();
        else
            page->cancelOrder();
        // Waits for a further request to arrive at the panel, so that the page is destroyed while
        // an answer is outstanding.
        QTRY_VERIFY_WITH_TIMEOUT(int(m_world->panel.requests().size()) > before, 5000);
        page.reset(); // the user goes back while the panel answers
        // The pause outlasts the delay of 400 ms. Any answer that still reached the destroyed page
        // would have shown a toast or opened an address by then.
        QTest::qWait(900);
        QVERIFY(m_world->toasts.isEmpty());
        QVERIFY(m_world->opened.isEmpty());
    }

    void failedDetailShowsTheErrorWithoutWatch_data() {
        QTest::addColumn<QString>("path");
        // The page needs both answers. If only the payment methods fail, it must still show the
        // error and no order, rather than an order that cannot be paid.
        QTest::newRow("detail") << "/api/v1/user/order/detail";
        QTest::newRow("payment methods") << "/api/v1/user/order/getPaymentMethod";
    }
    void failedDetailShowsTheErrorWithoutWatch() {
        QFETCH(QString, path);
        startWorld();
        m_world->panel.control(
            {{"error_status", 500}, {"error_message", "坏了"}, {"error_path", path.toStdString()}});
        OrderDetailState page;
        page.setTradeNo(QString::fromStdString(
            m_world->orders().back()["order"]["trade_no"].get<std::string>()));
        QSignalSpy loaded(&page, &OrderDetailState::loadFinished);
        page.load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(page.error(), QStringLiteral("坏了"));
        QVERIFY(!page.hasOrder());
        // Without a loaded order there is nothing to watch, so a failed load must not leave a
        // timer asking the panel.
        QVERIFY(!page.watching());
    }
};

// Creates the application object, whose event loop the controllers' network requests and timers
// depend on.
QTEST_MAIN(TstCommerceScreens)
#include "tst_commerce_screens.moc"
