// The pure decisions of the home controller: when a node list counts as changed (and the
// core restarts), which text a failed enhanced-mode restart shows, and what the
// subscription cards show and offer.
#include "home/node_signature.h"
#include "home/subscription_view.h"
#include "home/tun_error_text.h"
#include "platform/core_host_error.h"
#include "proxy/singbox_binary.h"
#include "proxy/singbox_service.h"
#include "shell/localization.h"
#include "support/test_support.h"

#include <QtTest>

using namespace ovelin;
using Json = nlohmann::ordered_json;

// Registers with Qt's meta-type system the types that table columns below carry. The macro
// specialises a template at global scope, so it stands outside the anonymous namespace and names
// the list type in full.
Q_DECLARE_METATYPE(ovelin::NodeList)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// A fixed instant in seconds since the epoch, so results near a limit do not hang on the clock.
// The date-time below derives from it: change only this number and expiry and "now" stay in step.
constexpr qint64 kNow = 1'800'000'000;
const QDateTime kNowTime = QDateTime::fromSecsSinceEpoch(kNow);

// A subscription answer at `now`: quota 100 bytes, `used` of them used, expiring
// `secondsLeft` after `now` (none: never); the plan renewable, with a reset price.
SubscribeData subscription(qint64 used, std::optional<qint64> secondsLeft, qint64 resetPrice = 1,
                           qint64 renew = 1) {
    SubscribeData s;
    s.plan_id = 1;
    // The halves always add up to `used`, odd numbers included: 95 gives 47 up and 48 down.
    s.u = used / 2;
    s.d = used - used / 2;
    // With a quota of 100 the used bytes read directly as a percentage.
    s.transfer_enable = 100;
    // Without a value the field keeps its default, which the cases below treat as a subscription
    // that never expires.
    if (secondsLeft)
        s.expired_at = kNow + *secondsLeft;
    PlanData plan;
    plan.name = QStringLiteral("Pro");
    plan.renew = renew;
    plan.reset_price = resetPrice;
    // The only period with a price, so it is the renewal these subscriptions offer; cardTexts()
    // relies on that for `renewKey`.
    plan.month_price = 1000;
    s.plan = plan;
    return s;
}

// Expects a JSON array and takes its elements in order, since the signature depends on order.
// Malformed text throws, which fails the calling test.
NodeList parse(const char* json) {
    NodeList list;
    for (const Json& item : Json::parse(json))
        list.push_back(item);
    return list;
}

} // namespace

// Mostly table-driven: a slot ending in `_data` fills rows, and the slot of the same name without
// the suffix runs once per row, fetching the columns by name and type. The locale is shared by the
// whole run: tunErrorText() leaves the last one it tried in force, so a later test that compares
// translated wording must set its own, as chineseTextsCarryTheirPhrases() does.
class TstHomeRules : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the other slots, so that trId() has its texts by the time they ask for
    // them.
    void initTestCase() { Localization::instance()->init(); }

    void signature_data() {
        QTest::addColumn<NodeList>("nodes");
        QTest::addColumn<QString>("expected");

        QTest::newRow("empty list") << NodeList() << QString();
        // Each node becomes address:port:protocol, joined by a bar. An IPv6 address goes in
        // without brackets, so a signature is good for comparing but cannot be split back at its
        // colons.
        QTest::newRow("share-link records, name ignored")
            << parse(
                   R"([{"protocol":"vless","name":"香港 01","address":"hk.example.test","port":443},
                         {"protocol":"trojan","name":"JP","address":"2001:db8::1","port":8443}])")
            << QStringLiteral("hk.example.test:443:vless|2001:db8::1:8443:trojan");
        QTest::newRow("core-style keys as fallback")
            << parse(R"([{"type":"shadowsocks","server":"1.2.3.4","server_port":8388}])")
            << QStringLiteral("1.2.3.4:8388:shadowsocks");
        // The separators stay when a field is absent, so a node with only a name still counts as
        // "::". A port given as text, "80", reads the same as a number.
        QTest::newRow("missing values are empty, not dropped")
            << parse(R"([{"name":"x"},{"address":"a","port":"80"}])") << QStringLiteral("::|a:80:");
        // The port follows the same preference: `port` 1 is taken and `server_port` 2 ignored.
        QTest::newRow("address wins over server")
            << parse(
                   R"([{"protocol":"vmess","address":"a","server":"b","port":1,"server_port":2}])")
            << QStringLiteral("a:1:vmess");
    }
    void signature() {
        QFETCH(NodeList, nodes);
        QFETCH(QString, expected);
        QCOMPARE(nodeListSignature(nodes), expected);
    }

    // What restarts the core: any change of address, port or protocol; a rename does not.
    void signatureFollowsConnectionFields() {
        const NodeList base = parse(R"([{"protocol":"vless","name":"A","address":"a","port":1}])");
        const QString before = nodeListSignature(base);
        // One change against the base per entry. The last adds a second node with the same
        // address, port and protocol under another name: duplicates are not merged, so the count
        // alone changes the signature.
        const char* changed[] = {
            R"([{"protocol":"vless","name":"A","address":"b","port":1}])",
            R"([{"protocol":"vless","name":"A","address":"a","port":2}])",
            R"([{"protocol":"trojan","name":"A","address":"a","port":1}])",
            R"([{"protocol":"vless","name":"A","address":"a","port":1},{"protocol":"vless","name":"B","address":"a","port":1}])"};
        for (const char* json : changed)
            QVERIFY2(nodeListSignature(parse(json)) != before, json);
        QCOMPARE(nodeListSignature(
                     parse(R"([{"protocol":"vless","name":"renamed","address":"a","port":1}])")),
                 before);
    }

    void tunErrorText_data() {
        QTest::addColumn<QString>("locale");
        // Rows come from the supported locales themselves, so a newly added language is covered
        // without touching this table.
        for (const QString& locale : Localization::supportedLocales())
            QTest::newRow(qPrintable(locale)) << locale;
    }
    // The choice must not depend on the wording of one language: the zh-HK text of a
    // declined prompt, for one, is written with traditional characters.
    void tunErrorText() {
        QFETCH(QString, locale);
        // Must come before any trId() call, so the errors and the expected texts are in the same
        // language.
        Localization::instance()->setLocale(locale);
        // Taking the error by its own type matters: make_exception_ptr stores the static type, and
        // the choice of text depends on whether it is a CoreStartError, a CoreHostError or
        // something else.
        auto text = [](auto error) { return tunToggleErrorText(std::make_exception_ptr(error)); };
        const QString adminRequired = trId("home.admin_required");
        const QString toggleFailed = trId("home.toggle_failed");

        // A declined prompt is recognised in two ways: by the translated message of a
        // CoreStartError, and by the code of a CoreHostError, whose message here matches no
        // translation.
        QCOMPARE(text(CoreStartError(trId("singbox.auth_cancelled"))), adminRequired);
        QCOMPARE(text(CoreHostError(corehost::kAuthCancelled, QStringLiteral("declined"))),
                 adminRequired);

        // Other start errors already carry a text for the user, which comes through unchanged.
        const QString detail = trId("singbox.start_failed_detail").arg(QStringLiteral("port busy"));
        QCOMPARE(text(CoreStartError(detail)), detail);
        QCOMPARE(text(CoreStartError(trId("singbox.start_failed"))), trId("singbox.start_failed"));
        QCOMPARE(text(CoreStartError(trId("singbox.binary_missing"))),
                 trId("singbox.binary_missing"));
        // A failed elevation says what to do, not the generic "could not switch".
        QCOMPARE(text(CoreStartError(trId("singbox.elevation_unavailable"))),
                 trId("singbox.elevation_unavailable"));
        // The "Exception: " prefix is removed even in the middle of the message, leaving "bad
        // config" inside the translated sentence.
        const QString wrapped =
            trId("singbox.start_failed_detail").arg(QStringLiteral("Exception: bad config"));
        QCOMPARE(text(CoreStartError(wrapped)),
                 trId("singbox.start_failed_detail").arg(QStringLiteral("bad config")));

        // This message is translated too, yet the error's type is not one whose text is shown, so
        // the generic one appears.
        QCOMPARE(text(SingboxBinaryError(trId("singbox.install_permission_failed"))), toggleFailed);
        QCOMPARE(text(std::runtime_error("socket closed")), toggleFailed);
        // An int has no what() and is no std::exception, so this holds only while the function
        // also catches unknown types.
        QCOMPARE(tunToggleErrorText(std::make_exception_ptr(42)), toggleFailed);
    }

    // The zh-CN texts themselves carry the phrases other code looks for.
    void usageTone_data() {
        QTest::addColumn<double>("usage");
        QTest::addColumn<QString>("tone");
        // Each limit belongs to the calmer tone: 0.7 is still primary and 0.9 still warning; only
        // a value above it moves on.
        QTest::newRow("empty") << 0.0 << "primary";
        QTest::newRow("exactly 0.7") << 0.7 << "primary";
        QTest::newRow("just above 0.7") << 0.7001 << "warning";
        QTest::newRow("exactly 0.9") << 0.9 << "warning";
        QTest::newRow("just above 0.9") << 0.9001 << "error";
        QTest::newRow("full") << 1.0 << "error";
    }
    void usageTone() {
        QFETCH(double, usage);
        QFETCH(QString, tone);
        // The qualification is needed: inside the class the bare name finds this slot, not the
        // function under test.
        QCOMPARE(ovelin::usageTone(usage), tone);
    }

    void offersNearTheLimits_data() {
        QTest::addColumn<qint64>("used");
        QTest::addColumn<std::optional<qint64>>("secondsLeft");
        QTest::addColumn<qint64>("resetPrice");
        QTest::addColumn<qint64>("renew");
        QTest::addColumn<bool>("resetOffer");
        QTest::addColumn<bool>("renewOffer");
        using O = std::optional<qint64>;
        const qint64 day = 86400;
        // A reset is offered from 95 of 100 used, and only with a reset price above 0; 94 is not
        // enough.
        QTest::newRow("95 %, reset price 1")
            << qint64(95) << O(40 * day) << qint64(1) << qint64(1) << true << false;
        QTest::newRow("94 %") << qint64(94) << O(40 * day) << qint64(1) << qint64(1) << false
                              << false;
        QTest::newRow("95 %, reset price 0")
            << qint64(95) << O(40 * day) << qint64(0) << qint64(1) << false << false;
        // Renewal is offered with less than a full day left: 86340 seconds qualifies, 86400 does
        // not.
        QTest::newRow("23:59 left")
            << qint64(10) << O(day - 60) << qint64(1) << qint64(1) << false << true;
        QTest::newRow("24:00 left")
            << qint64(10) << O(day) << qint64(1) << qint64(1) << false << false;
        QTest::newRow("23:59 left, not renewable")
            << qint64(10) << O(day - 60) << qint64(1) << qint64(0) << false << false;
        // Once expired, the time left is negative and under a day, yet renewal is no longer
        // offered.
        QTest::newRow("expired a minute ago")
            << qint64(10) << O(-60) << qint64(1) << qint64(1) << false << false;
        // A reset depends on usage alone, so it is offered without an expiry; renewal needs one.
        QTest::newRow("no expiry, full")
            << qint64(100) << O() << qint64(5) << qint64(1) << true << false;
    }
    void offersNearTheLimits() {
        QFETCH(qint64, used);
        QFETCH(std::optional<qint64>, secondsLeft);
        QFETCH(qint64, resetPrice);
        QFETCH(qint64, renew);
        QFETCH(bool, resetOffer);
        QFETCH(bool, renewOffer);
        const auto view =
            SubscriptionView::of(subscription(used, secondsLeft, resetPrice, renew), kNowTime);
        QCOMPARE(view.resetOffer, resetOffer);
        QCOMPARE(view.renewOffer, renewOffer);
    }

    // The tablet's expiry card: whole days, the warning and the figure's colour.
    void expiryDays_data() {
        QTest::addColumn<std::optional<qint64>>("secondsLeft");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<std::optional<qint64>>("days");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<QString>("tone");
        using O = std::optional<qint64>;
        const qint64 day = 86400;
        QTest::newRow("no expiry") << O() << "traffic_pack" << O() << false << QString();
        // One second past the end is enough. There is no day count or tone then, but the warning
        // stays on.
        QTest::newRow("expired") << O(-1) << "expired" << O() << true << QString();
        // Part days are dropped: 604810 seconds is 7 days. Up to 7 the card warns in the error
        // tone, 8 to 30 are warning, and 31 starts primary.
        QTest::newRow("7 days") << O(7 * day + 10) << "active" << O(7) << true << "error";
        QTest::newRow("8 days, almost 9")
            << O(9 * day - 1) << "active" << O(8) << false << "warning";
        QTest::newRow("30 days") << O(30 * day) << "active" << O(30) << false << "warning";
        QTest::newRow("31 days") << O(31 * day) << "active" << O(31) << false << "primary";
        // Zero days is a real count, unlike the missing one of an expired subscription: the badge
        // is still active.
        QTest::newRow("hours left") << O(3600) << "active" << O(0) << true << "error";
    }
    void expiryDays() {
        QFETCH(std::optional<qint64>, secondsLeft);
        QFETCH(QString, badge);
        QFETCH(std::optional<qint64>, days);
        QFETCH(bool, warning);
        QFETCH(QString, tone);
        const auto view = SubscriptionView::of(subscription(10, secondsLeft), kNowTime);
        QCOMPARE(view.badge, badge);
        QCOMPARE(view.daysLeft, days);
        QCOMPARE(view.expiryWarning, warning);
        QCOMPARE(view.daysTone, tone);
    }

    void cheapestRenewal_data() {
        QTest::addColumn<Json>("prices");
        QTest::addColumn<QString>("key");
        QTest::addColumn<qint64>("price");
        // On a tie the month wins over the year.
        QTest::newRow("month and year equal, both lowest")
            << Json{{"month_price", 500}, {"quarter_price", 900}, {"year_price", 500}}
            << "month_price" << qint64(500);
        // Whole prices are compared, not the cost per month: 800 for a quarter beats 1000 for a
        // month. A one-time price takes part as well.
        QTest::newRow("quarter cheapest")
            << Json{{"month_price", 1000}, {"quarter_price", 800}, {"onetime_price", 900}}
            << "quarter_price" << qint64(800);
        QTest::newRow("zero and missing prices skipped")
            << Json{{"month_price", 0}, {"half_year_price", nullptr}, {"onetime_price", 3000}}
            << "onetime_price" << qint64(3000);
        QTest::newRow("reset price is no period")
            << Json{{"reset_price", 100}} << QString() << qint64(0);
        QTest::newRow("nothing above 0")
            << Json{{"month_price", 0}, {"year_price", -5}} << QString() << qint64(0);
    }
    void cheapestRenewal() {
        QFETCH(Json, prices);
        QFETCH(QString, key);
        QFETCH(qint64, price);
        Json plan = prices;
        plan["id"] = 1;
        plan["name"] = "Pro";
        const auto renewal = ovelin::cheapestRenewal(PlanData::fromJson(plan));
        // An empty key in the row stands for "no renewal"; its price is then not compared.
        QCOMPARE(renewal.has_value(), !key.isEmpty());
        // The parentheses around the expected value keep the comma in its braces from splitting
        // the macro's arguments.
        if (renewal)
            QCOMPARE(*renewal, (PlanPeriod{key, price}));
    }

    // A quota of 0 shows 0 %; the texts the cards print.
    void cardTexts() {
        SubscribeData none = subscription(0, std::nullopt);
        none.transfer_enable = 0;
        // Usage is above zero on purpose of the case: the 0 % must come from the zero quota, which
        // cannot be divided by, and not from an unused plan.
        none.u = 123;
        QVariantMap view = SubscriptionView::toVariant(none, kNowTime);
        QCOMPARE(view.value("percent").toInt(), 0);
        QCOMPARE(view.value("usage").toDouble(), 0.0);
        QCOMPARE(view.value("expiry").toString(), QString());
        QCOMPARE(view.value("renewKey").toString(), QStringLiteral("month_price"));

        SubscribeData half = subscription(50, 86400 * 3);
        half.reset_day = 12;
        view = SubscriptionView::toVariant(half, kNowTime);
        QCOMPARE(view.value("percent").toInt(), 50);
        // Only the length and the shared first ten characters are checked, so no particular date
        // is tied to the machine's time zone.
        QCOMPARE(view.value("expiry").toString().size(), 19);
        QCOMPARE(view.value("expiryDate").toString(), view.value("expiry").toString().left(10));
        QCOMPARE(view.value("resetDay").toLongLong(), 12);
        QCOMPARE(view.value("planName").toString(), QStringLiteral("Pro"));
    }

    void chineseTextsCarryTheirPhrases() {
        // Set here because tunErrorText() leaves another locale behind, and the phrases below are
        // those of zh-CN.
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
        QVERIFY(trId("singbox.auth_cancelled").contains(QStringLiteral("取消了授权")));
        for (const char* key :
             {"singbox.start_failed", "singbox.start_failed_detail", "singbox.binary_missing"})
            QVERIFY2(trId(key).contains(QStringLiteral("sing-box 启动失败")), key);
        // Unlike "socket closed" above, this plain runtime_error is shown, without its "Exception:
        // " prefix: its wording holds the start-failure phrase. Rewording the translation would
        // break that match.
        QCOMPARE(tunToggleErrorText(std::make_exception_ptr(
                     std::runtime_error("Exception: sing-box 启动失败：x"))),
                 QStringLiteral("sing-box 启动失败：x"));
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc include after it is required
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TstHomeRules)
#include "tst_home_rules.moc"
