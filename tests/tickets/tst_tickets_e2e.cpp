#include "tickets_fixture.h"

#include "shell/localization.h"
#include "tickets/ticket_detail_state.h"
#include "tickets/ticket_page_state.h"

#include <QSignalSpy>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

namespace {

QString chipOf(const TicketPageState& page, qint64 id) {
    for (const QVariant& t : page.tickets()) {
        const QVariantMap card = t.toMap();
        if (card["id"].toLongLong() == id)
            return card["statusLabel"].toString();
    }
    return {};
}

} // namespace

// A conversation against the fake panel in every flavour: the list, opening a ticket,
// replying, a staff answer arriving while the page is open, closing it.
class TstTicketsE2e : public QObject {
    Q_OBJECT

private slots:
    void conversation_data() {
        QTest::addColumn<QString>("flavour");
        for (const char* f : {"V2Board", "XiaoV2Board", "XBoard"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    void conversation() {
        QFETCH(QString, flavour);
        TicketWorld world(flavour);
        const qint64 id = 2; // answered by staff

        TicketPageState list;
        QSignalSpy listed(&list, &TicketPageState::loadFinished);
        list.load();
        QVERIFY(listed.wait(10000));
        QCOMPARE(chipOf(list, id), trId("ticket.status_replied"));

        auto detail = std::make_unique<TicketDetailState>();
        detail->setTicketId(id);
        QSignalSpy loaded(detail.get(), &TicketDetailState::loadFinished);
        detail->load();
        QVERIFY(loaded.wait(10000));
        QCOMPARE(detail->messages()->count(), 2);

        // The user's reply: shown at once, and the list now waits for staff.
        detail->setReplyText(QStringLiteral("Which e-mail do you need?"));
        detail->send();
        QTRY_VERIFY_WITH_TIMEOUT(!detail->sending(), 10000);
        QCOMPARE(detail->messages()->count(), 3);
        list.load();
        QVERIFY(listed.wait(10000));
        QCOMPARE(chipOf(list, id), trId("ticket.status_open"));

        // Staff answer while the page is open.
        world.staffReply(id, QStringLiteral("The one of your account is fine."));
        QTRY_COMPARE_WITH_TIMEOUT(detail->messages()->count(), 4,
                                  int(3 * TicketWorld::kWatch.count() + 2000));
        auto* model = detail->messages();
        QCOMPARE(model->data(model->index(3), TicketMessageModel::TextRole).toString(),
                 QStringLiteral("The one of your account is fine."));
        list.load();
        QVERIFY(listed.wait(10000));
        QCOMPARE(chipOf(list, id), trId("ticket.status_replied"));

        // Close: the page leaves, the list shows it closed.
        QSignalSpy closeRequested(detail.get(), &TicketDetailState::closeRequested);
        detail->closeTicket();
        QVERIFY(closeRequested.wait(10000));
        detail.reset();
        list.load();
        QVERIFY(listed.wait(10000));
        QCOMPARE(chipOf(list, id), trId("ticket.status_closed"));
        QCOMPARE(world.ticketOnPanel(id)["status"], 1);
        QCOMPARE(world.toasts,
                 QStringList{toastText(AppToast::Success, trId("ticket.status_closed"))});
    }

    // The panel's timed staff answer (the demo's) reaches an open page by itself.
    void timedStaffAnswer() {
        TicketWorld world(QStringLiteral("XBoard"));
        world.panel.call("POST", QStringLiteral("/__test/tickets"), R"({"auto_reply_ms": 300})");
        TicketDetailState detail;
        detail.setTicketId(2);
        QSignalSpy loaded(&detail, &TicketDetailState::loadFinished);
        detail.load();
        QVERIFY(loaded.wait(10000));
        detail.setReplyText(QStringLiteral("Thanks"));
        detail.send();
        QTRY_COMPARE_WITH_TIMEOUT(detail.messages()->count(), 4, 10000);
        auto* model = detail.messages();
        QVERIFY(model->data(model->index(2), TicketMessageModel::MineRole).toBool());
        QVERIFY(!model->data(model->index(3), TicketMessageModel::MineRole).toBool());
    }
};

QTEST_GUILESS_MAIN(TstTicketsE2e)

#include "tst_tickets_e2e.moc"
