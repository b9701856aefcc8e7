/*
 * Drives the deposit, gift-card, invitation and commission states against a fake panel and
 * compares what the client shows with what the panel received and holds. A test builds its own
 * CommerceWorld, signs in, patches the wallet or sets faults where it needs them, then works a
 * state object through setters and submit calls. Answers arrive through the event loop, so results
 * that depend on them are awaited by signal or by polling, while local refusals are checked at
 * once. The world collects toasts, requests and opened pages, and the wallet is read back over the
 * panel's test route. Configuration overrides are set before the world is built and dropped after
 * each test.
 */
#include "commerce_fixture.h"

#include "commerce/commission_sheets.h"
#include "commerce/deposit_sheet_state.h"
#include "commerce/invite_page_state.h"
#include "commerce/redeem_state.h"
#include "settings/settings_page_state.h"
#include "shell/app_config.h"
#include "shell/localization.h"
#include "shell/timings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// Asks the panel itself, so the figures do not depend on what a page state has cached. The result
// is a snapshot: call it again after a change to see the new values.
Json panelWallet(const CommerceWorld& world) {
    return world.panel.call("GET", QStringLiteral("/__test/wallet"));
}

// Changes only the keys named in `patch`; inviteRound sets the commission balance this way and
// still finds the panel's preset code. Patch before a page loads, because a page shows what it
// read at that moment.
void setWallet(const CommerceWorld& world, const Json& patch) {
    world.panel.call("POST", QStringLiteral("/__test/wallet"),
                     QByteArray::fromStdString(patch.dump()));
}

// The raw bodies the panel received on `route`, oldest first.
QStringList bodiesTo(const CommerceWorld& world, const QString& route) {
    QStringList out;
    // Bodies stay raw text, so comparing the whole list checks key order, numbers against quoted
    // text and, through its length, how many requests were sent.
    for (const auto& r : world.requestsTo(route))
        out << QString::fromStdString(r["body"].get<std::string>());
    return out;
}

} // namespace

// Deposit, gift cards, invitations and commission against the fake panel, from what the
// user types to what the panel holds afterwards.
class TstWalletE2e : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this after every test function and every data row, also when a failed check has
    // left the function early. That makes it the place to drop a `backend_type` override, which
    // would otherwise carry over into the next row.
    void cleanup() { config::resetForTest(); }

    // What the field receives is the amount ordered: "10.00" is ¥10, never ¥1000; a
    // fraction or full-width digits get a hint and are not sent.
    void depositReadsTheTypedAmount_data() {
        // `fen` is what the sheet must make of the text, with 0 for text that gives no amount.
        // `hint` separates the two kinds of 0: "10.50" needs an explanation, an empty field does
        // not.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("fen");
        QTest::addColumn<bool>("hint");
        QTest::newRow("10.00") << "10.00" << qint64(1000) << false;
        QTest::newRow("10.0") << "10.0" << qint64(1000) << false;
        QTest::newRow("10") << "10" << qint64(1000) << false;
        QTest::newRow("10.50") << "10.50" << qint64(0) << true;
        QTest::newRow("full-width digits") << QString::fromUtf8("１０") << qint64(0) << true;
        QTest::newRow("empty") << "" << qint64(0) << false;
    }
    void depositReadsTheTypedAmount() {
        QFETCH(QString, typed);
        QFETCH(qint64, fen);
        QFETCH(bool, hint);
        CommerceWorld world;
        world.signIn();
        DepositSheetState sheet;
        sheet.setAmountText(typed);
        QCOMPARE(sheet.amountFen(), fen);
        QCOMPARE(!sheet.amountHint().isEmpty(), hint);
        // The text is set directly here, so the length limit has to be checked on its own: the
        // five characters of "10.00" must fit, or the amount could not be entered in that form.
        QVERIFY(typed.size() <= sheet.maxDigits());
        // Rows without an amount have nothing to order; submission is covered by
        // depositRefusedLocally.
        if (fen == 0)
            return;
        sheet.submitOrder();
        // submitOrder() returns before the panel has answered. Step 1 is reached only with the
        // order made, so the request can be read from then on.
        QVERIFY(QTest::qWaitFor([&] { return sheet.step() == 1; }, 10000));
        QCOMPARE(
            Json::parse(bodiesTo(world, "user/order/save").back().toStdString())["deposit_amount"],
            fen);
    }

    // After money moved, the balance of the settings page follows without a pull.
    void redemptionRefreshesTheBalance() {
        // Client and panel have to speak the same dialect: `backend_type` selects the client's
        // redeem call, `--flavour` the routes and answers of the panel.
        config::overrideForTest(QStringLiteral("backend_type"), QStringLiteral("XiaoV2Board"));
        CommerceWorld world({QStringLiteral("--flavour"), QStringLiteral("XiaoV2Board")});
        world.signIn();
        SettingsPageState settings;
        settings.reloadUser();
        // Waiting for the old balance first proves the later figure is a change and not the result
        // of this first load.
        QTRY_COMPARE_WITH_TIMEOUT(settings.balanceText(), QStringLiteral("¥12.50"), 10000);
        RedeemState page;
        page.setCode(QStringLiteral("GIFT-1050"));
        // GIFT-1050 is worth 1050 fen, so ¥12.50 becomes ¥23.00. Nothing here calls reloadUser()
        // again or links the two states, so the settings page has to learn of the redemption by
        // itself.
        page.submit();
        QTRY_COMPARE_WITH_TIMEOUT(settings.balanceText(), QStringLiteral("¥23.00"), 10000);
    }

    // A transfer whose answer never came may have been applied: the sheet closes and the
    // page shows the panel's balance again, so a second try starts from it.
    void transferWithoutAnswerReloads() {
        CommerceWorld world;
        world.signIn();
        setWallet(world, {{"commission_balance", 8800}});
        auto& t = mutableTimingsForTest();
        // Much shorter than the 1500 ms the panel will hold its answer, so the client gives up
        // while the transfer is still open on the panel.
        t.apiReceiveTimeout = 300ms;
        InvitePageState page;
        QSignalSpy loaded(&page, &InvitePageState::loadFinished);
        page.load();
        // wait() counts only signals emitted while it runs, so it relies on load() reporting from
        // the event loop and not before it returns.
        QVERIFY(loaded.wait(10000));
        // Set after the page has loaded and bound to the transfer route, so that the other
        // requests keep their normal speed under the short timeout.
        world.panel.control({{"delay_ms", 1500}, {"delay_path", "/api/v1/user/transfer"}});
        TransferSheetState transfer;
        // The sheet checks the amount against this page's balance and has the page reload
        // afterwards, so it needs the page before submit().
        transfer.setPage(&page);
        transfer.setAmountText(QStringLiteral("88"));
        QSignalSpy closed(&transfer, &TransferSheetState::closeRequested);
        transfer.submit();
        QVERIFY(closed.wait(10000));
        world.panel.control({{"delay_ms", 0}});
        // The timings are changed through a reference and stay changed, so the short timeout is
        // lifted before other requests depend on it.
        t.apiReceiveTimeout = 10s;
        // The client saw no answer, yet the panel took the 8800 fen. ¥0.00 can appear only if the
        // page has read the balance again, since it held ¥88.00 before.
        QTRY_COMPARE_WITH_TIMEOUT(page.balanceText(), QStringLiteral("¥0.00"), 10000);
        // A timeout must not lead to an automatic second request: the first may have been applied,
        // and a repeat could move money twice.
        QCOMPARE(world.requestsTo("user/transfer").size(), std::size_t(1));
    }

    // Plugins send numbers as text: commission records still read as money and times.
    void commissionRecordsSentAsText() {
        CommerceWorld world;
        world.signIn();
        // Switched on after the sign-in, so only what is read from here on, the invitation page
        // included, carries the wrong types.
        world.panel.control({{"wrong_types", true}});
        InvitePageState page;
        QSignalSpy loaded(&page, &InvitePageState::loadFinished);
        page.load();
        QVERIFY(loaded.wait(10000));
        // first() on an empty list is not allowed, so the test has to stop here if no record came
        // through.
        QVERIFY(!page.records().isEmpty());
        const QVariantMap first = page.records().first().toMap();
        QCOMPARE(first["amount"].toString(), QStringLiteral("+¥12.34"));
        // A timestamp sent as text and misread as 0 would be shown as a date in 1970.
        QVERIFY2(!first["time"].toString().startsWith(QStringLiteral("1970")),
                 qPrintable(first["time"].toString()));
        QCOMPARE(page.balanceText(), QStringLiteral("¥3.00"));
    }

    // The typed amount reaches the panel as exact integer fen; paying on the payment page
    // credits deposit plus bonus.
    void depositAndPay_data() {
        // `fen` is what the user pays and `bonus` what the panel adds: 100 yuan are 10000 fen and
        // 5 % of that is 500; 1000 yuan are 100000 fen and 10 % is 10000. The last row is also the
        // largest amount allowed, as 1001 is refused in depositRefusedLocally.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<qint64>("fen");
        QTest::addColumn<qint64>("bonus");
        QTest::newRow("preset 100, 5 % bonus") << "100" << qint64(10000) << qint64(500);
        QTest::newRow("29, no bonus") << "29" << qint64(2900) << qint64(0);
        QTest::newRow("1000.00, 10 % bonus") << "1000.00" << qint64(100000) << qint64(10000);
    }
    void depositAndPay() {
        QFETCH(QString, typed);
        QFETCH(qint64, fen);
        QFETCH(qint64, bonus);
        CommerceWorld world({QStringLiteral("--flavour"), QStringLiteral("XiaoV2Board")}, true);
        world.signIn();
        // The final check is on the difference, so it holds whatever balance the panel starts
        // with.
        const qint64 balanceBefore = panelWallet(world)["balance"].get<qint64>();
        // Kept by trade number, so that the same order can be looked up again once the deposit has
        // added another.
        const QString olderUnpaid =
            QString::fromStdString(world.orders().back()["order"]["trade_no"].get<std::string>());
        QCOMPARE(world.orderOnPanel(olderUnpaid)["status"], 0);

        DepositSheetState sheet;
        sheet.setAmountText(typed);
        QVERIFY(sheet.canSubmit());
        sheet.submitOrder();
        sheet.submitOrder(); // a double tap sends one order
        QVERIFY(QTest::qWaitFor([&] { return sheet.step() == 1; }, 10000));
        // One list entry proves that the second tap sent nothing. The amount has to be a bare
        // integer: typing "1000.00" must give 100000, without quotes or decimals.
        QCOMPARE(
            bodiesTo(world, "user/order/save"),
            QStringList{QStringLiteral(R"({"plan_id":0,"period":"deposit","deposit_amount":%1})")
                            .arg(fen)});
        // Making the deposit also moves the older order from status 0 to 2, and this has happened
        // by the time the sheet reaches step 1.
        QCOMPARE(world.orderOnPanel(olderUnpaid)["status"], 2);
        // The total is the price without the bonus. For the 100 yuan row the sheet asks for 10000
        // fen and announces 10500 as received.
        QCOMPARE(sheet.total(), fen);
        QCOMPARE(sheet.hasBonus(), bonus > 0);
        if (bonus > 0) {
            QCOMPARE(sheet.bonusText(), QStringLiteral("+ ") + formatPriceCny(bonus));
            QCOMPARE(sheet.receivedText(), formatPriceCny(fen + bonus));
        }

        // The sheet closes and the caller reloads before the payment page opens.
        QStringList events;
        // Each entry records how many pages were open when the signal came. "close 0" followed by
        // "success 0" therefore proves both the order of the two signals and that both precede the
        // payment page.
        connect(&sheet, &DepositSheetState::closeRequested, &sheet,
                [&] { events << QStringLiteral("close %1").arg(world.opened.size()); });
        connect(&sheet, &DepositSheetState::succeeded, &sheet,
                [&] { events << QStringLiteral("success %1").arg(world.opened.size()); });
        sheet.selectMethod(1);
        sheet.pay();
        // Repeated while the first payment is still under way; the single checkout request below
        // shows that it is ignored.
        sheet.pay();
        QTRY_COMPARE_WITH_TIMEOUT(world.opened.size(), 1, 10000);
        QCOMPARE(events, (QStringList{"close 0", "success 0"}));
        QCOMPARE(world.requestsTo("user/order/checkout").size(), std::size_t(1));
        // The panel settles the order some time after the page opens. The macro evaluates its
        // expression anew on each try, so every poll asks the panel again, and the balance is
        // compared only once the status is 3.
        QTRY_COMPARE_WITH_TIMEOUT(world.orderOnPanel(sheet.tradeNo())["status"].get<int>(), 3,
                                  10000);
        QCOMPARE(panelWallet(world)["balance"].get<qint64>(), balanceBefore + fen + bonus);
    }

    // The accepted range is tested from both sides. The fractions guard against a lost decimal
    // point: "0.30" read as 30 would lie between 29 and 50, which other tests order successfully.
    void depositRefusedLocally_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("empty") << ""
                               << "deposit.amount_min";
        QTest::newRow("0.1") << "0.1"
                             << "deposit.amount_min";
        QTest::newRow("0.30") << "0.30"
                              << "deposit.amount_min";
        QTest::newRow("1001") << "1001"
                              << "deposit.amount_max";
    }
    void depositRefusedLocally() {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        CommerceWorld world;
        world.signIn();
        DepositSheetState sheet;
        sheet.setAmountText(typed);
        QVERIFY(!sheet.canSubmit());
        sheet.submitOrder();
        // Read without waiting: the sheet refuses within submitOrder() itself.
        QCOMPARE(world.toasts, QStringList{toastText(AppToast::Error, toast)});
        QCOMPARE(sheet.step(), 0);
        // Neither the lookup of existing orders nor the new order may go out, so the refusal has
        // to come before the first request of the order flow.
        QVERIFY(world.requestsTo("user/order/fetch").empty());
        QVERIFY(world.requestsTo("user/order/save").empty());
    }

    // A sheet closed while its order is being made receives nothing afterwards: the late
    // refusal of the panel neither touches it nor shows a toast.
    void closedDepositSheetGetsNoLateWrite() {
        // The panel holds the order request for 300 ms and then answers with status 500, which
        // leaves time to destroy the sheet in between.
        CommerceWorld world(
            {QStringLiteral("--delay-ms"), QStringLiteral("300"), QStringLiteral("--delay-path"),
             QStringLiteral("/api/v1/user/order/save"), QStringLiteral("--error-status"),
             QStringLiteral("500"), QStringLiteral("--error-path"),
             QStringLiteral("/api/v1/user/order/save")});
        world.signIn();
        auto sheet = std::make_unique<DepositSheetState>();
        sheet->setAmountText(QStringLiteral("50"));
        sheet->submitOrder();
        // Once the panel has the request, destroying the sheet leaves an answer on its way.
        // Without this wait the sheet could go before anything was sent, and the test would prove
        // nothing.
        QTRY_COMPARE_WITH_TIMEOUT(world.requestsTo("user/order/save").size(), std::size_t(1),
                                  10000);
        sheet.reset();
        // Twice the panel's delay, with the event loop running, so the refusal has time to arrive
        // and would show its toast now.
        QTest::qWait(600);
        QVERIFY(world.toasts.isEmpty());

        // The same refusal on an open sheet is shown, and the sheet stays on the amount.
        DepositSheetState open;
        // The counterpart proves the fault is real: with the sheet alive, the same answer does
        // produce a toast, so the silence above comes from closing the sheet.
        open.setAmountText(QStringLiteral("50"));
        open.submitOrder();
        QTRY_COMPARE_WITH_TIMEOUT(world.toasts.size(), 1, 10000);
        QVERIFY(!open.submitting());
        QCOMPARE(open.step(), 0);
        QVERIFY(CommerceWorld::logged(QStringLiteral("deposit creation failed: ")));
    }

    void redeem_data() {
        // `flavour` sets up the panel and `backend` the client; `route` and `body` are the request
        // expected from that pair. `credit` is in fen and stays 0 for cards that give traffic or
        // days, whose redemption must leave the balance alone.
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<QString>("backend");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("body");
        QTest::addColumn<qint64>("credit");
        QTest::addColumn<QString>("message");
        // XiaoV2Board answers with "data": true and the card's type and value beside it.
        // (No translation is loaded here: the keys tell the wordings apart; the rules test
        // checks their arguments.)
        QTest::newRow("XiaoV2Board, balance") << "XiaoV2Board"
                                              << "XiaoV2Board"
                                              << "user/redeemgiftcard"
                                              << "GIFT-1050"
                                              << R"({"giftcard":"GIFT-1050"})" << qint64(1050)
                                              << trId("redeem.success_balance").arg("10.50");
        QTest::newRow("XiaoV2Board, traffic in gigabytes")
            << "XiaoV2Board"
            << "XiaoV2Board"
            << "user/redeemgiftcard"
            << "GIFT-TRAFFIC"
            << R"({"giftcard":"GIFT-TRAFFIC"})" << qint64(0)
            << trId("redeem.success_traffic").arg("10.00 GB");
        QTest::newRow("V2Board uses the XiaoV2Board call")
            << "V2Board"
            << "V2Board"
            << "user/redeemgiftcard"
            << "GIFT-DAYS"
            << R"({"giftcard":"GIFT-DAYS"})" << qint64(0)
            << trId("redeem.success_duration").arg("30");
        // The spaces typed around the code must be missing from the body, and XBoard expects the
        // key "code" instead of "giftcard". The 500 fen are worded as "5" in this summary, whereas
        // the plain balance message writes 1050 fen as "10.50".
        QTest::newRow("XBoard, aggregate")
            << "XBoard"
            << "XBoard"
            << "user/gift-card/redeem"
            << " GIFT-COMBO "
            << R"({"code":"GIFT-COMBO"})" << qint64(500)
            << trId("redeem.success_aggregate")
                   .arg(QStringList{trId("redeem.reward_balance").arg("5"),
                                    trId("redeem.reward_traffic").arg("10.00 GB"),
                                    trId("redeem.reward_reset")}
                            .join(trId("redeem.reward_sep")));
    }
    void redeem() {
        QFETCH(QString, flavour);
        QFETCH(QString, backend);
        QFETCH(QString, route);
        QFETCH(QString, code);
        QFETCH(QString, body);
        QFETCH(qint64, credit);
        QFETCH(QString, message);
        config::overrideForTest(QStringLiteral("backend_type"), backend);
        CommerceWorld world({QStringLiteral("--flavour"), flavour});
        world.signIn();
        const qint64 before = panelWallet(world)["balance"].get<qint64>();

        RedeemState page;
        // V2Board counts as not XBoard and so shares the call of XiaoV2Board.
        QCOMPARE(page.isXBoard(), backend == QLatin1String("XBoard"));
        QSignalSpy closed(&page, &RedeemState::closeRequested);
        QSignalSpy succeeded(&page, &RedeemState::succeeded);
        page.setCode(code);
        page.submit();
        // Sent while the first redemption is still open. A second request would show up as another
        // body and, the card being used by then, as an error toast.
        page.submit();
        QVERIFY(closed.wait(10000));
        QCOMPARE(succeeded.size(), 1);
        QCOMPARE(bodiesTo(world, route), QStringList{body});
        QCOMPARE(world.toasts, QStringList{toastText(AppToast::Success, message)});
        QCOMPARE(panelWallet(world)["balance"].get<qint64>(), before + credit);

        // The same card again: the panel's rejection, mapped, and the page stays.
        RedeemState again;
        // A fresh state object carries no memory of the first redemption, so the refusal can come
        // only from the panel.
        again.setCode(code);
        again.submit();
        QTRY_VERIFY_WITH_TIMEOUT(!again.submitting(), 10000);
        QCOMPARE(world.toasts.last(), toastText(AppToast::Error, "redeem.error_already_used"));
        // The code stays exactly as typed. For " GIFT-COMBO " that includes the spaces, so
        // trimming may affect the request but not the stored text.
        QCOMPARE(again.code(), code);
    }

    void redeemRejections_data() {
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("toast");
        // Both dialects must lead to the same wording, so the four codes run under each, giving
        // eight rows. The flavour also serves as `backend_type` in the test.
        for (const QString flavour : {"XiaoV2Board", "XBoard"}) {
            // A named variable, because addRow() formats from the raw pointer and the bytes must
            // live until it has done so.
            const QByteArray f = flavour.toLatin1();
            QTest::addRow("%s used", f.data()) << flavour << "GIFT-USED"
                                               << "redeem.error_already_used";
            QTest::addRow("%s expired", f.data()) << flavour << "GIFT-EXPIRED"
                                                  << "redeem.error_expired";
            QTest::addRow("%s unknown", f.data()) << flavour << "NOPE"
                                                  << "redeem.error_not_exist";
            // This refusal has no wording of its own in the client, so the expected toast is the
            // message text itself and not a key like in the rows above.
            QTest::addRow("%s not yours", f.data())
                << flavour << "GIFT-OTHER"
                << "This gift card is not available to your account";
        }
    }
    void redeemRejections() {
        QFETCH(QString, flavour);
        QFETCH(QString, code);
        QFETCH(QString, toast);
        config::overrideForTest(QStringLiteral("backend_type"), flavour);
        CommerceWorld world({QStringLiteral("--flavour"), flavour});
        world.signIn();
        RedeemState page;
        QSignalSpy closed(&page, &RedeemState::closeRequested);
        page.setCode(code);
        page.submit();
        QTRY_COMPARE_WITH_TIMEOUT(world.toasts.size(), 1, 10000);
        QCOMPARE(world.toasts.first(), toastText(AppToast::Error, toast));
        QVERIFY(!page.submitting());
        // Checked after the toast, when the answer has been handled: a refused code leaves the
        // page open for a correction.
        QCOMPARE(closed.size(), 0);
    }

    void redeemEmptyCodeSendsNothing() {
        CommerceWorld world;
        world.signIn();
        RedeemState page;
        // Blanks alone count as no code. The toast is compared right after submit(), so the check
        // has to happen before any request.
        page.setCode(QStringLiteral("   "));
        page.submit();
        QCOMPARE(world.toasts, QStringList{toastText(AppToast::Error, "redeem.error_empty")});
        QVERIFY(world.requestsTo("user/redeemgiftcard").empty());
    }

    // The invitation page: load, generate and copy a code, withdraw and transfer, with the
    // panel's state checked afterwards.
    void inviteRound() {
        CommerceWorld world({QStringLiteral("--flavour"), QStringLiteral("XBoard")});
        world.signIn();
        setWallet(world, {{"commission_balance", 8800}});

        InvitePageState page;
        QSignalSpy loaded(&page, &InvitePageState::loadFinished);
        page.load();
        QVERIFY(loaded.wait(10000));
        // The signal's first argument tells success from failure; inviteLoadFails expects the same
        // signal with false.
        QCOMPARE(loaded.first().first().toBool(), true);
        QCOMPARE(page.invitedUsers(), QStringLiteral("3"));
        QCOMPARE(page.totalText(), QStringLiteral("¥123.45"));
        QCOMPARE(page.confirmingText(), QStringLiteral("¥6.00"));
        QCOMPARE(page.rateText(), QStringLiteral("20%"));
        QCOMPARE(page.balanceText(), QStringLiteral("¥88.00"));
        QCOMPARE(page.codes(), QStringList{QStringLiteral("OVELIN2024")});
        QCOMPARE(page.records().size(), 3);
        QCOMPARE(page.records().first().toMap()["amount"].toString(), QStringLiteral("+¥12.34"));
        const auto details = world.requestsTo("user/invite/details");
        // The whole query is compared, which fixes the page, the size of 50 and the absence of
        // further parameters.
        QCOMPARE(QString::fromStdString(details.back()["query"].get<std::string>()),
                 QStringLiteral("current=1&page_size=50"));

        // Generate: the new code is on the panel and on the page.
        world.toasts.clear();
        page.generateCode();
        // Ignored while the first call is running, otherwise the panel would hold three codes
        // instead of two.
        page.generateCode();
        QTRY_VERIFY_WITH_TIMEOUT(!page.generating(), 10000);
        QCOMPARE(world.requestsTo("user/invite/save").size(), std::size_t(1));
        QCOMPARE(world.toasts, QStringList{toastText(AppToast::Success, "invite.invite_code")});
        const Json codes = panelWallet(world)["codes"];
        QCOMPARE(codes.size(), std::size_t(2));
        // Taken from the panel, where the new code follows the preset one, so the page is compared
        // with what was really created.
        const QString fresh = QString::fromStdString(codes[1]["code"].get<std::string>());
        QCOMPARE(page.codes(), (QStringList{QStringLiteral("OVELIN2024"), fresh}));

        // Copy: the bare code, no link.
        world.toasts.clear();
        page.copyCode(fresh);
        QCOMPARE(QGuiApplication::clipboard()->text(), fresh);
        QCOMPARE(world.toasts, QStringList{toastText(AppToast::Success, "invite.link_copied")});

        // Withdraw: refused locally without an account, then sent.
        world.toasts.clear();
        QVERIFY(page.canOpenWithdraw());
        WithdrawSheetState withdraw;
        withdraw.setPage(&page);
        QCOMPARE(withdraw.methods(), (QStringList{"支付宝", "USDT"}));
        QCOMPARE(withdraw.balanceText(), QStringLiteral("¥88.00"));
        // The first try has neither method nor account, the second has a method but only blanks as
        // account. Both are refused on the spot with the same message, hence two equal toasts and
        // no request.
        withdraw.submit();
        withdraw.setMethod(QStringLiteral("USDT"));
        withdraw.setAccount(QStringLiteral("   "));
        withdraw.submit();
        QCOMPARE(world.toasts, (QStringList{toastText(AppToast::Error, "invite.withdraw_amount"),
                                            toastText(AppToast::Error, "invite.withdraw_amount")}));
        QVERIFY(world.requestsTo("user/ticket/withdraw").empty());
        world.toasts.clear();
        withdraw.setAccount(QStringLiteral(" TXYZ "));
        QSignalSpy withdrawClosed(&withdraw, &WithdrawSheetState::closeRequested);
        // The spy has been counting since the first load, so only a number taken before submit()
        // shows that the withdrawal caused another one.
        const qsizetype loadsBefore = loaded.size();
        withdraw.submit();
        QVERIFY(withdrawClosed.wait(10000));
        QCOMPARE(world.toasts,
                 QStringList{toastText(AppToast::Success, "invite.withdraw_success")});
        QCOMPARE(bodiesTo(world, "user/ticket/withdraw"),
                 QStringList{R"({"withdraw_account":"TXYZ","withdraw_method":"USDT"})"});
        // The panel only records the withdrawal and leaves the commission at 8800 fen, which the
        // transfer below depends on.
        QCOMPARE(panelWallet(world)["withdrawals"].size(), std::size_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(loaded.size() > loadsBefore, 10000); // the page reloads

        // Transfer: above the balance is refused locally; 88 yuan goes as 8800 fen.
        world.toasts.clear();
        TransferSheetState transfer;
        transfer.setPage(&page);
        // One yuan above the ¥88.00 the page holds, the nearest whole amount that must be refused.
        transfer.setAmountText(QStringLiteral("89"));
        transfer.submit();
        QCOMPARE(world.toasts, QStringList{toastText(AppToast::Error, "invite.transfer_amount")});
        QVERIFY(world.requestsTo("user/transfer").empty());
        world.toasts.clear();
        const qint64 balanceBefore = panelWallet(world)["balance"].get<qint64>();
        transfer.setAmountText(QStringLiteral("88"));
        QSignalSpy transferClosed(&transfer, &TransferSheetState::closeRequested);
        transfer.submit();
        // Repeated before the first transfer is answered; a second request would appear as another
        // entry in the body list.
        transfer.submit();
        QVERIFY(transferClosed.wait(10000));
        QCOMPARE(bodiesTo(world, "user/transfer"), QStringList{R"({"transfer_amount":8800})"});
        QCOMPARE(world.toasts,
                 QStringList{toastText(AppToast::Success, "invite.transfer_success")});
        // One snapshot for both sides of the transfer: the 8800 fen that leave the commission have
        // to arrive in the balance.
        const Json after = panelWallet(world);
        QCOMPARE(after["commission_balance"].get<qint64>(), 0);
        QCOMPARE(after["balance"].get<qint64>(), balanceBefore + 8800);
        // Polled because the page reloads after the sheet has closed, so its old balance may still
        // be shown at this point.
        QTRY_COMPARE_WITH_TIMEOUT(page.balanceText(), QStringLiteral("¥0.00"), 10000);
    }

    void withdrawUnavailable_data() {
        QTest::addColumn<Json>("patch");
        QTest::addColumn<QString>("toast");
        // Switched off says so, not the bare word of the button.
        QTest::newRow("switched off") << Json{{"withdraw_close", true}} << "invite.withdraw_closed";
        // Withdrawal is enabled here but offers no way to be paid, which must block the sheet just
        // as well.
        QTest::newRow("no methods")
            << Json{{"withdraw_methods", Json::array()}} << "invite.withdraw";
    }
    void withdrawUnavailable() {
        QFETCH(Json, patch);
        QFETCH(QString, toast);
        CommerceWorld world;
        world.signIn();
        setWallet(world, patch);
        InvitePageState page;
        QSignalSpy loaded(&page, &InvitePageState::loadFinished);
        page.load();
        QVERIFY(loaded.wait(10000));
        // canOpenWithdraw() also shows the reason when it answers no, so calling it is what
        // produces the toast. One call gives one toast; a caller that asks repeatedly would repeat
        // the message.
        QVERIFY(!page.canOpenWithdraw());
        QCOMPARE(world.toasts, QStringList{toastText(AppToast::Info, toast)});
    }

    // One failed read fails the whole page, with the panel's message.
    void inviteLoadFails() {
        // The error is tied to a single route, so the page's other reads, among them the one for
        // the codes, still get normal answers.
        CommerceWorld world({QStringLiteral("--error-status"), QStringLiteral("500"),
                             QStringLiteral("--error-message"), QStringLiteral("佣金系统维护中"),
                             QStringLiteral("--error-path"),
                             QStringLiteral("/api/v1/user/comm/config")});
        world.signIn();
        InvitePageState page;
        QSignalSpy loaded(&page, &InvitePageState::loadFinished);
        page.load();
        // loadFinished is emitted for a failed load too, so waiting on it works in both cases.
        QVERIFY(loaded.wait(10000));
        QCOMPARE(loaded.first().first().toBool(), false);
        QCOMPARE(page.error(), QStringLiteral("佣金系统维护中"));
        QVERIFY(!page.loading());
        // Nothing from the reads that succeeded may remain: the page shows either everything or
        // the error.
        QVERIFY(page.codes().isEmpty());
    }

    // Codes the panel lists as "null" or without a code are not shown.
    void inviteCodesSkipNull() {
        CommerceWorld world;
        world.signIn();
        // Four entries, one usable: the word "null" as text, an entry with no code key, a real
        // code and an empty string. KEEP1 stands after two bad entries, so skipping must not end
        // the list early.
        setWallet(world,
                  {{"codes",
                    Json::array(
                        {{{"code", "null"}}, {{"id", 7}}, {{"code", "KEEP1"}}, {{"code", ""}}})}});
        InvitePageState page;
        QSignalSpy loaded(&page, &InvitePageState::loadFinished);
        page.load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(page.codes(), QStringList{QStringLiteral("KEEP1")});
    }
};

// The copy test uses the clipboard, which needs a GUI application object; QTEST_GUILESS_MAIN would
// not provide one. As the class is declared in a .cpp file, its moc output has to be included
// after it.
QTEST_MAIN(TstWalletE2e)
#include "tst_wallet_e2e.moc"
