/*
 * Walks a purchase through four controllers against the fake panel, for each flavour and way of
 * paying. The catalogue hands a plan card to the buy sheet, which checks a coupon, places the
 * order and pays. An order page loaded before the payment has to notice it, and the order list
 * then shows the result. The steps build on each other: the sheet's trade number keys the later
 * lookups, and the order page must be watching before pay() runs.
 */
#include "commerce_fixture.h"

#include "commerce/buy_sheet_state.h"
#include "commerce/order_detail_state.h"
#include "commerce/orders_page_state.h"
#include "commerce/purchase_page_state.h"

#include <QSignalSpy>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

// A purchase from the catalogue to the completed order, against the fake panel, with a
// link opener that pays on the fake payment page the way a browser would.
class TstCommerceE2e : public QObject {
    Q_OBJECT

private slots:
    void buyAndPay_data() {
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<QString>("planName");
        QTest::addColumn<QString>("period");
        QTest::addColumn<QString>("coupon");
        QTest::addColumn<qint64>("method");
        QTest::addColumn<qint64>("fee");
        QTest::addColumn<bool>("inBrowser");
        for (const QString flavour : {"v2board", "xboard"}) {
            // 40.00 − 15 % − the 12.50 balance = 21.50; 1 % fee 0.215 → 0.22.
            QTest::addRow("%s, payment page", qPrintable(flavour))
                << flavour << "Pro 月付"
                << "quarter_price"
                << "PCT15" << qint64(1) << qint64(22) << true;
            // 8.00 − 20 % (monthly only) is covered by the balance: checkout answers true.
            QTest::addRow("%s, balance", qPrintable(flavour))
                << flavour << "Lite 轻量"
                << "month_price"
                << "MONTHLY20" << qint64(3) << qint64(0) << false;
        }
    }
    void buyAndPay() {
        QFETCH(QString, flavour);
        QFETCH(QString, planName);
        QFETCH(QString, period);
        QFETCH(QString, coupon);
        QFETCH(qint64, method);
        QFETCH(qint64, fee);
        QFETCH(bool, inBrowser);
        CommerceWorld world({QStringLiteral("--flavour"), flavour}, true);
        world.signIn();
        // The account has to hold an unpaid order already, so that placing the new one has
        // something to cancel.
        const QString olderUnpaid =
            QString::fromStdString(world.orders().back()["order"]["trade_no"].get<std::string>());
        QCOMPARE(world.orderOnPanel(olderUnpaid)["status"], 0);

        // The catalogue: the card hands its plan to the sheet as the view does.
        PurchasePageState catalogue;
        QSignalSpy fetched(&catalogue, &PurchasePageState::fetchFinished);
        catalogue.fetchPlans();
        QVERIFY(fetched.wait(10000));
        QVariantMap card;
        // Without a match the card stays empty, and the check below stops the test before the
        // sheet is started with it.
        for (const QVariant& p : catalogue.shownPlans())
            if (p.toMap().value("name").toString() == planName)
                card = p.toMap();
        QVERIFY(!card.isEmpty());

        BuySheetState sheet;
        sheet.start(card, card["offerKey"].toString(), card["offerPrice"].toLongLong(), false);
        QCOMPARE(sheet.planName(), planName);
        // Pro starts on its cheapest offer, the monthly one, so this is a real change of period.
        // It comes before the coupon, because moving to a period the coupon does not allow would
        // clear it.
        sheet.selectPeriod(period);
        QCOMPARE(sheet.periodKey(), period);
        sheet.setCouponText(coupon);
        sheet.validateCoupon();
        QVERIFY(QTest::qWaitFor([&] { return !sheet.checkingCoupon(); }, 10000));
        QVERIFY2(sheet.couponApplied(), qPrintable(sheet.couponMessage()));
        QVERIFY(sheet.discountFen() > 0);

        sheet.submitOrder();
        // step() counts from 0, so 1 is the payment step, reached once the order is saved.
        QVERIFY(QTest::qWaitFor([&] { return sheet.step() == 1; }, 10000));
        QCOMPARE(world.orderOnPanel(olderUnpaid)["status"], 2);
        const Json saved = world.orderOnPanel(sheet.tradeNo());
        QVERIFY(saved["discount_amount"].get<qint64>() > 0);

        // The order page is open while the user pays.
        OrderDetailState detail;
        detail.setTradeNo(sheet.tradeNo());
        QSignalSpy loaded(&detail, &OrderDetailState::loadFinished);
        detail.load();
        QVERIFY(loaded.wait(10000));
        QVERIFY(detail.pending());
        QVERIFY(detail.watching());

        sheet.selectMethod(method);
        QCOMPARE(sheet.feeAmount(), fee);
        // The spy exists before pay(), so a close request is counted however soon it comes.
        QSignalSpy closed(&sheet, &BuySheetState::closeRequested);
        sheet.pay();
        QVERIFY(closed.wait(10000));
        // The two paths show success differently: the browser path opens one link and shows no
        // toast, the balance path shows the toast and opens nothing.
        QCOMPARE(world.opened.size(), inBrowser ? 1 : 0);
        QCOMPARE(world.toasts,
                 inBrowser ? QStringList()
                           : QStringList{toastText(AppToast::Success, "purchase.pay_success")});

        // The watch sees the paid order and the page shows it completed.
        QTRY_COMPARE_WITH_TIMEOUT(detail.status(), 3, 10000);
        QVERIFY(!detail.watching());
        QCOMPARE(detail.banner().value("tone").toString(), QStringLiteral("green"));

        OrdersPageState list;
        QSignalSpy listed(&list, &OrdersPageState::loadFinished);
        list.load();
        QVERIFY(listed.wait(10000));
        // The list runs newest first, so the order just placed stands ahead of the one cancelled
        // on the way.
        const QVariantMap newest = list.orders().first().toMap();
        QCOMPARE(newest["tradeNo"].toString(), sheet.tradeNo());
        QCOMPARE(newest["statusLabel"].toString(), QStringLiteral("orders.status_paid"));
    }
};

QTEST_MAIN(TstCommerceE2e)
#include "tst_commerce_e2e.moc"
