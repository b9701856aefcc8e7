/*
 * Checks the wallet rules as plain function calls, with amounts and JSON bodies written out by
 * hand and no request sent. Qt Test runs the private slots: a slot with a partner ending in _data
 * runs once for each row of that table, the others run once. Expected wordings are built from the
 * same translation keys the rules use, so the tests check which text is chosen and what is put
 * into it, not the English itself. That depends on initTestCase having loaded the locale before
 * the first table is built.
 */
#include "commerce/wallet_rules.h"
#include "panel/http_error.h"
#include "panel/models/record_parse_error.h"
#include "shell/localization.h"
#include "support/test_support.h"

#include <QtTest>

#include <limits>
#include <memory>

using namespace ovelin;
using namespace ovelin::wallet;
using Json = nlohmann::ordered_json;

// Lets a Json value travel as a test column: addColumn and QFETCH work by meta-type. It has to
// stand at global scope, ahead of the first table that uses it.
Q_DECLARE_METATYPE(Json)

namespace {

// Packs a panel answer into an HttpError and returns it as an exception_ptr, the form
// _errorMessage takes, so a rejection can be tested without throwing anything.
std::exception_ptr panelRejection(const Json& body, int status = 500) {
    HttpResponse response{status, body, false};
    return std::make_exception_ptr(
        HttpError(HttpErrorKind::BadStatus, QStringLiteral("bad status"), response));
}

// Looks the key up in whatever locale is active. It gives English only because initTestCase sets
// "en" first.
QString en(const char* key) {
    return trId(key);
}

} // namespace

// The wallet's rules without a panel: amounts typed by the user, gift-card wordings and
// rejections of both panel families, invitation statistics and codes.
class TstWalletRules : public QObject {
    Q_OBJECT

    std::unique_ptr<test::TestEnvironment> m_env;

private slots:
    // Qt Test calls this once before any table or test. The environment is built before the
    // localization starts and is kept in a member, so it outlives this function and lasts for the
    // whole run.
    void initTestCase() {
        m_env = std::make_unique<test::TestEnvironment>();
        Localization::instance()->init();
        Localization::instance()->setLocale(QStringLiteral("en"));
        // The wordings below must differ by their argument, which needs real texts.
        QVERIFY(trId("redeem.success_balance").contains(QLatin1String("%1")));
    }

    // The yuan column is what the parser returns and the problem column is the translation key of
    // the complaint, empty when the amount is accepted. Text that can't be read as an amount gives
    // 0, so it ends in the same "minimum" complaint as a typed zero.
    void deposit_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("yuan");
        QTest::addColumn<QString>("problem");
        QTest::newRow("empty") << "" << qint64(0) << "deposit.amount_min";
        QTest::newRow("zero") << "0" << qint64(0) << "deposit.amount_min";
        QTest::newRow("one") << "1" << qint64(1) << "";
        QTest::newRow("upper bound") << "1000" << qint64(1000) << "";
        // A fraction is allowed only when it is all zeros: "1000.00" is 1000, while "10.50"
        // further down gives 0 instead of being rounded to 10 or 11.
        QTest::newRow("upper bound, zero fraction") << "1000.00" << qint64(1000) << "";
        QTest::newRow("above") << "1001" << qint64(1001) << "deposit.amount_max";
        QTest::newRow("five digits") << "10000" << qint64(10000) << "deposit.amount_max";
        QTest::newRow("blanks around") << " 50 " << qint64(50) << "";
        // Must give 0, not 1 or 1000: reading only up to the comma would deposit a wrong amount
        // without a word.
        QTest::newRow("comma") << "1,000" << qint64(0) << "deposit.amount_min";
        QTest::newRow("minus") << "-5" << qint64(0) << "deposit.amount_min";
        QTest::newRow("plus") << "+5" << qint64(0) << "deposit.amount_min";
        QTest::newRow("fraction") << "0.3" << qint64(0) << "deposit.amount_min";
        QTest::newRow("fraction of a yuan") << "10.50" << qint64(0) << "deposit.amount_min";
        QTest::newRow("exponent") << "1e3" << qint64(0) << "deposit.amount_min";
        // Unicode counts these as digits too, so a general digit test would let them through. Only
        // the ASCII ones are accepted here.
        QTest::newRow("full-width digits") << "１０" << qint64(0) << "deposit.amount_min";
        // Twenty digits don't fit into 64 bits, whose largest value has nineteen. The result is 0,
        // so the complaint is about the minimum, not the maximum.
        QTest::newRow("huge") << "99999999999999999999" << qint64(0) << "deposit.amount_min";
    }
    void deposit() {
        QFETCH(QString, text);
        QFETCH(qint64, yuan);
        QFETCH(QString, problem);
        QCOMPARE(_amount(text), yuan);
        const auto found = depositProblem(text);
        QCOMPARE(found ? QString::fromLatin1(*found) : QString(), problem);
    }

    // The typed text is in yuan, while the balance and the result are in fen, 100 to the yuan:
    // "88" becomes 8800. The whole balance may be moved, but "89" is 8900 and exceeds 8800. In the
    // fen column -1 stands for a refusal.
    void transfer_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("balance");
        QTest::addColumn<qint64>("fen");
        QTest::newRow("all of it") << "88" << qint64(8800) << qint64(8800);
        QTest::newRow("above the balance") << "89" << qint64(8800) << qint64(-1);
        QTest::newRow("zero") << "0" << qint64(8800) << qint64(-1);
        QTest::newRow("fraction") << "0.3" << qint64(8800) << qint64(-1);
        QTest::newRow("zero fraction") << "12.00" << qint64(8800) << qint64(1200);
        QTest::newRow("minus") << "-1" << qint64(8800) << qint64(-1);
        QTest::newRow("no balance") << "1" << qint64(0) << qint64(-1);
        QTest::newRow("not a number") << "ten" << qint64(8800) << qint64(-1);
    }
    void transfer() {
        QFETCH(QString, text);
        QFETCH(qint64, balance);
        QFETCH(qint64, fen);
        // -1 can't be mistaken for an accepted amount, as zero and negative input are themselves
        // refused.
        QCOMPARE(transferAmountFen(text, balance).value_or(-1), fen);
    }

    // The fraction is left out when it is zero and otherwise has two digits: 1000 fen is "10",
    // 1050 is "10.50" and 1 is "0.01".
    void fmtYuan_data() {
        QTest::addColumn<qint64>("fen");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << qint64(1000) << "10";
        QTest::newRow("half") << qint64(1050) << "10.50";
        QTest::newRow("one fen") << qint64(1) << "0.01";
        QTest::newRow("zero") << qint64(0) << "0";
        // In C++ -1050 / 100 is -10 and -1050 % 100 is -50, so the remainder has a sign of its own
        // that must not reach the text.
        QTest::newRow("negative") << qint64(-1050) << "-10.50";
        // Found by fuzzing: the smallest value has no positive counterpart.
        QTest::newRow("smallest 64-bit value")
            << std::numeric_limits<qint64>::min() << "-92233720368547758.08";
        QTest::newRow("largest 64-bit value")
            << std::numeric_limits<qint64>::max() << "92233720368547758.07";
    }
    void fmtYuan() {
        QFETCH(qint64, fen);
        QFETCH(QString, text);
        QCOMPARE(_fmtYuan(fen), text);
    }

    // The type picks the wording and also the unit of the value: fen for 1, days for 2, gigabytes
    // for 3. Type 4 needs no value, and type 5 takes a plan text or a number of days.
    void xiaoWording_data() {
        QTest::addColumn<Json>("data");
        QTest::addColumn<QString>("expected");
        QTest::newRow("balance 1050")
            << Json{{"type", 1}, {"value", 1050}} << en("redeem.success_balance").arg("10.50");
        QTest::newRow("balance 1000")
            << Json{{"type", 1}, {"value", 1000}} << en("redeem.success_balance").arg("10");
        QTest::newRow("balance as text")
            << Json{{"type", 1}, {"value", "1000"}} << en("redeem.success_balance").arg("10");
        QTest::newRow("duration") << Json{{"type", 2}, {"value", 30}}
                                  << en("redeem.success_duration").arg("30");
        // 3.0 is a floating-point number in JSON and must still match type 3.
        QTest::newRow("traffic in gigabytes")
            << Json{{"type", 3.0}, {"value", 10}} << en("redeem.success_traffic").arg("10.00 GB");
        QTest::newRow("traffic as text")
            << Json{{"type", 3}, {"value", "1.5"}} << en("redeem.success_traffic").arg("1.50 GB");
        QTest::newRow("reset") << Json{{"type", 4}} << en("redeem.success_reset");
        QTest::newRow("plan") << Json{{"type", 5}, {"value", "Pro"}}
                              << en("redeem.success_plan").arg("Pro");
        QTest::newRow("plan days")
            << Json{{"type", 5}, {"value", 30}} << en("redeem.success_plan").arg("30");
        // Zero days means no expiry here, so it has its own wording instead of "0".
        QTest::newRow("plan that never expires")
            << Json{{"type", 5}, {"value", 0}} << en("redeem.success_plan_unlimited");
        // XiaoV2Board's own answer: the card beside "data": true.
        QTest::newRow("answer body: balance beside data")
            << Json{{"data", true}, {"type", 1}, {"value", 1050}}
            << en("redeem.success_balance").arg("10.50");
        QTest::newRow("answer body: traffic beside data")
            << Json{{"data", true}, {"type", 3}, {"value", 10}}
            << en("redeem.success_traffic").arg("10.00 GB");
        QTest::newRow("answer body: days beside data")
            << Json{{"data", true}, {"type", 2}, {"value", 30}}
            << en("redeem.success_duration").arg("30");
        QTest::newRow("answer body: reset beside data")
            << Json{{"data", true}, {"type", 4}, {"value", nullptr}} << en("redeem.success_reset");
        // With an object under "data" the fields are taken from inside it; in the rows above
        // "data" is just true and they are read beside it.
        QTest::newRow("answer body: fields inside a data object")
            << Json{{"data", {{"type", 1}, {"value", 500}}}}
            << en("redeem.success_balance").arg("5");
        QTest::newRow("unknown type")
            << Json{{"type", 9}, {"value", 3}} << en("redeem.success_other").arg("3");
        QTest::newRow("no data") << Json() << en("redeem.success_other").arg("");
    }
    void xiaoWording() {
        QFETCH(Json, data);
        QFETCH(QString, expected);
        QCOMPARE(_xiaoSuccessMessage(data), expected);
    }

    // Only the value may arrive as text. A type sent as "1" is an error, although it looks like a
    // balance card.
    void xiaoTypeNotANumberFails() {
        QVERIFY_THROWS_EXCEPTION(RecordParseError,
                                 _xiaoSuccessMessage(Json{{"type", "1"}, {"value", 100}}));
        // …and the page reports it as a failed redemption.
        std::exception_ptr failure;
        try {
            _xiaoSuccessMessage(Json{{"type", "1"}});
        } catch (...) {
            // The exception can be fetched only inside the handler; the pointer then keeps it
            // alive for the check below.
            failure = std::current_exception();
        }
        QCOMPARE(_errorMessage(failure), en("redeem.error_failed"));
    }

    // One card can carry several rewards. Their pieces are joined with the translated separator
    // and the result is put into the aggregate text.
    void xboardWording_data() {
        QTest::addColumn<Json>("rewards");
        QTest::addColumn<QString>("expected");
        const QString sep = en("redeem.reward_sep");
        // transfer_enable counts bytes, so 10 * 1024³ gives "10.00 GB". The LL matters: the
        // product, 10737418240, would overflow a 32-bit int.
        QTest::newRow("balance, traffic, reset")
            << Json{{"balance", 500},
                    {"transfer_enable", 10LL * 1024 * 1024 * 1024},
                    {"reset_package", true}}
            << en("redeem.success_aggregate")
                   .arg(QStringList{en("redeem.reward_balance").arg("5"),
                                    en("redeem.reward_traffic").arg("10.00 GB"),
                                    en("redeem.reward_reset")}
                            .join(sep));
        // With a plan present only the plan is named, with its validity days; the balance of 500
        // is not mentioned.
        QTest::newRow("plan wins")
            << Json{{"balance", 500}, {"plan_id", 3}, {"plan_validity_days", 30}}
            << en("redeem.success_plan").arg("30");
        QTest::newRow("plan id as text")
            << Json{{"plan_id", "3"}} << en("redeem.success_plan").arg("");
        // Zero and false count as absent, so nothing is left to list and the general wording is
        // used.
        QTest::newRow("plan id 0, nothing else")
            << Json{{"plan_id", 0}, {"balance", 0}, {"reset_package", false}}
            << en("redeem.success_other").arg("");
        // A device limit of 3.9 is cut to 3, not rounded. The number 1 counts as true for the
        // reset.
        QTest::newRow("devices and days")
            << Json{{"device_limit", 3.9}, {"expire_days", 30}, {"reset_package", 1}}
            << en("redeem.success_aggregate")
                   .arg(QStringList{en("redeem.reward_device_limit").arg("3"),
                                    en("redeem.reward_expire_days").arg("30"),
                                    en("redeem.reward_reset")}
                            .join(sep));
        QTest::newRow("numbers sent as text")
            << Json{{"balance", "500"}, {"expire_days", "30"}, {"reset_package", "1"}}
            << en("redeem.success_aggregate")
                   .arg(QStringList{en("redeem.reward_balance").arg("5"),
                                    en("redeem.reward_expire_days").arg("30"),
                                    en("redeem.reward_reset")}
                            .join(sep));
        // The text has to be turned into a number before it is judged; a mere test for non-empty
        // text would take "0" for a plan.
        QTest::newRow("plan id 0 as text is no plan")
            << Json{{"plan_id", "0"}} << en("redeem.success_other").arg("");
        QTest::newRow("reset as 2 is none")
            << Json{{"reset_package", 2}} << en("redeem.success_other").arg("");
    }
    // Each row goes through two entry points: the rewards alone, then the full body with the flag
    // for this family. Both must give the same text, and the panel's own "message" must not appear
    // in it.
    void xboardWording() {
        QFETCH(Json, rewards);
        QFETCH(QString, expected);
        QCOMPARE(_xboardSuccessMessage(Json{{"rewards", rewards}}), expected);
        // The whole answer body, as the redeem page reads it.
        QCOMPARE(giftCardSuccessMessage(
                     Json{{"data", {{"message", "兑换成功！"}, {"rewards", rewards}}}}, true),
                 expected);
    }

    // A null body, a list in place of the rewards object and a bare string must all give the
    // general wording instead of throwing.
    void xboardWithoutRewards() {
        for (const Json& data : {Json(), Json{{"rewards", Json::array()}}, Json("ok")})
            QCOMPARE(_xboardSuccessMessage(data), en("redeem.success_other").arg(""));
    }

    // Two panel phrasings lead to each key. The message serves both as the row's name and as its
    // input.
    void rejections_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        const std::pair<const char*, const char*> table[] = {
            {"The gift card does not exist", "redeem.error_not_exist"},
            {"Gift card does not exist", "redeem.error_not_exist"},
            {"The gift card is not yet valid", "redeem.error_not_valid"},
            {"Gift card is not yet valid", "redeem.error_not_valid"},
            {"The gift card has expired", "redeem.error_expired"},
            {"Gift card has expired", "redeem.error_expired"},
            {"The gift card usage limit has been reached", "redeem.error_limit_reached"},
            {"Gift card usage limit reached", "redeem.error_limit_reached"},
            {"The gift card has already been used by this user", "redeem.error_already_used"},
            {"Gift card has already been used", "redeem.error_already_used"},
            {"Giftcard cannot be empty", "redeem.error_empty"},
            {"Code cannot be empty", "redeem.error_empty"},
        };
        for (const auto& [message, key] : table)
            QTest::newRow(message) << message << en(key);
        // Exact case and wording only; anything else is shown as the panel sent it.
        QTest::newRow("lower case") << "gift card has expired"
                                    << "gift card has expired";
        QTest::newRow("trailing dot") << "Gift card has expired."
                                      << "Gift card has expired.";
        QTest::newRow("other text") << "礼品卡不可用"
                                    << "礼品卡不可用";
    }
    // The same message is sent in two shapes, alone with status 500 and beside "status": "fail"
    // with 400. The text shown must depend on the message only.
    void rejections() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(_errorMessage(panelRejection(Json{{"message", message.toStdString()}})), shown);
        QCOMPARE(_errorMessage(panelRejection(
                     Json{{"status", "fail"}, {"message", message.toStdString()}}, 400)),
                 shown);
    }

    // A message that isn't text is not shown as "12" but replaced by the general failure. A
    // refused connection gets the network wording, since no panel has answered.
    void rejectionWithoutMessage() {
        QCOMPARE(_errorMessage(panelRejection(Json{{"message", 12}})), en("redeem.error_failed"));
        QCOMPARE(_errorMessage(std::make_exception_ptr(std::runtime_error("x"))),
                 en("redeem.error_failed"));
        QCOMPARE(_errorMessage(std::make_exception_ptr(
                     HttpError(HttpErrorKind::ConnectionError, QStringLiteral("refused")))),
                 en("network.unreachable"));
    }

    // Route and parameter name change together with the flag; a route paired with the other
    // family's parameter name would be a mismatch.
    void giftCardCallByFamily() {
        QCOMPARE(giftCardCall(true).route, QStringLiteral("user/gift-card/redeem"));
        QCOMPARE(QString::fromLatin1(giftCardCall(true).codeParam), QStringLiteral("code"));
        QCOMPARE(giftCardCall(false).route, QStringLiteral("user/redeemgiftcard"));
        QCOMPARE(QString::fromLatin1(giftCardCall(false).codeParam), QStringLiteral("giftcard"));
    }

    // The panel sends a bare list, read by position: users, total fen, confirming fen, rate in
    // percent, balance in fen. Positions beyond the end of a short list count as zero.
    void stats_data() {
        QTest::addColumn<Json>("stat");
        QTest::addColumn<QString>("users");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("confirming");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<qint64>("balance");
        QTest::newRow("full") << Json::array({3, 12345, 600, 20, 8800}) << "3" << qint64(12345)
                              << qint64(600) << "20%" << qint64(8800);
        QTest::newRow("three elements")
            << Json::array({3, 100, 50}) << "3" << qint64(100) << qint64(50) << "0%" << qint64(0);
        QTest::newRow("empty") << Json::array() << "0" << qint64(0) << qint64(0) << "0%"
                               << qint64(0);
        QTest::newRow("texts; a float to the nearest fen")
            << Json::array({"3", "12345", 600.9, "20", "8800"}) << "3" << qint64(12345)
            << qint64(601) << "20%" << qint64(8800);
        // "88.00" is not a whole number, so the balance becomes 0 rather than a guess between 88
        // fen and 88 yuan.
        QTest::newRow("decimal text balance") << Json::array({3, 0, 0, 20, "88.00"}) << "3"
                                              << qint64(0) << qint64(0) << "20%" << qint64(0);
        // One bad element doesn't spoil the rest: the rate of 5 is still read. A null user count
        // gives empty text, unlike a missing one, which gives "0", and true is not taken as 1.
        QTest::newRow("wrong element types") << Json::array({nullptr, true, Json::object(), 5, {1}})
                                             << "" << qint64(0) << qint64(0) << "5%" << qint64(0);
    }
    void stats() {
        QFETCH(Json, stat);
        const InviteStats s = readInviteStats(stat);
        // QTEST compares with the named column of the current row, so these columns need no
        // QFETCH.
        QTEST(s.invitedUsers, "users");
        QTEST(s.totalFen, "total");
        QTEST(s.confirmingFen, "confirming");
        QTEST(s.rateText, "rate");
        QTEST(s.balanceFen, "balance");
    }

    // An entry may be an object with a code or the bare code itself, even as a number. Missing,
    // empty and null codes are dropped, as is the text "null", and the order is kept.
    void codes() {
        const Json list = Json::array({{{"code", "AAA"}},
                                       {{"id", 2}},
                                       {{"code", ""}},
                                       {{"code", "null"}},
                                       {{"code", nullptr}},
                                       "BBB",
                                       "null",
                                       1234});
        QCOMPARE(inviteCodes(list), (QStringList{"AAA", "BBB", "1234"}));
        QVERIFY(inviteCodes(Json::object()).isEmpty());
    }

    void commissionRecords() {
        const auto records = readCommissionRecords(
            Json::array({{{"get_amount", 1230}, {"created_at", 1700000000}},
                         5,
                         {{"get_amount", 12.7}},
                         {{"get_amount", "1230"}, {"created_at", "1700000000"}}}));
        // The bare 5 is skipped, so the records after it move up by one: records[1] comes from the
        // third element. A failed QCOMPARE leaves the function, which keeps the indexing below
        // within bounds.
        QCOMPARE(records.size(), std::size_t(3));
        QCOMPARE(records[0].amountFen, 1230);
        // 12.7 fen is rounded to 13, not cut, and the missing time next to it becomes 0.
        QCOMPARE(records[1].amountFen, 13);
        QCOMPARE(records[1].createdAt, 0);
        // Numbers sent as text, as plugins do.
        QCOMPARE(records[2].amountFen, 1230);
        QCOMPARE(records[2].createdAt, 1700000000);
        QCOMPARE(commissionAmount(records[0].amountFen), QStringLiteral("+¥12.30"));
        // Local time of the given zone.
        QCOMPARE(commissionTime(1700000000, QTimeZone("Asia/Shanghai")),
                 QStringLiteral("2023-11-15 06:13"));
        // The same instant in UTC; Shanghai is eight hours ahead, which moves it to the next day.
        // Passing the zone keeps the result independent of the machine's own setting.
        QCOMPARE(commissionTime(1700000000, QTimeZone::utc()), QStringLiteral("2023-11-14 22:13"));
    }

    // An empty list means that no withdrawal can be made, whether it is closed or no methods are
    // given. The number 1 and the text "1" close it, while a JSON true does not, unlike the reset
    // flag of a gift card.
    void withdrawal_data() {
        QTest::addColumn<Json>("config");
        QTest::addColumn<QStringList>("methods");
        const Json methods = Json::array({"支付宝", "USDT"});
        QTest::newRow("open") << Json{{"withdraw_close", 0}, {"withdraw_methods", methods}}
                              << QStringList{"支付宝", "USDT"};
        QTest::newRow("closed") << Json{{"withdraw_close", 1}, {"withdraw_methods", methods}}
                                << QStringList{};
        QTest::newRow("closed as text")
            << Json{{"withdraw_close", "1"}, {"withdraw_methods", methods}} << QStringList{};
        QTest::newRow("true is not the number 1")
            << Json{{"withdraw_close", true}, {"withdraw_methods", methods}}
            << QStringList{"支付宝", "USDT"};
        QTest::newRow("no methods") << Json{{"withdraw_close", 0}} << QStringList{};
        // A single text is not wrapped into a list of one.
        QTest::newRow("methods not a list")
            << Json{{"withdraw_methods", "支付宝"}} << QStringList{};
    }
    void withdrawal() {
        QFETCH(Json, config);
        QFETCH(QStringList, methods);
        QCOMPARE(withdrawMethods(config), methods);
    }

    // Both fields are required, and an account made up of blanks counts as empty.
    void withdrawNeedsMethodAndAccount() {
        QVERIFY(withdrawReady("USDT", "T123"));
        QVERIFY(!withdrawReady("", "T123"));
        QVERIFY(!withdrawReady("USDT", "   "));
    }
};

// Supplies a main with a QCoreApplication, so no display is needed. The .moc include has to follow
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TstWalletRules)
#include "tst_wallet_rules.moc"
