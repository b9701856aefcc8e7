/*
 * Drives the three ticket controllers over real HTTP requests to a fake panel, then checks their
 * properties and signals, the recorded toasts and the requests that reached the panel. Each test
 * row gets its own TicketWorld, which is signed in and sets process-wide state such as timings,
 * configuration and the API client; two worlds must therefore not overlap. The controllers work
 * asynchronously, so a test attaches its signal spy before starting an action and then waits on
 * it. To show that something does not happen, a test waits long enough for it to have happened and
 * then looks at the requests or toasts. Many tests destroy a controller early to check that late
 * answers do no harm.
 */
#include "tickets_fixture.h"

#include "shell/app_logger.h"
#include "shell/localization.h"
#include "tickets/ticket_create_state.h"
#include "tickets/ticket_detail_state.h"
#include "tickets/ticket_diagnostics.h"
#include "tickets/ticket_page_state.h"
#include "tickets/ticket_view.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// The seeded tickets: 1 closed, 2 answered by staff, 3 waiting for staff.
constexpr qint64 kClosed = 1;
constexpr qint64 kAnswered = 2;
constexpr qint64 kWaiting = 3;

// Returns the page once its first load has ended, well or badly: loadFinished also comes after a
// failure, so callers check hasTicket() themselves. Null means only that no answer came within ten
// seconds. The spy must exist before load(), or an early signal would be missed. The caller owns
// the page and can destroy it to play the user leaving.
std::unique_ptr<TicketDetailState> openTicket(qint64 id) {
    auto detail = std::make_unique<TicketDetailState>();
    detail->setTicketId(id);
    QSignalSpy loaded(detail.get(), &TicketDetailState::loadFinished);
    detail->load();
    if (!loaded.wait(10000))
        return nullptr;
    return detail;
}

// Counts the timer objects under the page by object name, running or not, so 0 means the watch was
// removed and not just stopped. Renaming the timer in the controller would make this return 0
// everywhere.
int watchesOf(const QObject& detail) {
    return int(detail.findChildren<QTimer*>(QStringLiteral("ticketWatch")).size());
}

} // namespace

// The list, the create sheet and the conversation, each driven through its controller
// against the fake panel.
class TstTicketsScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<TicketWorld> m_world;

private slots:
    // Qt Test runs init and cleanup around each data row, so toasts, recorded requests and panel
    // settings start afresh each time.
    void init() { m_world = std::make_unique<TicketWorld>(); }
    void cleanup() { m_world.reset(); }

    // --- List ------------------------------------------------------------------------

    void listShowsEachFlavoursFlagTheSameWay_data() {
        QTest::addColumn<QString>("flavour");
        for (const char* f : {"V2Board", "XiaoV2Board", "XBoard"})
            QTest::newRow(f) << QString::fromLatin1(f);
    }
    // The panels write the reply flag in opposite directions; read with the flavour's
    // meaning, the same conversations give the same chips.
    void listShowsEachFlavoursFlagTheSameWay() {
        QFETCH(QString, flavour);
        // The old world must go first. A plain assignment would build the new one while the old
        // still lives, and the old destructor would then undo the flavour, API client and timings
        // just set.
        m_world.reset();
        m_world = std::make_unique<TicketWorld>(flavour);
        TicketPageState page;
        QSignalSpy finished(&page, &TicketPageState::loadFinished);
        // A new page counts as loading before load() is called, so a view can show its progress
        // state from the start and not an empty list.
        QVERIFY(page.loading());
        page.load();
        QVERIFY(finished.wait(10000));
        // The signal's first argument tells whether the load succeeded.
        QCOMPARE(finished.first().first().toBool(), true);
        QVERIFY(!page.loading());
        QVERIFY(page.error().isEmpty());
        QStringList seen;
        for (const QVariant& t : page.tickets()) {
            const QVariantMap card = t.toMap();
            seen << QStringLiteral("%1 %2")
                        .arg(card["id"].toLongLong())
                        .arg(card["statusTone"].toString());
            QVERIFY(!card["updatedText"].toString().isEmpty());
        }
        // The cards come newest first. The tone depends on the flavour's flag meaning, so an
        // unswapped V2Board flag would exchange orange and green here.
        QCOMPARE(seen, QStringList({"3 orange", "2 green", "1 grey"}));
    }

    // Plugins send the times as text: the list shows the real time, not 1970-01-01.
    void listTimesSentAsText() {
        m_world->panel.control({{"wrong_types", true}});
        TicketPageState page;
        QSignalSpy finished(&page, &TicketPageState::loadFinished);
        page.load();
        QVERIFY(finished.wait(10000));
        // Without this count an empty list would pass, as the loop below would check nothing.
        QCOMPARE(page.tickets().size(), 3);
        for (const QVariant& t : page.tickets()) {
            const QString shown = t.toMap()["updatedText"].toString();
            QVERIFY2(!shown.isEmpty() && !shown.startsWith(QStringLiteral("1970")),
                     qPrintable(shown));
        }
    }

    void listFailureAndRetry() {
        m_world->panel.control({{"error_status", 500},
                                {"error_message", "维护中"},
                                {"error_path", "/api/v1/user/ticket/fetch"}});
        TicketPageState page;
        QSignalSpy finished(&page, &TicketPageState::loadFinished);
        page.load();
        QVERIFY(finished.wait(10000));
        QCOMPARE(page.error(), QStringLiteral("维护中"));
        QVERIFY(page.tickets().isEmpty());
        // A message that is no text gives the fallback.
        m_world->panel.control({{"error_message", 5}});
        // The panel settings add up: the call above replaces only the message, so status 500 and
        // the path still apply and this load fails too.
        page.load();
        QVERIFY(finished.wait(10000));
        QCOMPARE(page.error(), trId("common.load_failed"));
        // Retry once the panel answers again.
        m_world->panel.control({{"error_status", 0}});
        // The same page object is used again, so this also shows that a successful load clears the
        // earlier error.
        page.load();
        QVERIFY(finished.wait(10000));
        QVERIFY(page.error().isEmpty());
        QCOMPARE(page.tickets().size(), 3);
    }

    void listOfHostileRecords() {
        const std::string huge(2'000'000, 'x');
        // Five entries, of which two are no objects. The subject of the first object is two
        // million characters long, to be cut when the card is built.
        m_world->setTickets(Json::array({
            nullptr,
            "ticket",
            Json{{"id", "9"}, {"subject", huge}, {"status", "closed"}, {"updated_at", "x"}},
            Json{{"id", Json::array()}, {"subject", Json{{"a", 1}}}, {"reply_status", true}},
            Json::object(),
        }));
        TicketPageState page;
        QSignalSpy finished(&page, &TicketPageState::loadFinished);
        page.load();
        QVERIFY(finished.wait(10000));
        QVERIFY(page.error().isEmpty());
        // Served newest (last stored) first; only the objects are cards.
        QCOMPARE(page.tickets().size(), 3);
        // The panel serves the stored list in reverse, so the first object stored is the last
        // card. Its id was sent as the text "9" and is read as a number.
        const QVariantMap nine = page.tickets().at(2).toMap();
        QCOMPARE(nine["id"].toLongLong(), 9);
        QCOMPARE(nine["subject"].toString().size(), kSubjectLimit + 1);
        // "closed" is no status; without a flag XiaoV2Board's ticket waits for staff.
        QCOMPARE(nine["statusTone"].toString(), QStringLiteral("orange"));
        // An object as subject is shown as its compact JSON, and an id that is a list falls back
        // to 0.
        QCOMPARE(page.tickets().at(1).toMap()["subject"].toString(), QStringLiteral(R"({"a":1})"));
        QCOMPARE(page.tickets().at(1).toMap()["id"].toLongLong(), 0);
    }

    // --- Create sheet ----------------------------------------------------------------

    void createRefusesBlankFields_data() {
        QTest::addColumn<QString>("subject");
        QTest::addColumn<QString>("content");
        QTest::newRow("empty subject") << ""
                                       << "text";
        QTest::newRow("spaces-only subject") << "   "
                                             << "text";
        // Newlines and tabs count as blank too, not only spaces.
        QTest::newRow("blank content") << "Subject"
                                       << " \n\t ";
        QTest::newRow("both empty") << ""
                                    << "";
    }
    void createRefusesBlankFields() {
        QFETCH(QString, subject);
        QFETCH(QString, content);
        TicketCreateState sheet;
        QSignalSpy created(&sheet, &TicketCreateState::created);
        sheet.setSubject(subject);
        sheet.setContent(content);
        sheet.submit();
        // The refusal happens inside submit() itself: the busy flag is already down and the toast
        // already recorded, with no waiting.
        QVERIFY(!sheet.submitting());
        QCOMPARE(m_world->toasts,
                 QStringList{toastText(AppToast::Error, trId("auth.fill_all_fields"))});
        // Gives a request sent by mistake time to reach the panel; checked at once, the two tests
        // below would pass even if one were on its way.
        QTest::qWait(100);
        QCOMPARE(created.size(), 0);
        QVERIFY(m_world->requestsTo("user/ticket/save").empty());
    }

    void createSavesOnceAndReloadsTheList() {
        TicketPageState list;
        QSignalSpy listed(&list, &TicketPageState::loadFinished);
        auto sheet = std::make_unique<TicketCreateState>();
        // Tells the sheet which list to reload after a successful save.
        sheet->setList(&list);
        // Connected before the lambda that destroys the sheet. Slots run in the order of
        // connection, so the spy has recorded the signal by the time its sender is gone.
        QSignalSpy created(sheet.get(), &TicketCreateState::created);
        // The view closes the sheet on `created`; the sheet's controller goes with it.
        connect(sheet.get(), &TicketCreateState::created, this, [&sheet] { sheet.reset(); });
        sheet->setSubject(QStringLiteral("  Cannot connect  "));
        sheet->setContent(QStringLiteral("\nNothing loads since this morning.\n"));
        sheet->submit();
        // The busy flag goes up within submit(), which is what makes the second call below a
        // no-op.
        QVERIFY(sheet->submitting());
        sheet->submit(); // a second tap while the first is under way
        QVERIFY(created.wait(10000));
        // wait() only sees signals emitted while it runs, so this relies on the reload ending
        // after created was emitted.
        QVERIFY(listed.wait(10000));

        const Json saves = m_world->requestsTo("user/ticket/save");
        // One save although submit() was called twice.
        QCOMPARE(saves.size(), 1u);
        const Json body = Json::parse(saves[0]["body"].get<std::string>());
        // The surrounding spaces and newlines are trimmed before sending. Json is the ordered
        // variant, which compares members in sequence, so the order of the keys is part of this
        // check. The extra parentheses keep the commas from splitting the macro's arguments.
        QCOMPARE(body, (Json{{"subject", "Cannot connect"},
                             {"level", 0},
                             {"message", "Nothing loads since this morning."}}));
        QVERIFY(m_world->toasts.contains(toastText(AppToast::Success, trId("ticket.submit"))));
        // Three seeded tickets plus the new one, which comes first as the newest.
        QCOMPARE(list.tickets().size(), 4);
        QCOMPARE(list.tickets().first().toMap()["subject"].toString(),
                 QStringLiteral("Cannot connect"));
    }

    // Diagnostics go only when switched on, appended to the message exactly as previewed,
    // with the account token and other secrets from the log removed.
    void createWithDiagnostics() {
        const QString token = cachedAuthToken().value_or(QString());
        QVERIFY(!token.isEmpty());
        // The log lines must be written before the preview is taken, as the preview is composed
        // from what the log holds at that moment.
        appLogger.i(QStringLiteral("[Test] saved token ") + token);
        appLogger.i(QStringLiteral("[Test] signed in as demo@ovelin.test from 198.51.100.23"));

        TicketCreateState sheet;
        // Attaching is off by default, and nothing is composed until it is switched on.
        QVERIFY(!sheet.attachDiagnostics());
        QVERIFY(sheet.diagnosticsPreview().isEmpty());
        sheet.setAttachDiagnostics(true);
        const QString preview = sheet.diagnosticsPreview();
        QVERIFY(preview.startsWith(QStringLiteral("--- diagnostics ---\nclient: ")));
        // The flavour TicketWorld uses when none is given.
        QVERIFY(preview.contains(QStringLiteral("panel: XiaoV2Board")));
        QVERIFY(preview.contains(QStringLiteral("core: stopped")));
        QVERIFY(preview.contains(QStringLiteral("[Test] saved token [secret]")));
        QVERIFY(preview.contains(QStringLiteral("signed in as [email] from [ip]")));
        // The placeholder above shows that one line was redacted; this shows that the token does
        // not appear in any other line either.
        QVERIFY(!preview.contains(token));
        QVERIFY(preview.toUtf8().size() <= ticket_diagnostics::kMaxBytes);

        QSignalSpy created(&sheet, &TicketCreateState::created);
        sheet.setSubject(QStringLiteral("Slow"));
        sheet.setContent(QStringLiteral("Everything is slow."));
        // Logged after the preview was taken: not sent, since the preview is what was read.
        appLogger.i(QStringLiteral("[Test] after the preview"));
        sheet.submit();
        QVERIFY(created.wait(10000));
        const Json saves = m_world->requestsTo("user/ticket/save");
        QCOMPARE(saves.size(), 1u);
        const Json body = Json::parse(saves[0]["body"].get<std::string>());
        // The preview follows the user's text after one blank line, character for character.
        // Composing it again at submit time would bring in the log line written above and fail
        // here.
        QCOMPARE(QString::fromStdString(body["message"].get<std::string>()),
                 QStringLiteral("Everything is slow.\n\n") + preview);

        // Switched off again: the message goes alone.
        TicketCreateState second;
        QSignalSpy secondCreated(&second, &TicketCreateState::created);
        second.setAttachDiagnostics(true);
        second.setAttachDiagnostics(false);
        QVERIFY(second.diagnosticsPreview().isEmpty());
        second.setSubject(QStringLiteral("s"));
        second.setContent(QStringLiteral("only this"));
        second.submit();
        QVERIFY(secondCreated.wait(10000));
        // Both sheets saved to the same panel and requests are listed oldest first, so the last
        // entry belongs to the second sheet.
        const Json last =
            Json::parse(m_world->requestsTo("user/ticket/save").back()["body"].get<std::string>());
        QCOMPARE(last["message"], Json("only this"));
    }

    // The list page left before the answer: the sheet still closes, nothing touches the list.
    void createAfterTheListWent() {
        auto list = std::make_unique<TicketPageState>();
        TicketCreateState sheet;
        sheet.setList(list.get());
        QSignalSpy created(&sheet, &TicketCreateState::created);
        sheet.setSubject(QStringLiteral("s"));
        sheet.setContent(QStringLiteral("c"));
        sheet.submit();
        // No event loop runs between submit() and this line, so the answer cannot have been
        // handled yet. The sheet must notice that its list has gone and not follow a dangling
        // pointer.
        list.reset();
        QVERIFY(created.wait(10000));
        // Leaves time for a stray reload of the destroyed list to show itself.
        QTest::qWait(100);
        // With the list gone, the success toast seen in createSavesOnceAndReloadsTheList is not
        // shown either.
        QVERIFY(m_world->toasts.isEmpty());
    }

    // --- Conversation ----------------------------------------------------------------

    void detailOfOpenAndClosedTickets_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("closed");
        QTest::newRow("answered") << kAnswered << 2 << false;
        QTest::newRow("waiting") << kWaiting << 3 << false;
        QTest::newRow("closed") << kClosed << 3 << true;
    }
    void detailOfOpenAndClosedTickets() {
        QFETCH(qint64, id);
        QFETCH(int, messages);
        QFETCH(bool, closed);
        auto detail = std::make_unique<TicketDetailState>();
        QVERIFY(detail->loading());
        // Until a ticket is loaded, the title is the generic one; the check after the load expects
        // it to have changed.
        QCOMPARE(detail->title(), trId("ticket.title"));
        detail->setTicketId(id);
        QSignalSpy loaded(detail.get(), &TicketDetailState::loadFinished);
        QSignalSpy scrolled(detail.get(), &TicketDetailState::scrollToEndRequested);
        detail->load();
        QVERIFY(loaded.wait(10000));
        QVERIFY(!detail->loading());
        QVERIFY(detail->hasTicket());
        QCOMPARE(detail->messages()->count(), messages);
        QCOMPARE(detail->closed(), closed);
        QCOMPARE(detail->watching(), !closed);
        // A closed ticket gets no timer at all, as no further answer is awaited.
        QCOMPARE(watchesOf(*detail), closed ? 0 : 1);
        // One scroll request for the first load, however many messages it brings.
        QCOMPARE(scrolled.size(), 1);
        QVERIFY(detail->title() != trId("ticket.title"));
        const auto* model = detail->messages();
        // In the seeded tickets the user writes first and staff answer second.
        QVERIFY(model->data(model->index(0), TicketMessageModel::MineRole).toBool());
        QVERIFY(!model->data(model->index(1), TicketMessageModel::MineRole).toBool());
        QVERIFY(!model->data(model->index(0), TicketMessageModel::TimeRole).toString().isEmpty());
        if (closed) {
            // No reply and no close on a closed ticket.
            detail->setReplyText(QStringLiteral("hello"));
            // Both calls must return without effect even though there is text to send: the closed
            // state is checked before any request is made.
            detail->send();
            detail->closeTicket();
            QVERIFY(!detail->sending() && !detail->closing());
            // Three watch periods, 450 ms, in which a wrongly sent request would reach the panel.
            QTest::qWait(3 * TicketWorld::kWatch.count());
            QVERIFY(m_world->requestsTo("user/ticket/reply").empty());
            QVERIFY(m_world->requestsTo("user/ticket/close").empty());
        }
    }

    void detailLoadFailure_data() {
        QTest::addColumn<Json>("control");
        QTest::addColumn<QString>("toast");
        QTest::newRow("panel message")
            << Json{{"error_status", 500}, {"error_message", "工单不存在"}} << "工单不存在";
        QTest::newRow("no text: fallback")
            << Json{{"error_status", 500}, {"error_message", 5}} << trId("common.load_failed");
    }
    void detailLoadFailure() {
        QFETCH(Json, control);
        QFETCH(QString, toast);
        Json c = control;
        // Limits the failure to the fetch route; the sign-in has already been done by init().
        c["error_path"] = "/api/v1/user/ticket/fetch";
        m_world->panel.control(c);
        auto detail = openTicket(kAnswered);
        // The page exists although its load failed, since openTicket gives null only on a timeout.
        QVERIFY(detail);
        QVERIFY(!detail->loading());
        QVERIFY(!detail->hasTicket());
        QCOMPARE(detail->messages()->count(), 0);
        // A failed load starts no watch, so the user sees one toast and not a new one each period.
        QVERIFY(!detail->watching());
        QCOMPARE(m_world->toasts, QStringList{toastText(AppToast::Error, toast)});
    }

    // Conversations a careless panel might send, and a ticket id that is not there.
    void detailOfHostileConversations() {
        const std::string huge(2'000'000, 'x');
        m_world->setTickets(
            Json::array({ticketJson(5, 0, "not a list"),
                         ticketJson(6, 0,
                                    Json::array({nullptr, "text", messageJson(huge, true),
                                                 Json{{"message", Json{{"a", 1}}}, {"is_me", "1"}},
                                                 Json{{"updated_at", "yesterday"}}}))}));
        auto detail = openTicket(5);
        QVERIFY(detail && detail->hasTicket());
        // A message field that is no list leaves the ticket itself usable, with an empty
        // conversation.
        QCOMPARE(detail->messages()->count(), 0);

        auto hostile = openTicket(6);
        QVERIFY(hostile && hostile->hasTicket());
        const auto* model = hostile->messages();
        // Five entries were served; the null and the bare text are dropped and the three objects
        // remain, even the one without a message.
        QCOMPARE(model->count(), 3);
        const QString first = model->data(model->index(0), TicketMessageModel::TextRole).toString();
        // Two million characters are cut to the limit, plus one for the ellipsis.
        QCOMPARE(first.size(), kMessageLimit + 1);
        QVERIFY(model->data(model->index(0), TicketMessageModel::MineRole).toBool());
        QCOMPARE(model->data(model->index(1), TicketMessageModel::TextRole).toString(),
                 QStringLiteral(R"({"a":1})"));
        // The text "1" in is_me does not make the message the user's own.
        QVERIFY(!model->data(model->index(1), TicketMessageModel::MineRole).toBool());
        QCOMPARE(model->data(model->index(2), TicketMessageModel::TextRole).toString(), QString());
        // No ticket has this id. The load still ends, so the page does not wait forever, but it
        // has no ticket and starts no watch.
        auto missing = openTicket(77);
        QVERIFY(missing && !missing->hasTicket() && !missing->watching());
    }

    // Ticks that find the same number of messages change nothing; a staff reply shows
    // within one period, as new rows at the end.
    void watchUpdatesOnlyOnNewMessages() {
        auto detail = openTicket(kAnswered);
        QVERIFY(detail);
        auto* model = detail->messages();
        // The spies are attached after the first load, so what they record comes from the watch
        // alone.
        QSignalSpy state(detail.get(), &TicketDetailState::stateChanged);
        QSignalSpy scrolled(detail.get(), &TicketDetailState::scrollToEndRequested);
        QSignalSpy reset(model, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
        const auto fetchesBefore = m_world->requestsTo("user/ticket/fetch").size();
        QTest::qWait(5 * TicketWorld::kWatch.count());
        // Five periods of 150 ms leave room for about five ticks. Asking for just two proves that
        // the watch is polling without failing on a slow machine.
        QVERIFY(m_world->requestsTo("user/ticket/fetch").size() >= fetchesBefore + 2);
        QCOMPARE(state.size(), 0);
        QCOMPARE(scrolled.size(), 0);
        // Neither signal may come from an unchanged conversation, as either would make the view
        // rebuild or move while the user is reading.
        QCOMPARE(reset.size() + inserted.size(), 0);

        m_world->staffReply(kAnswered, QStringLiteral("Please try again now."));
        QElapsedTimer clock;
        clock.start();
        QTRY_COMPARE_WITH_TIMEOUT(model->count(), 3, 5000);
        // One period plus the round trip; a loaded machine gets a generous margin.
        QVERIFY2(clock.elapsed() < TicketWorld::kWatch.count() + 1000,
                 qPrintable(QString::number(clock.elapsed())));
        // The new message must arrive as an inserted row. A reset would also give the right count,
        // but the view would lose its rows and its place.
        QCOMPARE(reset.size(), 0);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(scrolled.size(), 1);
        QCOMPARE(model->data(model->index(2), TicketMessageModel::TextRole).toString(),
                 QStringLiteral("Please try again now."));
        QVERIFY(!model->data(model->index(2), TicketMessageModel::MineRole).toBool());
        QVERIFY(detail->watching());
    }

    // The watch ends with its page, and reloads never leave a second one running.
    void watchEndsWithThePage() {
        auto detail = openTicket(kAnswered);
        QVERIFY(detail);
        QSignalSpy loaded(detail.get(), &TicketDetailState::loadFinished);
        // Four loads are started without waiting, so their answers overlap and each one could
        // start a watch.
        for (int i = 0; i < 4; ++i)
            detail->load();
        // Each load reports its own end; an overlapping call is neither dropped nor merged with
        // another.
        QTRY_COMPARE_WITH_TIMEOUT(loaded.size(), 4, 10000);
        QCOMPARE(watchesOf(*detail), 1);
        detail.reset();
        QTest::qWait(2 * TicketWorld::kWatch.count()); // a tick under way ends
        // The baseline is taken only after the pause, since a request already sent when the page
        // went may still be recorded during it.
        const auto fetches = m_world->requestsTo("user/ticket/fetch").size();
        QTest::qWait(5 * TicketWorld::kWatch.count());
        QCOMPARE(m_world->requestsTo("user/ticket/fetch").size(), fetches);
        QVERIFY(m_world->toasts.isEmpty());
    }

    void sendTwiceSendsOnce() {
        auto detail = openTicket(kAnswered);
        QVERIFY(detail);
        QSignalSpy busy(detail.get(), &TicketDetailState::busyChanged);
        detail->setReplyText(QStringLiteral("  It works again, thanks!  "));
        detail->send();
        QVERIFY(detail->sending());
        // Ignored because the first reply is still under way; the single recorded request below
        // proves it.
        detail->send();
        QTRY_VERIFY_WITH_TIMEOUT(!detail->sending(), 10000);
        const Json replies = m_world->requestsTo("user/ticket/reply");
        QCOMPARE(replies.size(), 1u);
        // The reply is trimmed like a new ticket's text, and the key order counts here too.
        QCOMPARE(Json::parse(replies[0]["body"].get<std::string>()),
                 (Json{{"id", kAnswered}, {"message", "It works again, thanks!"}}));
        // The input is cleared after success only; failuresToastAndKeepThePage checks that it
        // stays after an error.
        QVERIFY(detail->replyText().isEmpty());
        auto* model = detail->messages();
        QCOMPARE(model->count(), 3);
        QVERIFY(model->data(model->index(2), TicketMessageModel::MineRole).toBool());
        QVERIFY(detail->watching());
        QVERIFY(m_world->toasts.isEmpty());
    }

    void sendNothingBlank() {
        auto detail = openTicket(kAnswered);
        QVERIFY(detail);
        for (const char* blank : {"", "   ", "\n\t"}) {
            detail->setReplyText(QString::fromLatin1(blank));
            detail->send();
            QVERIFY(!detail->sending());
        }
        // Waits before looking, so that a reply sent by mistake would have arrived.
        QTest::qWait(100);
        QVERIFY(m_world->requestsTo("user/ticket/reply").empty());
    }

    // Failures keep the page and what was typed; a text that is no message gives the
    // action's own fallback.
    void failuresToastAndKeepThePage_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<Json>("message");
        QTest::addColumn<QString>("toast");
        QTest::newRow("reply, panel message")
            << "reply" << Json("请等待技术支持回复") << "请等待技术支持回复";
        QTest::newRow("reply, fallback") << "reply" << Json(5) << trId("ticket.send_failed");
        QTest::newRow("close, panel message") << "close" << Json("稍后再试") << "稍后再试";
        QTest::newRow("close, fallback") << "close" << Json(5) << trId("ticket.close_failed");
    }
    void failuresToastAndKeepThePage() {
        QFETCH(QString, action);
        QFETCH(Json, message);
        QFETCH(QString, toast);
        auto detail = openTicket(kAnswered);
        QVERIFY(detail);
        // Set after the page has loaded and for one route only, so the watch goes on fetching
        // undisturbed while the chosen action fails.
        m_world->panel.control({{"error_status", 500},
                                {"error_message", message},
                                {"error_path", ("/api/v1/user/ticket/" + action).toStdString()}});
        QSignalSpy closeRequested(detail.get(), &TicketDetailState::closeRequested);
        // Typed before a close as well: a failed close must not lose the text either.
        detail->setReplyText(QStringLiteral("typed"));
        if (action == QLatin1String("reply"))
            detail->send();
        else
            detail->closeTicket();
        QTRY_VERIFY_WITH_TIMEOUT(!detail->sending() && !detail->closing(), 10000);
        QCOMPARE(m_world->toasts, QStringList{toastText(AppToast::Error, toast)});
        QCOMPARE(detail->replyText(), QStringLiteral("typed"));
        // The view leaves the page on this signal, so after a failure it must not be sent.
        QCOMPARE(closeRequested.size(), 0);
        QVERIFY(detail->watching());
        QCOMPARE(detail->messages()->count(), 2);
    }

    // The panel's own rule: the user waits for staff before speaking again.
    void replyRefusedByThePanel() {
        // In this ticket the user wrote last. No error is set up here; the refusal is the fake
        // panel's normal answer.
        auto detail = openTicket(kWaiting);
        QVERIFY(detail);
        detail->setReplyText(QStringLiteral("Any news?"));
        detail->send();
        QTRY_VERIFY_WITH_TIMEOUT(!detail->sending(), 10000);
        QCOMPARE(m_world->toasts, QStringList{toastText(AppToast::Error, "请等待技术支持回复")});
        // The text stays in the input, so it can be sent once staff have answered.
        QCOMPARE(detail->replyText(), QStringLiteral("Any news?"));
    }

    void closeLeavesThePage() {
        auto detail = openTicket(kWaiting);
        QVERIFY(detail);
        QSignalSpy closeRequested(detail.get(), &TicketDetailState::closeRequested);
        detail->closeTicket();
        QVERIFY(detail->closing());
        // A second tap during the close; only one request may reach the panel.
        detail->closeTicket();
        QVERIFY(closeRequested.wait(10000));
        QCOMPARE(m_world->requestsTo("user/ticket/close").size(), 1u);
        // Status 1 means closed. The check reads the panel's own copy, not the page's view of it.
        QCOMPARE(m_world->ticketOnPanel(kWaiting)["status"], 1);
        QVERIFY(!detail->watching());
        // The page object still exists at this point, so the watch was removed by the close and
        // not by the destructor.
        QCOMPARE(watchesOf(*detail), 0);
        QCOMPARE(m_world->toasts,
                 QStringList{toastText(AppToast::Success, trId("ticket.status_closed"))});
    }

    // The page goes while its request is under way: the answer must touch nothing.
    void leavingMidRequest_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("route");
        QTest::newRow("load") << "load"
                              << "fetch";
        QTest::newRow("reply") << "reply"
                               << "reply";
        // Delays the fetch that follows a successful reply, so the page goes between the two
        // requests of one action.
        QTest::newRow("reply's reload") << "reply"
                                        << "fetch";
        QTest::newRow("close") << "close"
                               << "close";
        // No branch below handles this action: the test just waits for the watch to send its next
        // fetch.
        QTest::newRow("watch tick") << "tick"
                                    << "fetch";
        // The error path must be as quiet as the success path once the page has gone.
        QTest::newRow("failing close") << "close-fail"
                                       << "close";
    }
    void leavingMidRequest() {
        QFETCH(QString, action);
        QFETCH(QString, route);
        auto detail = openTicket(kAnswered);
        QVERIFY(detail);
        const QString path = QStringLiteral("/api/v1/user/ticket/") + route;
        // The delay holds the answer back for 400 ms on this route alone, which leaves time to
        // destroy the page with the request still open.
        m_world->panel.control({{"delay_ms", 400}, {"delay_path", path.toStdString()}});
        if (action == QLatin1String("close-fail"))
            m_world->panel.control({{"error_status", 500}, {"error_path", path.toStdString()}});
        // The count is taken after openTicket, whose own fetch would otherwise pass for the
        // request being waited for.
        const auto before = m_world->requestsTo("user/ticket/" + route).size();
        if (action == QLatin1String("load")) {
            detail->load();
        } else if (action == QLatin1String("reply")) {
            detail->setReplyText(QStringLiteral("hello"));
            detail->send();
        } else if (action.startsWith(QLatin1String("close"))) {
            detail->closeTicket();
        }
        // Wait until the request is at the panel (a tick comes by itself).
        QTRY_VERIFY_WITH_TIMEOUT(m_world->requestsTo("user/ticket/" + route).size() > before,
                                 10000);
        detail.reset();
        // Longer than the 400 ms delay, so the held answer has come back and any handler still
        // attached to the destroyed page would have run.
        QTest::qWait(900);
        // This holds for a close that succeeded on the panel too: its usual success toast is not
        // shown once the page has gone.
        QVERIFY2(m_world->toasts.isEmpty(), qPrintable(m_world->toasts.join('\n')));
    }
};

QTEST_GUILESS_MAIN(TstTicketsScreens)

#include "tst_tickets_screens.moc"
