/*
 * Checks the commerce rules that need neither network nor controller, by feeding them panel-style
 * JSON and comparing what comes out. Prices go through `PlanData::fromJson` and orders through
 * `OrderRecord::fromJson`, so the reading of odd panel values is tested together with the rules
 * built on it. From there the tests follow the data to the offers of a plan, the texts of its
 * card, the periods of the buy sheet, the rows of an order and the next step after a checkout.
 * Amounts are whole fen once read, so 1500 stands for ¥15. The test functions share no state and
 * can run in any order.
 */
#include "commerce/checkout_answer.h"
#include "commerce/order_view.h"
#include "commerce/plan_offer.h"
#include "commerce/purchase_page_state.h"

#include <QtTest>

using namespace ovelin;

namespace {

using Json = nlohmann::ordered_json;

// Only the price part differs between the tests; id and name are fixed. `update` would also
// replace those two if the given object named them.
PlanData planWith(const Json& prices) {
    Json plan = {{"id", 7}, {"name", "P"}};
    plan.update(prices);
    return PlanData::fromJson(plan);
}

// Flattens the rows to "label=value" in their given order, so a comparison covers the order and
// the absence of rows as well as their texts.
QStringList labelsOf(const QVariantList& rows) {
    QStringList out;
    for (const QVariant& row : rows) {
        const QVariantMap map = row.toMap();
        out << map.value(QStringLiteral("label")).toString() + QLatin1Char('=') +
                   map.value(QStringLiteral("value")).toString();
    }
    return out;
}

} // namespace

// The rules of plans, periods, order statuses and checkout answers, without a panel.
// Translation keys stand for their texts (no translation is loaded); times are in UTC.
class TstCommerceRules : public QObject {
    Q_OBJECT

private slots:
    void cheapestOfferAndKind_data() {
        QTest::addColumn<QByteArray>("prices");
        QTest::addColumn<bool>("trafficPack");
        QTest::addColumn<QString>("key"); // empty: free, no buy action
        QTest::addColumn<qint64>("price");
        QTest::addColumn<int>("candidates");
        // Half a year and a year both cost 900. The year comes first in the JSON, yet the half
        // year wins, so the tie is settled by the fixed order of periods and not by the order of
        // the input.
        QTest::newRow("equal lowest: earlier period wins")
            << QByteArray(R"({"month_price":1000,"quarter_price":1000,"year_price":900,
                            "half_year_price":900})")
            << false << "half_year_price" << qint64(900) << 4;
        // Prices of 0 are no candidates, so there is no cheapest offer, and the reset price of 500
        // does not step in. The recurring keys are still present, which keeps the plan from
        // counting as a traffic pack.
        QTest::newRow("recurring prices all 0: free, still recurring")
            << QByteArray(R"({"month_price":0,"year_price":0,"reset_price":500})") << false << ""
            << qint64(0) << 0;
        QTest::newRow("one-time only: a traffic pack with one candidate")
            << QByteArray(R"({"onetime_price":5000})") << true << "onetime_price" << qint64(5000)
            << 1;
        // A reset price alone makes neither a recurring plan nor a candidate, so the plan is a
        // pack with nothing to offer here. `cardOffer`, tested below, treats the same plan
        // differently.
        QTest::newRow("reset price only: free traffic pack")
            << QByteArray(R"({"reset_price":1000})") << true << "" << qint64(0) << 0;
        // These prices are in yuan and may be whole numbers, fractions or text: 15.0 becomes 1500,
        // 40 becomes 4000 and "9.99" becomes 999. The one-time price is the lowest, but the
        // recurring ones keep the plan out of the packs.
        QTest::newRow("XBoard yuan prices")
            << QByteArray(R"({"prices":{"monthly":15.0,"quarterly":40,"onetime":"9.99"}})") << false
            << "onetime_price" << qint64(999) << 3;
        // With null read as absent the plan has only a one-time price left and so becomes a pack.
        // Reading null as 0 would make it recurring.
        QTest::newRow("null prices do not count")
            << QByteArray(R"({"month_price":null,"onetime_price":300})") << true << "onetime_price"
            << qint64(300) << 1;
    }
    void cheapestOfferAndKind() {
        QFETCH(QByteArray, prices);
        QFETCH(bool, trafficPack);
        QFETCH(QString, key);
        QFETCH(qint64, price);
        QFETCH(int, candidates);
        const PlanData plan = planWith(Json::parse(prices.toStdString()));
        QCOMPARE(isTrafficPack(plan), trafficPack);
        QCOMPARE(cardOffers(plan).size(), candidates);
        const auto offer = cheapestOffer(plan);
        // A missing offer is turned into an empty key and price 0, so that one row format can
        // describe both outcomes.
        QCOMPARE(offer ? offer->key : QString(), key);
        QCOMPARE(offer ? offer->price : 0, price);
    }

    // The card's button: the cheapest price; a plan priced only 0 is ordered for free (the
    // panels accept it); a plan with only a reset price shows that price.
    void cardOfferOfFreeAndResetOnlyPlans_data() {
        QTest::addColumn<QByteArray>("prices");
        QTest::addColumn<QString>("key"); // empty: nothing to buy
        QTest::addColumn<qint64>("price");
        QTest::addColumn<QString>("buyText");
        // The month at 0 is passed over because a price above 0 exists. The card text drops empty
        // decimals: 9000 fen reads "¥90".
        QTest::newRow("cheapest above 0") << QByteArray(R"({"month_price":0,"year_price":9000})")
                                          << "year_price" << qint64(9000) << "¥90";
        // With nothing above 0 the first period priced 0 becomes the offer, so the card has a key
        // to order with.
        QTest::newRow("only 0: free and orderable")
            << QByteArray(R"({"month_price":0,"year_price":0})") << "month_price" << qint64(0)
            << "purchase.free";
        QTest::newRow("only a reset price shows it")
            << QByteArray(R"({"reset_price":1000})") << "reset_price" << qint64(1000) << "¥10";
        // Without any offer the text is still the free one, so it cannot tell whether the plan may
        // be ordered; `buyable` does that.
        QTest::newRow("no price at all")
            << QByteArray(R"({"month_price":null})") << "" << qint64(0) << "purchase.free";
    }
    void cardOfferOfFreeAndResetOnlyPlans() {
        QFETCH(QByteArray, prices);
        QFETCH(QString, key);
        QFETCH(qint64, price);
        QFETCH(QString, buyText);
        const PlanData plan = planWith(Json::parse(prices.toStdString()));
        const auto offer = cardOffer(plan);
        QCOMPARE(offer ? offer->key : QString(), key);
        QCOMPARE(offer ? offer->price : 0, price);
        const QVariantMap card = planCardData(plan);
        QCOMPARE(card.value("buyable").toBool(), !key.isEmpty());
        QCOMPARE(card.value("buyText").toString(), buyText);
        // Only the free plan has this key. Its sheet lists the periods priced 0, which it hides as
        // soon as another period costs something, as the next test shows.
        if (key == QLatin1String("month_price"))
            QCOMPARE(sheetPeriods(plan, false),
                     (QList<PeriodOffer>{{"month_price", 0}, {"year_price", 0}}));
    }

    void sheetPeriodsFollowTheResetSwitch() {
        const PlanData plan =
            planWith(Json::parse(R"({"month_price":1500,"quarter_price":0,"onetime_price":1,
                           "reset_price":1000})"));
        // The quarter priced 0 is dropped beside paid periods. With the switch off the reset price
        // is not offered, and with it on nothing else is.
        QCOMPARE(sheetPeriods(plan, false),
                 (QList<PeriodOffer>{{"month_price", 1500}, {"onetime_price", 1}}));
        QCOMPARE(sheetPeriods(plan, true), (QList<PeriodOffer>{{"reset_price", 1000}}));
        // A reset price of 0 offers nothing to choose.
        QVERIFY(sheetPeriods(planWith(Json::parse(R"({"reset_price":0})")), true).isEmpty());
    }

    void planSurvivesTheTripThroughAView() {
        const PlanData plan =
            planWith(Json::parse(R"({"transfer_enable":100,"content":"x","month_price":1500,
                           "reset_price":0,"renew":1})"));
        QVariantMap view = planToVariant(plan);
        // The view must keep each field used here, also a reset price that is 0 rather than
        // absent, or the rebuilt plan would differ.
        QCOMPARE(planFromVariant(view), plan);
        // QML hands numbers back as doubles.
        view[QStringLiteral("month_price")] = 1500.0;
        QCOMPARE(planFromVariant(view).month_price, std::optional<qint64>(1500));
    }

    void statusLooksOfListAndBanner_data() {
        QTest::addColumn<qint64>("status");
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("banner");
        // List and banner name their colours separately, so the same status may be "primary" in
        // one and "blue" in the other. Only the banner has an icon.
        QTest::newRow("0") << qint64(0) << "orders.status_pending orange"
                           << "orders.status_pending orange schedule";
        QTest::newRow("1") << qint64(1) << "orders.status_paid primary"
                           << "orders.status_paid blue credit_card";
        QTest::newRow("2") << qint64(2) << "orders.status_cancelled outline"
                           << "orders.status_cancelled grey cancel";
        QTest::newRow("3") << qint64(3) << "orders.status_paid green"
                           << "orders.status_paid green check_circle";
        QTest::newRow("4: credited after a plan change, in the list and the banner")
            << qint64(4) << "orders.status_credited purple"
            << "orders.status_credited purple paid";
        // A status outside 0 to 4 borrows the pending label but gets a neutral tone, so a new
        // panel status does not look like an order waiting for payment.
        QTest::newRow("unknown") << qint64(9) << "orders.status_pending outline"
                                 << "orders.status_pending grey help";
    }
    void statusLooksOfListAndBanner() {
        QFETCH(qint64, status);
        QFETCH(QString, list);
        QFETCH(QString, banner);
        const OrderStatusLook l = orderListStatus(status);
        const OrderStatusLook b = orderBannerStatus(status);
        QCOMPARE(QStringLiteral("%1 %2").arg(l.label, l.tone), list);
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(b.label, b.tone, b.icon), banner);
    }

    void orderRowsOfEachKind_data() {
        QTest::addColumn<QByteArray>("order");
        QTest::addColumn<qint64>("fee");
        QTest::addColumn<QStringList>("product");
        QTest::addColumn<QStringList>("info");
        // A deposit has rows of its own: `bounus`, spelled as the key is read, gives the bonus and
        // `get_amount` the credited sum. The discount and the plan's traffic in the input must not
        // produce rows.
        QTest::newRow("deposit: bonus and credited, no plan rows")
            << QByteArray(R"({"trade_no":"D1","period":"deposit","created_at":0,
                 "total_amount":10000,"bounus":1000,"get_amount":11000,"discount_amount":5,
                 "plan":{"name":"deposit","transfer_enable":9}})")
            << qint64(0)
            << QStringList{"purchase.plan_info=deposit.title",
                           "purchase.billing_period=deposit.title"}
            << QStringList{"orders.order_no=D1", "orders.order_detail=1970-01-01 00:00",
                           "deposit.bonus_amount=¥10.00", "deposit.actual_received=¥110.00",
                           "purchase.order_amount=¥100.00"};
        // The total of 250.9 is rounded to 251 and shown as ¥2.51; the fee of 3 gets its own row
        // and is not added to it. The text "750" counts as an amount, while the surplus of 0 and
        // the null refund give no row. The numeric trade number is shown as text.
        QTest::newRow("plan order with discount, deductions and fee; number trade no")
            << QByteArray(R"({"trade_no":2024001,"period":"month_price","created_at":0,
                 "total_amount":250.9,"discount_amount":500,"balance_amount":"750",
                 "surplus_amount":0,"refund_amount":null,
                 "plan":{"name":"Pro","transfer_enable":100,"month_price":1500}})")
            << qint64(3)
            << QStringList{"purchase.plan_info=Pro", "purchase.billing_period=purchase.monthly",
                           "traffic.remaining=100 GB"}
            << QStringList{"orders.order_no=2024001",       "orders.order_detail=1970-01-01 00:00",
                           "purchase.plan_amount=¥15.00",   "purchase.discount=-¥5.00",
                           "purchase.balance_deduct=¥7.50", "purchase.fee=¥0.03",
                           "purchase.order_amount=¥2.51"};
        // `yearly` is matched to the yearly period, but the plan has only a monthly price, so the
        // plan amount row is left out. Without a traffic allowance that row is missing too, while
        // a total of 0 is still shown.
        QTest::newRow("XBoard period name; plan without the period's price")
            << QByteArray(R"({"trade_no":"X","period":"yearly","created_at":0,
                 "total_amount":0,"plan":{"name":"Lite","prices":{"monthly":8}}})")
            << qint64(0)
            << QStringList{"purchase.plan_info=Lite", "purchase.billing_period=purchase.yearly"}
            << QStringList{"orders.order_no=X", "orders.order_detail=1970-01-01 00:00",
                           "purchase.order_amount=¥0.00"};
    }
    void orderRowsOfEachKind() {
        QFETCH(QByteArray, order);
        QFETCH(qint64, fee);
        QFETCH(QStringList, product);
        QFETCH(QStringList, info);
        const OrderRecord record = OrderRecord::fromJson(Json::parse(order.toStdString()));
        QCOMPARE(labelsOf(orderProductRows(record)), product);
        // The fee is passed in beside the record, so the caller decides which fee applies to the
        // order.
        QCOMPARE(labelsOf(orderInfoRows(record, fee)), info);
    }

    // Written as plain literals: moc reads "//" inside a raw string as a comment.
    void checkoutAnswers_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<int>("step");
        // Only the JSON value true means paid; false further down is unusable, not an unpaid order
        // to wait for.
        QTest::newRow("true") << QByteArray("true") << int(CheckoutStep::Paid);
        QTest::newRow("https page")
            << QByteArray("\"https://pay.example/p?id=1\"") << int(CheckoutStep::OpenPage);
        QTest::newRow("scheme in capitals")
            << QByteArray("\"HTTP://127.0.0.1:9/pay/1\"") << int(CheckoutStep::OpenPage);
        QTest::newRow("app scheme")
            << QByteArray("\"weixin://wxpay/bizpayurl?pr=1\"") << int(CheckoutStep::Unusable);
        QTest::newRow("begins with http but is no address")
            << QByteArray("\"httpx://host/\"") << int(CheckoutStep::Unusable);
        QTest::newRow("http without host")
            << QByteArray("\"http:///pay\"") << int(CheckoutStep::Unusable);
        QTest::newRow("false") << QByteArray("false") << int(CheckoutStep::Unusable);
        QTest::newRow("empty text") << QByteArray(R"("")") << int(CheckoutStep::Unusable);
        QTest::newRow("form object")
            << QByteArray("{\"action\":\"https://x\"}") << int(CheckoutStep::Unusable);
    }
    void checkoutAnswers() {
        QFETCH(QByteArray, data);
        QFETCH(int, step);
        // Both sides are compared as `int` because the data column holds the step as a plain
        // number.
        QCOMPARE(int(CheckoutAnswer::read(Json::parse(data.toStdString())).step), step);
    }
};

// These tests need no window system, so they run with a core application only.
QTEST_GUILESS_MAIN(TstCommerceRules)
#include "tst_commerce_rules.moc"
