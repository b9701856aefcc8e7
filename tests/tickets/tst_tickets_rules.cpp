/*
 * Feeds fixed values and JSON to the ticket parsing and display functions and compares the
 * results, without a panel or network. Most tests are table-driven: a _data slot fills the rows
 * and the slot of the same name runs once per row. JSON goes through TicketRecord, and the record
 * then goes through ticketListItem to check what the list would show. The configuration overrides
 * are process-wide state, so a test that sets one must have it withdrawn before the next row runs.
 */
#include "panel/models/ticket.h"
#include "shell/app_config.h"
#include "tickets/ticket_page_state.h"
#include "tickets/ticket_view.h"

#include <QtTest>

using namespace ovelin;
using Json = nlohmann::ordered_json;

// How tickets read: the status chip per panel flavour, hostile records, the texts shown.
class TstTicketsRules : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each row, also when a check has failed and left the test early, so
    // these two overrides cannot reach the next row.
    void cleanup() {
        config::overrideForTest(QStringLiteral("backend_type"), std::nullopt);
        config::overrideForTest(QStringLiteral("allow_create_ticket"), std::nullopt);
    }

    void statusPerFlavour_data() {
        QTest::addColumn<QString>("backend");
        // The type of a streamed value must match its column exactly, hence the LL suffix on the
        // numbers below: a plain 0 is an int and would stop the test.
        QTest::addColumn<qint64>("status");
        QTest::addColumn<qint64>("replyStatus");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tone");
        const QString open = "ticket.status_open", replied = "ticket.status_replied",
                      closed = "ticket.status_closed";
        // The panels' TicketService: V2Board stores 0 when staff answer and 1 when the user
        // writes (new tickets start at 1); XiaoV2Board and XBoard (since its reply-status
        // fix) the other way round.
        QTest::newRow("V2Board staff answered (0)")
            << "V2Board" << 0LL << 0LL << replied << "green";
        // The same flag value 1 reads as "replied" in the fork rows below, so a row is only
        // meaningful together with its flavour.
        QTest::newRow("V2Board user wrote last (1)") << "V2Board" << 0LL << 1LL << open << "orange";
        // Flag 0 alone would mean "replied" on V2Board; the closed status is decided first and
        // wins over it.
        QTest::newRow("V2Board closed, flag 0") << "V2Board" << 1LL << 0LL << closed << "grey";
        for (const char* flavour : {"XiaoV2Board", "XBoard"}) {
            QTest::addRow("%s staff answered (1)", flavour)
                << flavour << 0LL << 1LL << replied << "green";
            QTest::addRow("%s new ticket (0)", flavour)
                << flavour << 0LL << 0LL << open << "orange";
            QTest::addRow("%s closed, flag 1", flavour)
                << flavour << 1LL << 1LL << closed << "grey";
            QTest::addRow("%s flag 2", flavour) << flavour << 0LL << 2LL << open << "orange";
        }
        // Only the exact staff value reads as replied.
        QTest::newRow("V2Board flag 2") << "V2Board" << 0LL << 2LL << open << "orange";
        // The flavour name is compared with case. Were it matched loosely, flag 0 would read as
        // "replied" here.
        QTest::newRow("v2board in lower case reads like the forks")
            << "v2board" << 0LL << 0LL << open << "orange";
        QTest::newRow("unset flavour") << "" << 0LL << 1LL << replied << "green";
        // Status 2 is not closed.
        QTest::newRow("status 2 is open") << "V2Board" << 2LL << 1LL << open << "orange";
    }
    void statusPerFlavour() {
        QFETCH(QString, backend);
        QFETCH(qint64, status);
        QFETCH(qint64, replyStatus);
        QFETCH(QString, label);
        QFETCH(QString, tone);
        // This form takes the flavour as an argument and so does not depend on the backend_type
        // override, which is set only afterwards.
        const TicketStatusLook look = ticketStatusLook(status, replyStatus, backend);
        QCOMPARE(QString::fromLatin1(look.label), label);
        QCOMPARE(QString::fromLatin1(look.tone), tone);
        // The configured flavour gives the same reading.
        config::overrideForTest(QStringLiteral("backend_type"), backend);
        // The short form takes the flavour from the configuration. Comparing whole structs also
        // covers a field added to the look later, provided its comparison includes it.
        QVERIFY(ticketStatusLook(status, replyStatus) == look);
    }

    // An XBoard older than its reply-status fix writes the flag the V2Board way; the
    // build says so with "ticket_reply_flag".
    void configuredReplyFlag() {
        // The fourth argument is the flag value that means staff answered. With "0", flag 0 turns
        // into "replied" and flag 1 into "open", the reverse of XBoard's usual reading.
        QCOMPARE(QString::fromLatin1(ticketStatusLook(0, 0, "XBoard", "0").label),
                 QStringLiteral("ticket.status_replied"));
        QCOMPARE(QString::fromLatin1(ticketStatusLook(0, 1, "XBoard", "0").label),
                 QStringLiteral("ticket.status_open"));
        // "yes" is not a usable flag value, so the flavour's own rule applies again and 1 means
        // staff answered.
        QCOMPARE(QString::fromLatin1(ticketStatusLook(0, 1, "XBoard", "yes").label),
                 QStringLiteral("ticket.status_replied"));
        // The same override, now through the configuration: without ticket_reply_flag, XBoard with
        // flag 0 would read as open.
        config::overrideForTest(QStringLiteral("backend_type"), QStringLiteral("XBoard"));
        config::overrideForTest(QStringLiteral("ticket_reply_flag"), QStringLiteral("0"));
        QCOMPARE(QString::fromLatin1(ticketStatusLook(0, 0).label),
                 QStringLiteral("ticket.status_replied"));
        config::overrideForTest(QStringLiteral("ticket_reply_flag"), std::nullopt);
    }

    void createButtonNeedsExactTrue_data() {
        // The column holds an optional so that the fetched value can be passed to overrideForTest
        // as it is.
        QTest::addColumn<std::optional<QString>>("value");
        QTest::addColumn<bool>("shown");
        QTest::newRow("true") << std::optional<QString>("true") << true;
        QTest::newRow("True") << std::optional<QString>("True") << false;
        QTest::newRow("1") << std::optional<QString>("1") << false;
        QTest::newRow("blank") << std::optional<QString>("") << false;
    }
    void createButtonNeedsExactTrue() {
        QFETCH(std::optional<QString>, value);
        QFETCH(bool, shown);
        config::overrideForTest(QStringLiteral("allow_create_ticket"), value);
        // The page is built after the override is in place, so the result does not depend on when
        // the page reads the setting.
        TicketPageState page;
        QCOMPARE(page.canCreate(), shown);
    }

    // Records as a careless or hostile panel might send them: nothing may throw, and each
    // field falls back on its own.
    void hostileRecords_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("subject");
        QTest::addColumn<qint64>("status");
        QTest::addColumn<qint64>("replyStatus");
        QTest::addColumn<qint64>("updatedAt");
        QTest::newRow("complete") << QByteArray(R"({"id":7,"subject":"Hi","status":1,
            "reply_status":1,"updated_at":1700000000})")
                                  << 7LL << "Hi" << 1LL << 1LL << 1700000000LL;
        QTest::newRow("empty object") << QByteArray("{}") << 0LL << "" << 0LL << 0LL << 0LL;
        // Panels and their plugins send numbers as text, times included.
        QTest::newRow("integer texts") << QByteArray(R"({"id":"12","status":"1",
            "reply_status":"0","updated_at":"1700000000"})")
                                       << 12LL << "" << 1LL << 0LL << 1700000000LL;
        // A boolean never becomes ticket 1 or a closed ticket; a float status is no status.
        QTest::newRow("booleans and floats") << QByteArray(R"({"id":true,"status":1.0,
            "reply_status":true,"updated_at":1700000000.9})")
                                             << 0LL << "" << 0LL << 0LL << 1700000000LL;
        // A list given as subject is kept as its compact JSON text instead of being dropped, while
        // the numeric fields fall back to 0, as does a time that is no number.
        QTest::newRow("objects and lists") << QByteArray(R"({"id":{},"subject":["a",1],
            "status":[1],"reply_status":{"v":1},"updated_at":"soon"})")
                                           << 0LL << R"(["a",1])" << 0LL << 0LL << 0LL;
        QTest::newRow("numeric subject, null fields") << QByteArray(R"({"id":null,"subject":42,
            "status":null,"updated_at":null})") << 0LL << "42"
                                                      << 0LL << 0LL << 0LL;
        // The id is 2^64 - 1, which would wrap to -1 in a signed 64-bit integer, and converting
        // 1e300 to an integer is undefined in C++. Both must stop at the largest qint64 instead.
        QTest::newRow("out of range") << QByteArray(R"({"id":18446744073709551615,
            "updated_at":1e300})") << std::numeric_limits<qint64>::max()
                                      << "" << 0LL << 0LL << std::numeric_limits<qint64>::max();
    }
    void hostileRecords() {
        QFETCH(QByteArray, json);
        QFETCH(qint64, id);
        QFETCH(QString, subject);
        QFETCH(qint64, status);
        QFETCH(qint64, replyStatus);
        QFETCH(qint64, updatedAt);
        // Json::parse throws on malformed text, so the rows hold valid JSON with unexpected
        // contents; broken syntax is not what is tested here.
        const auto t = TicketRecord::fromJson(Json::parse(json.toStdString()));
        QVERIFY(t);
        QCOMPARE(t->id, id);
        QCOMPARE(t->subject, subject);
        QCOMPARE(t->status, status);
        QCOMPARE(t->replyStatus, replyStatus);
        QCOMPARE(t->updatedAt, updatedAt);
        // The card of such a record is drawable.
        const QVariantMap card = ticketListItem(*t);
        QCOMPARE(card.value("id").toLongLong(), id);
        // A label is required even for the record made from {}, which has status 0 and flag 0.
        QVERIFY(!card.value("statusLabel").toString().isEmpty());
    }

    void listKeepsOnlyObjects() {
        // Two of the six entries are objects. The object inside the nested list is not lifted out,
        // so ids 1 and 5 remain, in their order.
        const auto list =
            TicketRecord::listFromJson(Json::parse(R"([{"id":1},null,"2",3,[{"id":4}],{"id":5}])"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(list[0].id, 1);
        QCOMPARE(list[1].id, 5);
        // A lone object is not taken as a list of one, and the text "[]" is not parsed a second
        // time.
        for (const char* notAList : {R"({"id":1})", "null", R"("[]")", "0"})
            QVERIFY(TicketRecord::listFromJson(Json::parse(notAList)).isEmpty());
        QVERIFY(!TicketRecord::fromJson(Json::parse("[]")));
        QVERIFY(!TicketRecord::fromJson(Json::parse(R"("ticket")")));
    }

    void messages_data() {
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isMe");
        QTest::newRow("mine, true")
            << QByteArray(R"([{"message":"a","is_me":true}])") << 1 << "a" << true;
        QTest::newRow("mine, 1") << QByteArray(R"([{"message":"a","is_me":1}])") << 1 << "a"
                                 << true;
        // Stricter than the record's own numbers, where the text "12" is accepted as id 12: for
        // is_me only true or the number 1 marks the user's side.
        QTest::newRow("text \"1\" is the other side")
            << QByteArray(R"([{"message":"a","is_me":"1"}])") << 1 << "a" << false;
        QTest::newRow("2 is the other side")
            << QByteArray(R"([{"message":"a","is_me":2}])") << 1 << "a" << false;
        QTest::newRow("false") << QByteArray(R"([{"message":"a","is_me":false}])") << 1 << "a"
                               << false;
        QTest::newRow("no fields") << QByteArray(R"([{}])") << 1 << "" << false;
        QTest::newRow("number as text")
            << QByteArray(R"([{"message":12.5}])") << 1 << "12.5" << false;
        // Entries are filtered one by one, so three bad ones do not cost the good message that
        // follows them.
        QTest::newRow("non-objects dropped")
            << QByteArray(R"([null,"x",[],{"message":"b"}])") << 1 << "b" << false;
        QTest::newRow("not a list") << QByteArray(R"({"message":"a"})") << 0 << "" << false;
        QTest::newRow("a text") << QByteArray(R"("hello")") << 0 << "" << false;
    }
    void messages() {
        QFETCH(QByteArray, message);
        QFETCH(int, count);
        QFETCH(QString, text);
        QFETCH(bool, isMe);
        Json ticket = {{"id", 1}};
        // Set separately so that a row can put any JSON value in the message field, including ones
        // that are no list.
        ticket["message"] = Json::parse(message.toStdString());
        const auto t = TicketRecord::fromJson(ticket);
        QVERIFY(t);
        QCOMPARE(t->messages.size(), count);
        // last() needs a non-empty list, so the text and side columns of the rows with count 0 are
        // placeholders that are not compared.
        if (count) {
            QCOMPARE(t->messages.last().text, text);
            QCOMPARE(t->messages.last().isMe, isMe);
        }
    }

    void shownTexts() {
        // A megabyte of text is cut, a surrogate pair is never split.
        const QString huge(1 << 20, QLatin1Char('x'));
        // The result is one longer than the limit because the ellipsis is added after the cut and
        // is a single UTF-16 unit.
        const QString cut = shownText(huge, kMessageLimit);
        QCOMPARE(cut.size(), kMessageLimit + 1);
        QVERIFY(cut.endsWith(QStringLiteral("…")));
        // The emoji takes two UTF-16 units, at positions 4 and 5, so a cut after 5 units would
        // keep half of it. The cut moves back to 4 and gives "aaaa…".
        const QString emoji = QString(4, QLatin1Char('a')) + QString::fromUtf8("😀") + "b";
        QCOMPARE(shownText(emoji, 5), QStringLiteral("aaaa…"));
        // Short markup comes back as it went in: no tags are stripped or escaped at this stage.
        QCOMPARE(shownText(QStringLiteral("<b>x</b>"), 100), QStringLiteral("<b>x</b>"));

        // The members are given by position, so reordering the fields of TicketRecord would
        // silently change what these values mean.
        const TicketRecord longSubject{1, QString(5000, QLatin1Char('s')), 0, 0, 0, {}};
        QCOMPARE(ticketListItem(longSubject).value("subject").toString().size(), kSubjectLimit + 1);
    }

    void times() {
        // TZ=UTC for this program.
        QCOMPARE(messageTimeText(1700000000), QStringLiteral("11-14 22:13"));
        // Zero is a valid time here and shows the epoch; it is not treated as "no time".
        QCOMPARE(messageTimeText(0), QStringLiteral("01-01 00:00"));
        // A time too large for a date gives an empty string instead of a wrong date.
        QCOMPARE(messageTimeText(std::numeric_limits<qint64>::max()), QString());
        // The list shows the year, which the message time above leaves out for the same moment.
        const TicketRecord t{1, "s", 0, 0, 1700000000, {}};
        QCOMPARE(ticketListItem(t).value("updatedText").toString(),
                 QStringLiteral("2023-11-14 22:13"));
    }
};

QTEST_GUILESS_MAIN(TstTicketsRules)

#include "tst_tickets_rules.moc"
