/*
 * Checks how loosely typed panel JSON becomes subscription, plan, order, payment and coupon
 * records, and how amounts, expiry times, fees and discounts are computed from them. Most tests
 * come in pairs: a slot ending in _data fills a table, and Qt Test then runs the slot of the same
 * name once for each row. JSON rows go through json() and a record's fromJson, while arithmetic
 * rows set fields on a default record directly, so parsing plays no part in them. Optional results
 * are compared as QVariant, with an invalid one standing for an absent value. Rows share no state,
 * but the formatted expiry times depend on the time zone of the process.
 */
#include "record_test_helpers.h"

#include "panel/models/coupon.h"
#include "panel/models/order.h"
#include "panel/models/payment.h"
#include "panel/models/plan.h"
#include "panel/models/record_parse_error.h"
#include "panel/models/user_subscribe.h"

#include <QtTest>

#include <limits>

using namespace ovelin;
using ovelin::test::fen;
using ovelin::test::json;
using ovelin::test::optionalVariant;

namespace {

// The ends of the signed 64-bit range feed the rows where a plain sum, product or conversion to
// milliseconds would wrap.
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// Sets the three counters directly and leaves every other field at its default, so the usage rows
// do not depend on how JSON is read.
SubscribeData counters(qint64 quota, qint64 up, qint64 down) {
    SubscribeData s;
    s.transfer_enable = quota;
    s.u = up;
    s.d = down;
    return s;
}

} // namespace

// Qt Test finds the tests through the meta-object: a private slot runs as a test, and one ending
// in _data only supplies rows to the slot it is named after. Renaming one of a pair without the
// other leaves QFETCH without its columns, which aborts the run.
class TstPanelRecords : public QObject {
    Q_OBJECT

private slots:
    void subscribeReadsLooseTypes();
    void subscribeDefaultsForEmptyOrNonObject_data();
    void subscribeDefaultsForEmptyOrNonObject();
    void subscribePlanOnlyFromObject_data();
    void subscribePlanOnlyFromObject();
    void usageAndRemaining_data();
    void usageAndRemaining();
    void expiry_data();
    void expiry();
    void expiredAtFormatted_data();
    void expiredAtFormatted();

    void planBaseFields();
    void planPrice_data();
    void planPrice();
    void planPricesAliasEveryPeriod();
    void planListKeepsObjectsOnly();

    void orderAmounts_data();
    void orderAmounts();

    void paymentFees_data();
    void paymentFees();
    void paymentId_data();
    void paymentId();
    void paymentListFailsOnOneBadId();
    void paymentTotalFee_data();
    void paymentTotalFee();

    void couponFields_data();
    void couponFields();
    void couponParseFailures_data();
    void couponParseFailures();
    void couponDiscount_data();
    void couponDiscount();
};

// One answer mixes the types a panel may send. Integer fields take numeric text, text fields take
// numbers and booleans, and a fraction of a second is cut, so 1700000000.7 gives 1700000000. The
// key "unknown" with its list must be passed over without an error.
void TstPanelRecords::subscribeReadsLooseTypes() {
    const auto s = SubscribeData::fromJson(json(R"({
        "plan_id": "3", "token": 5, "expired_at": 1700000000.7, "u": "100", "d": 200,
        "transfer_enable": 1000, "email": true, "uuid": "u-1",
        "plan": {"id": 3, "name": "Pro", "month_price": 3000},
        "subscribe_url": "https://sub.example/s", "reset_day": null, "unknown": [1]})"));
    QCOMPARE(optionalVariant(s.plan_id), fen(3));
    QCOMPARE(s.token, "5");
    QCOMPARE(optionalVariant(s.expired_at), fen(1700000000));
    QCOMPARE(s.u, 100);
    QCOMPARE(s.d, 200);
    QCOMPARE(s.transfer_enable, 1000);
    QCOMPARE(s.email, "true");
    QCOMPARE(s.uuid, "u-1");
    // QVERIFY leaves the test on failure, so plan is dereferenced below only when it holds a
    // value.
    QVERIFY(s.plan);
    QCOMPARE(s.plan->name, "Pro");
    QCOMPARE(optionalVariant(s.plan->month_price), fen(3000));
    QCOMPARE(s.subscribe_url, "https://sub.example/s");
    QVERIFY(!s.reset_day);
}

void TstPanelRecords::subscribeDefaultsForEmptyOrNonObject_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty object") << QByteArray("{}");
    QTest::newRow("nulls everywhere")
        << QByteArray(R"({"plan_id":null,"token":null,"u":null,"plan":null,"reset_day":null})");
    // The root itself can be of the wrong kind. That gives a default record, not an exception.
    QTest::newRow("list instead of object") << QByteArray("[1,2]");
    QTest::newRow("null instead of object") << QByteArray("null");
    // None of these values can be read as an integer, so each field keeps its default. The text
    // "1.5" is not cut to 1, although a JSON number with a fraction would be.
    QTest::newRow("unusable types")
        << QByteArray(R"({"plan_id":[],"u":{},"d":"lots","transfer_enable":"1.5"})");
}

void TstPanelRecords::subscribeDefaultsForEmptyOrNonObject() {
    QFETCH(QByteArray, data);
    const auto s = SubscribeData::fromJson(json(data));
    // Equality with a default record does not tell what the defaults are, so the checks below pin
    // them: absent optionals and empty texts.
    QCOMPARE(s, SubscribeData());
    QVERIFY(!s.plan_id && !s.expired_at && !s.plan && !s.reset_day);
    QVERIFY(s.token.isEmpty() && s.email.isEmpty() && s.subscribe_url.isEmpty());
    // Without an expiry time a subscription does not expire, and there is no text to show for it.
    QVERIFY(!s.isExpired());
    QVERIFY(!s.expiredAtFormatted());
}

void TstPanelRecords::subscribePlanOnlyFromObject_data() {
    QTest::addColumn<QByteArray>("plan");
    QTest::addColumn<bool>("present");
    // Presence depends on the kind of the value and not on its content: an empty object is already
    // a plan, while a list holding a plan is not unwrapped.
    QTest::newRow("object") << QByteArray("{}") << true;
    QTest::newRow("text") << QByteArray("\"gold\"") << false;
    QTest::newRow("list") << QByteArray("[{\"id\":1}]") << false;
    QTest::newRow("number") << QByteArray("3") << false;
}

void TstPanelRecords::subscribePlanOnlyFromObject() {
    QFETCH(QByteArray, plan);
    QFETCH(bool, present);
    // The row is pasted in unquoted, so each one must be valid JSON by itself; that is why the
    // text row carries its own quotes.
    const auto s = SubscribeData::fromJson(json("{\"plan\":" + plan + "}"));
    QCOMPARE(s.plan.has_value(), present);
}

void TstPanelRecords::usageAndRemaining_data() {
    QTest::addColumn<qint64>("quota");
    QTest::addColumn<qint64>("up");
    QTest::addColumn<qint64>("down");
    QTest::addColumn<double>("usage");
    QTest::addColumn<qint64>("remaining");
    // A quota of zero or less gives 0.0 and 0 whatever the traffic, which keeps the division by
    // the quota from being reached with zero.
    QTest::newRow("no quota") << qint64(0) << qint64(0) << qint64(0) << 0.0 << qint64(0);
    QTest::newRow("no quota but traffic")
        << qint64(0) << qint64(5) << qint64(5) << 0.0 << qint64(0);
    QTest::newRow("negative quota") << qint64(-10) << qint64(0) << qint64(0) << 0.0 << qint64(0);
    // The usage is a fraction from the sum of both directions: (100 + 200) / 1000 is 0.3, not 30,
    // and 1000 - 300 leaves 700.
    QTest::newRow("partly used") << qint64(1000) << qint64(100) << qint64(200) << 0.3
                                 << qint64(700);
    // 1200 of 1000 are used, so the fraction is held at 1.0 and the remainder at 0, in place of
    // 1.2 and -200.
    QTest::newRow("over quota") << qint64(1000) << qint64(900) << qint64(300) << 1.0 << qint64(0);
    // The fraction is held at its upper end only: -500 / 1000 stays -0.5, and 1000 - (-500) leaves
    // 1500, more than the quota. Callers that draw a bar must expect a negative fraction.
    QTest::newRow("negative counter has no lower clamp")
        << qint64(1000) << qint64(-500) << qint64(0) << -0.5 << qint64(1500);
    // kMax + kMax does not fit in 64 signed bits. A wrapped sum would be -2 and show almost no
    // usage where 1.0 is wanted.
    QTest::newRow("huge counters do not wrap") << kMax << kMax << kMax << 1.0 << qint64(0);
    // kMax - kMin is about twice kMax, so the remainder is held at kMax. The fraction is about
    // -2^63 / 2^63, which is -1.0 as a double.
    QTest::newRow("difference beyond range held at max")
        << kMax << kMin << qint64(0) << -1.0 << kMax;
}

void TstPanelRecords::usageAndRemaining() {
    QFETCH(qint64, quota);
    QFETCH(qint64, up);
    QFETCH(qint64, down);
    QFETCH(double, usage);
    QFETCH(qint64, remaining);
    const auto s = counters(quota, up, down);
    // QCOMPARE compares doubles with a small relative tolerance, so 0.3 need not match to the last
    // bit.
    QCOMPARE(s.usagePercent(), usage);
    QCOMPARE(s.remainingTraffic(), remaining);
}

void TstPanelRecords::expiry_data() {
    QTest::addColumn<QVariant>("expiredAt");
    QTest::addColumn<qint64>("nowMs");
    QTest::addColumn<bool>("expired");
    QTest::newRow("no expiry") << QVariant() << qint64(1700000000000) << false;
    QTest::newRow("in the future") << fen(1700000001) << qint64(1700000000000) << false;
    // The comparison is strict: 1700000000 s against 1700000000000 ms is not yet expired, and one
    // millisecond more is. Comparing in whole seconds would miss that millisecond.
    QTest::newRow("at the very instant") << fen(1700000000) << qint64(1700000000000) << false;
    QTest::newRow("a millisecond after") << fen(1700000000) << qint64(1700000000001) << true;
    // Turning kMax seconds into milliseconds in 64 bits would wrap to -1000, a moment just before
    // 1970, and the farthest expiry would count as past.
    QTest::newRow("far future does not overflow") << fen(kMax) << qint64(1700000000000) << false;
    QTest::newRow("far past does not overflow") << fen(kMin) << qint64(1700000000000) << true;
}

void TstPanelRecords::expiry() {
    QFETCH(QVariant, expiredAt);
    QFETCH(qint64, nowMs);
    QFETCH(bool, expired);
    SubscribeData s;
    // An invalid QVariant converts to 0, which is a real time in 1970, so the field must stay
    // unset for the row without an expiry.
    if (expiredAt.isValid())
        s.expired_at = expiredAt.toLongLong();
    // The moment is passed in, so the rows can hit exact instants and do not depend on the clock.
    QCOMPARE(s.isExpiredAt(QDateTime::fromMSecsSinceEpoch(nowMs, Qt::UTC)), expired);
}

void TstPanelRecords::expiredAtFormatted_data() {
    // The test runs with TZ=UTC-8 (eight hours east of UTC, no daylight saving).
    QTest::addColumn<QVariant>("expiredAt");
    // The expected text is a QVariant and not a QString, so that a row can ask for no text at all,
    // which differs from an empty one.
    QTest::addColumn<QVariant>("text");
    QTest::newRow("absent") << QVariant() << QVariant();
    // 1700000000 is 22:13:20 UTC on 14 November; eight hours on, the local date is already the
    // 15th.
    QTest::newRow("local time, all parts padded")
        << fen(1700000000) << QVariant("2023-11-15 06:13:20");
    QTest::newRow("epoch") << fen(0) << QVariant("1970-01-01 08:00:00");
    // Only the year goes without leading zeros, 132 and not 0132; month, day and time keep two
    // digits.
    QTest::newRow("year is not padded") << fen(-58000000000) << QVariant("132-01-21 00:53:20");
    // 253402300799 is the last second of the year 9999 in UTC, and the eight hours carry the local
    // time into the year 10000.
    QTest::newRow("five-digit year") << fen(253402300799) << QVariant("10000-01-01 07:59:59");
    // A time can be too far off for a calendar date and still be compared: the same kMax counts as
    // not expired in the expiry table but has no text here.
    QTest::newRow("beyond the calendar") << fen(kMax) << QVariant();
}

void TstPanelRecords::expiredAtFormatted() {
    QFETCH(QVariant, expiredAt);
    QFETCH(QVariant, text);
    SubscribeData s;
    if (expiredAt.isValid())
        s.expired_at = expiredAt.toLongLong();
    QCOMPARE(optionalVariant(s.expiredAtFormatted()), text);
}

// Plan fields convert as loosely as those of a subscription: 123 becomes "123", null text becomes
// empty and true becomes 1 for renew. Prices are stricter and take no boolean, as the price table
// shows. Without a price field or a prices object, the prices stay absent.
void TstPanelRecords::planBaseFields() {
    const auto p = PlanData::fromJson(json(R"({"id":"5","name":123,"content":null,
        "transfer_enable":"100","renew":true,"ignored":"x"})"));
    QCOMPARE(p.id, 5);
    QCOMPARE(p.name, "123");
    QCOMPARE(p.content, "");
    QCOMPARE(p.transfer_enable, 100);
    QCOMPARE(p.renew, 1);
    QVERIFY(!p.month_price && !p.reset_price);
}

// A period's price is read from its own field, in fen, and otherwise from the prices object, in
// yuan, so "10" there is 1000 fen. The two units must not be mixed up when a row is added.
void TstPanelRecords::planPrice_data() {
    QTest::addColumn<QByteArray>("plan");
    QTest::addColumn<QVariant>("monthPrice");
    QTest::newRow("own field wins over prices")
        << QByteArray(R"({"month_price":3000,"prices":{"monthly":"10"}})") << fen(3000);
    QTest::newRow("prices stands in (yuan)")
        << QByteArray(R"({"prices":{"monthly":"10"}})") << fen(1000);
    QTest::newRow("prices text not a number")
        << QByteArray(R"({"prices":{"monthly":"abc"}})") << QVariant();
    // The fallback depends on whether the own field can be read, not on whether its key exists:
    // "abc" yields nothing, so 12.5 yuan is used and becomes 1250 fen.
    QTest::newRow("unreadable own field falls back")
        << QByteArray(R"({"month_price":"abc","prices":{"monthly":12.5}})") << fen(1250);
    QTest::newRow("null own field falls back")
        << QByteArray(R"({"month_price":null,"prices":{"monthly":9.99}})") << fen(999);
    QTest::newRow("prices not an object") << QByteArray(R"({"prices":"10"})") << QVariant();
    QTest::newRow("prices as a list") << QByteArray(R"({"prices":[10]})") << QVariant();
    // Zero has to stay apart from absent, or a plan offered at no cost would look like one that is
    // not offered.
    QTest::newRow("zero is a present price") << QByteArray(R"({"month_price":0})") << fen(0);
    QTest::newRow("float price to the nearest fen")
        << QByteArray(R"({"month_price":2990.9})") << fen(2991);
    // In binary floating point 19.99 * 100 is 1998.9999999999998. Cutting the fraction would lose
    // one fen, so the value goes to the nearest whole, 1999.
    QTest::newRow("XBoard's yuan times 100 with binary noise")
        << QByteArray(R"({"month_price":1998.9999999999998})") << fen(1999);
    QTest::newRow("XBoard's whole yuan as a float")
        << QByteArray(R"({"month_price":1500.0})") << fen(1500);
    QTest::newRow("boolean is no price") << QByteArray(R"({"month_price":true})") << QVariant();
    QTest::newRow("price text") << QByteArray(R"({"month_price":"1500"})") << fen(1500);
    // A price for another period must not leak into the month.
    QTest::newRow("not offered") << QByteArray(R"({"year_price":100})") << QVariant();
}

void TstPanelRecords::planPrice() {
    QFETCH(QByteArray, plan);
    QFETCH(QVariant, monthPrice);
    const auto p = PlanData::fromJson(json(plan));
    QCOMPARE(optionalVariant(p.month_price), monthPrice);
    // The lookup by name must agree with the field, including when the price is absent.
    QCOMPARE(optionalVariant(p.price("month_price")), monthPrice);
}

// The eight yuan amounts differ, so an alias wired to the wrong period shows up as a wrong number:
// "quarterly" is "2", hence quarter_price must be 200.
void TstPanelRecords::planPricesAliasEveryPeriod() {
    const auto p = PlanData::fromJson(json(R"({"prices":{
        "monthly":"1","quarterly":"2","half_yearly":"3","yearly":"4",
        "two_yearly":"5","three_yearly":"6","onetime":"7","reset_traffic":"8"}})"));
    // These keys, the fields below and the amounts above must stay in the same order, because the
    // index ties them together: i = 0 is month_price and expects (0 + 1) * 100 = 100.
    const char* keys[] = {"month_price",    "quarter_price",    "half_year_price", "year_price",
                          "two_year_price", "three_year_price", "onetime_price",   "reset_price"};
    const std::optional<qint64> fields[] = {p.month_price,   p.quarter_price,  p.half_year_price,
                                            p.year_price,    p.two_year_price, p.three_year_price,
                                            p.onetime_price, p.reset_price};
    // The bound is the length of both arrays and has to change with them.
    for (int i = 0; i < 8; ++i) {
        QCOMPARE(optionalVariant(fields[i]), fen((i + 1) * 100));
        QCOMPARE(optionalVariant(p.price(keys[i])), fen((i + 1) * 100));
    }
    // A key that names no price gives none, not zero.
    QVERIFY(!p.price("deposit"));
}

// Entries that are not objects are dropped and the rest keep their order, so five entries leave
// the ids 1 and 2. A lone object is not taken for a list of one.
void TstPanelRecords::planListKeepsObjectsOnly() {
    const auto plans = PlanData::listFromJson(json(R"([{"id":1},5,"x",null,{"id":2}])"));
    // The size is checked first, since a failure here returns before plans[1] is indexed.
    QCOMPARE(plans.size(), 2);
    QCOMPARE(plans[0].id, 1);
    QCOMPARE(plans[1].id, 2);
    QVERIFY(PlanData::listFromJson(json(R"({"id":1})")).isEmpty());
}

void TstPanelRecords::orderAmounts_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("integer") << QByteArray("1000") << fen(1000);
    QTest::newRow("integer text") << QByteArray("\"1000\"") << fen(1000);
    QTest::newRow("float to the nearest fen") << QByteArray("99.9") << fen(100);
    QTest::newRow("binary noise below a whole fen")
        << QByteArray("1998.9999999999998") << fen(1999);
    QTest::newRow("binary noise above a whole fen")
        << QByteArray("2000.0000000000002") << fen(2000);
    // A tie goes away from zero on the negative side too: -0.5 gives -1, where adding a half and
    // rounding down would give 0.
    QTest::newRow("half a fen away from zero") << QByteArray("-0.5") << fen(-1);
    QTest::newRow("boolean is absent, unlike _asInt") << QByteArray("true") << QVariant();
    // Money accepts decimal text, so "12.5" becomes 13, while the integer fields of a subscription
    // turn such text down. The comma in the next row is not a decimal sign.
    QTest::newRow("decimal text rounds like a number") << QByteArray("\"12.5\"") << fen(13);
    QTest::newRow("text that is no number") << QByteArray("\"12,5\"") << QVariant();
    QTest::newRow("null") << QByteArray("null") << QVariant();
    QTest::newRow("list") << QByteArray("[1]") << QVariant();
    // This is 2^64 - 1, which a plain cast to a signed number would turn into -1; it is held at
    // kMax.
    QTest::newRow("unsigned beyond range") << QByteArray("18446744073709551615") << fen(kMax);
}

void TstPanelRecords::orderAmounts() {
    QFETCH(QByteArray, value);
    QFETCH(QVariant, expected);
    // Every amount field reads with the same rule; each is checked so that a field
    // wired to the wrong key shows up.
    const char* keys[] = {"total_amount",  "balance_amount", "surplus_amount",
                          "refund_amount", "bounus",         "get_amount"};
    // Each round sends one key and reads back all six fields. The field sent must hold the
    // expected value and the other five must be absent, which also catches a key that feeds two
    // fields.
    for (const char* key : keys) {
        const auto o = OrderDetail::fromJson(json("{\"" + QByteArray(key) + "\":" + value + "}"));
        const std::optional<qint64> fields[] = {o.total_amount,  o.balance_amount, o.surplus_amount,
                                                o.refund_amount, o.bounus,         o.get_amount};
        for (size_t i = 0; i < std::size(keys); ++i) {
            // This compares pointers, not text. It works because key is itself an element of keys;
            // a key taken from elsewhere would need a text comparison.
            const QVariant want = keys[i] == key ? expected : QVariant();
            // The row name tells only which value was sent, so the key is given as the failure
            // message.
            QVERIFY2(optionalVariant(fields[i]) == want, key);
        }
    }
    // Only the spelling bounus is read; the same amount under "bonus" leaves the field absent.
    QVERIFY(!OrderDetail::fromJson(json("{\"bonus\":500}")).bounus);
}

// Fees stay doubles and are not rounded to whole fen on reading, so 2.5 survives both as a number
// and as text. The same rows serve the fixed and the percentage fee.
void TstPanelRecords::paymentFees_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("text 2.5") << QByteArray("\"2.5\"") << QVariant(2.5);
    QTest::newRow("number 2.5") << QByteArray("2.5") << QVariant(2.5);
    QTest::newRow("integer") << QByteArray("50") << QVariant(50.0);
    QTest::newRow("integer text") << QByteArray("\"50\"") << QVariant(50.0);
    QTest::newRow("letters") << QByteArray("\"abc\"") << QVariant();
    QTest::newRow("boolean") << QByteArray("true") << QVariant();
    QTest::newRow("null") << QByteArray("null") << QVariant();
    QTest::newRow("object") << QByteArray("{\"v\":1}") << QVariant();
}

void TstPanelRecords::paymentFees() {
    QFETCH(QByteArray, value);
    QFETCH(QVariant, expected);
    const auto fixed = PaymentData::fromJson(json("{\"handling_fee_fixed\":" + value + "}"));
    QCOMPARE(optionalVariant(fixed.handling_fee_fixed), expected);
    // Only one fee was sent, so the other must be absent; this shows up swapped keys.
    QVERIFY(!fixed.handling_fee_percent);
    const auto percent = PaymentData::fromJson(json("{\"handling_fee_percent\":" + value + "}"));
    QCOMPARE(optionalVariant(percent.handling_fee_percent), expected);
    QVERIFY(!percent.handling_fee_fixed);
}

// The id is read strictly: it must be a JSON integer within signed 64 bits, so "3", 3.0 and true
// throw, while an absent or null id becomes 0. An invalid QVariant in the id column marks a row
// that must throw.
void TstPanelRecords::paymentId_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QVariant>("id");
    QTest::newRow("integer") << QByteArray(R"({"id":3,"name":"Alipay"})") << fen(3);
    QTest::newRow("absent") << QByteArray(R"({"name":"Alipay"})") << fen(0);
    QTest::newRow("null") << QByteArray(R"({"id":null})") << fen(0);
    QTest::newRow("text fails") << QByteArray(R"({"id":"3"})") << QVariant();
    QTest::newRow("float fails") << QByteArray(R"({"id":3.0})") << QVariant();
    QTest::newRow("boolean fails") << QByteArray(R"({"id":true})") << QVariant();
    QTest::newRow("beyond 64 signed bits fails")
        << QByteArray(R"({"id":18446744073709551615})") << QVariant();
}

void TstPanelRecords::paymentId() {
    QFETCH(QByteArray, data);
    QFETCH(QVariant, id);
    if (!id.isValid()) {
        QVERIFY_THROWS_EXCEPTION(RecordParseError, PaymentData::fromJson(json(data)));
        // Without this return the call below would throw again, outside the macro that expects it.
        return;
    }
    QCOMPARE(PaymentData::fromJson(json(data)).id, id.toLongLong());
}

// Bad entries end in three ways. An unreadable fee is just absent, an entry that is not an object
// is dropped, and a bad id throws for the whole list, so the good entry before it is lost as well.
void TstPanelRecords::paymentListFailsOnOneBadId() {
    const auto good = PaymentData::listFromJson(
        json(R"([{"id":1,"name":"A","handling_fee_percent":"abc"},7,{"id":2,"name":"B"}])"));
    QCOMPARE(good.size(), 2);
    QCOMPARE(good[0].name, "A");
    QVERIFY(!good[0].handling_fee_percent);
    QCOMPARE(good[1].id, 2);
    QVERIFY_THROWS_EXCEPTION(RecordParseError,
                             PaymentData::listFromJson(json(R"([{"id":1},{"id":"3"}])")));
    // A null answer gives an empty list, not an exception.
    QVERIFY(PaymentData::listFromJson(json("null")).isEmpty());
}

void TstPanelRecords::paymentTotalFee_data() {
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<QVariant>("percent");
    QTest::addColumn<QVariant>("fixed");
    QTest::addColumn<qint64>("fee");
    QTest::newRow("percent only") << qint64(1000) << QVariant(2.5) << QVariant() << qint64(25);
    // 999 * 0.6 / 100 is 5.994, which rounds to 6; cutting it would give 5.
    QTest::newRow("percent rounds") << qint64(999) << QVariant(0.6) << QVariant() << qint64(6);
    QTest::newRow("fixed only") << qint64(1000) << QVariant() << QVariant(50.0) << qint64(50);
    // The percentage part and the fixed part, already in fen, are added: 3000 * 1.5 / 100 + 100 =
    // 45 + 100 = 145.
    QTest::newRow("both") << qint64(3000) << QVariant(1.5) << QVariant(100.0) << qint64(145);
    QTest::newRow("half a fen rounds up") << qint64(50) << QVariant(1.0) << QVariant() << qint64(1);
    QTest::newRow("no fees") << qint64(1000) << QVariant() << QVariant() << qint64(0);
    // This fee is too large even for a double, so it has to be held at kMax before it is turned
    // into an integer.
    QTest::newRow("huge fee held at max") << kMax << QVariant(1e300) << QVariant() << kMax;
}

void TstPanelRecords::paymentTotalFee() {
    QFETCH(qint64, amount);
    QFETCH(QVariant, percent);
    QFETCH(QVariant, fixed);
    QFETCH(qint64, fee);
    PaymentData p;
    // An invalid QVariant would convert to 0.0 and test a zero fee where a missing one is meant,
    // so both fields are set only when the row has them.
    if (percent.isValid())
        p.handling_fee_percent = percent.toDouble();
    if (fixed.isValid())
        p.handling_fee_fixed = fixed.toDouble();
    QCOMPARE(p.totalFee(amount), fee);
}

void TstPanelRecords::couponFields_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qint64>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("limitPeriod");
    QTest::newRow("empty: fixed type, no value, all periods")
        << QByteArray("{}") << qint64(1) << QVariant() << QVariant();
    QTest::newRow("null type reads as fixed")
        << QByteArray(R"({"type":null,"value":300})") << qint64(1) << fen(300) << QVariant();
    QTest::newRow("fixed float value to the nearest fen")
        << QByteArray(R"({"type":1,"value":1499.9999999999998})") << qint64(1) << fen(1500)
        << QVariant();
    // The type decides how a float value is read. For type 1 it is money and goes to the nearest
    // fen, 1499.9999999999998 giving 1500; for type 2 it is a percentage and is cut toward zero,
    // 15.9 giving 15.
    QTest::newRow("percentage with float value truncated")
        << QByteArray(R"({"type":2,"value":15.9})") << qint64(2) << fen(15) << QVariant();
    QTest::newRow("negative float value toward zero")
        << QByteArray(R"({"type":2,"value":-2.5})") << qint64(2) << fen(-2) << QVariant();
    QTest::newRow("huge value held at max")
        << QByteArray(R"({"value":1e300})") << qint64(1) << fen(kMax) << QVariant();
    // Entries are turned into text in place, 3 into "3" and null into an empty text, so the list
    // keeps its length.
    QTest::newRow("period list in text form")
        << QByteArray(R"({"limit_period":["month_price",3,null]})") << qint64(1) << QVariant()
        << QVariant(QStringList{"month_price", "3", ""});
    // An empty list must stay apart from an absent one, because absent means that the coupon holds
    // for all periods.
    QTest::newRow("empty period list stays a list")
        << QByteArray(R"({"limit_period":[]})") << qint64(1) << QVariant()
        << QVariant(QStringList{});
    // Anything but a list is dropped without an exception, which widens the coupon to all periods.
    QTest::newRow("period text means all periods")
        << QByteArray(R"({"limit_period":"month_price"})") << qint64(1) << QVariant() << QVariant();
    QTest::newRow("period object means all periods")
        << QByteArray(R"({"limit_period":{"0":"month_price"}})") << qint64(1) << QVariant()
        << QVariant();
}

void TstPanelRecords::couponFields() {
    QFETCH(QByteArray, data);
    QFETCH(qint64, type);
    QFETCH(QVariant, value);
    QFETCH(QVariant, limitPeriod);
    const auto c = CouponData::fromJson(json(data));
    QCOMPARE(c.type, type);
    QCOMPARE(optionalVariant(c.value), value);
    QCOMPARE(optionalVariant(c.limit_period), limitPeriod);
}

// Coupons are stricter than orders: numeric text is refused for type and value. The type must be
// an integer, so even 1.0 throws, while the value may be a float.
void TstPanelRecords::couponParseFailures_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("type as text") << QByteArray(R"({"type":"2","value":15})");
    QTest::newRow("type as float") << QByteArray(R"({"type":1.0,"value":15})");
    QTest::newRow("type as boolean") << QByteArray(R"({"type":true})");
    QTest::newRow("value as text") << QByteArray(R"({"type":2,"value":"15"})");
    QTest::newRow("value as boolean") << QByteArray(R"({"value":false})");
    QTest::newRow("value as list") << QByteArray(R"({"value":[15]})");
}

void TstPanelRecords::couponParseFailures() {
    QFETCH(QByteArray, data);
    // json() runs inside the checked expression too, so the rows must be well-formed; a syntax
    // error would throw another type and fail the test.
    QVERIFY_THROWS_EXCEPTION(RecordParseError, CouponData::fromJson(json(data)));
}

void TstPanelRecords::couponDiscount_data() {
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<qint64>("type");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<qint64>("discount");
    QTest::newRow("percentage") << qint64(1000) << qint64(2) << fen(15) << qint64(150);
    // 999 * 15 / 100 is 149.85, which rounds to 150.
    QTest::newRow("percentage rounds half up")
        << qint64(999) << qint64(2) << fen(15) << qint64(150);
    QTest::newRow("half a fen away from zero") << qint64(10) << qint64(2) << fen(5) << qint64(1);
    // 1500 off an amount of 1000 gives 1000, so a fixed coupon cannot push the amount below zero.
    QTest::newRow("fixed capped at the amount")
        << qint64(1000) << qint64(1) << fen(1500) << qint64(1000);
    QTest::newRow("fixed below the amount") << qint64(1000) << qint64(1) << fen(300) << qint64(300);
    // Type 3 is computed like type 2: 1000 * 15 / 100 = 150.
    QTest::newRow("any other type is a percentage")
        << qint64(1000) << qint64(3) << fen(15) << qint64(150);
    QTest::newRow("percentage without value")
        << qint64(1000) << qint64(2) << QVariant() << qint64(0);
    QTest::newRow("fixed without value") << qint64(1000) << qint64(1) << QVariant() << qint64(0);
    // The cap covers fixed coupons only: 150 per cent of 1000 gives 1500. Callers must not rely on
    // the discount staying within the amount.
    QTest::newRow("percentage is not capped")
        << qint64(1000) << qint64(2) << fen(150) << qint64(1500);
    // kMax * 1000 / 100 is ten times kMax, so both the product and the final result leave the
    // 64-bit range, and the discount is held at kMax.
    QTest::newRow("product beyond 64 bits does not wrap") << kMax << qint64(2) << fen(1000) << kMax;
}

void TstPanelRecords::couponDiscount() {
    QFETCH(qint64, amount);
    QFETCH(qint64, type);
    QFETCH(QVariant, value);
    QFETCH(qint64, discount);
    CouponData c;
    c.type = type;
    if (value.isValid())
        c.value = value.toLongLong();
    QCOMPARE(c.discountAmount(amount), discount);
}

// The guiless main starts a core application without a display. The moc file is included below
// because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TstPanelRecords)
#include "tst_panel_records.moc"
