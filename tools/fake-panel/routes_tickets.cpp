// user/ticket: the support tickets of the signed-in user, their conversation, new
// tickets, replies and closing; test routes to read and replace them and to let staff
// answer.
#include "envelopes.h"
#include "panel_server.h"
#include "routes.h"
#include "signed_in.h"

#include <QDateTime>

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// Milliseconds since the epoch, the unit the ticket store is given for its times. close() divides
// by 1000 before it writes updated_at, which holds seconds.
qint64 nowMs() {
    return QDateTime::currentMSecsSinceEpoch();
}

// A ticket of the list: everything but its conversation.
Json listed(const Json& ticket) {
    // The test route can store any JSON as a ticket. Such a value goes out as it is, because
    // erasing a key from a JSON value that is not an object throws.
    if (!ticket.is_object())
        return ticket;
    // Working on a copy keeps the conversation in the stored ticket, where userSpokeLast() still
    // needs it. Erasing a missing key does nothing.
    Json copy = ticket;
    copy.erase("message");
    return copy;
}

// One route serves two answers: without an id the account's list, with each conversation cut off
// by listed(), and with an id the one whole ticket.
Reply fetch(PanelState& state, const Call& call, Account& account) {
    const Flavour flavour = state.switches.flavour;
    // Must come before any read, so that a staff answer whose time has come already shows in what
    // this call returns.
    state.tickets.deliverDueReplies(flavour, nowMs());
    const QString id = call.param("id");
    // Takes the ticket by value, so turning its times into text changes the answer and not the
    // store. With wrongTypes on, 1700000000 goes out as "1700000000"; times that are missing or
    // already text are left alone.
    const auto served = [&state](Json ticket) {
        if (state.switches.wrongTypes && ticket.is_object()) {
            for (const char* key : {"updated_at", "created_at"}) {
                if (ticket.contains(key) && ticket[key].is_number())
                    ticket[key] = ticket[key].dump();
            }
        }
        return ticket;
    };
    if (id.isEmpty()) {
        Json list = Json::array();
        for (auto* t : state.tickets.ticketsOf(account.id))
            list.push_back(served(listed(t->ticket)));
        return success(flavour, list);
    }
    // An id that is not a number parses to 0. The lookup also takes the caller's account id, so a
    // ticket of someone else is answered like one that does not exist.
    auto* t = state.tickets.find(account.id, id.toLongLong());
    if (!t)
        return businessError(flavour, QStringLiteral("工单不存在"));
    return success(flavour, served(t->ticket));
}

// The checks run in the order subject, message, level, and only the first failure is reported.
Reply save(PanelState& state, const Call& call, Account& account) {
    const Flavour flavour = state.switches.flavour;
    const QString subject = call.param("subject");
    const QString message = call.param("message");
    // Trimming serves the check alone: a subject of spaces is refused, but an accepted one is
    // stored with its spaces.
    if (subject.trimmed().isEmpty())
        return validationError(QStringLiteral("subject"), QStringLiteral("工单主题不能为空"));
    if (message.trimmed().isEmpty())
        return validationError(QStringLiteral("message"), QStringLiteral("消息不能为空"));
    // The object check comes first because value() throws on other JSON. A missing level becomes
    // null, which differs from 0, so it is refused like the text "0"; only the number 0 passes.
    if (!call.body.is_object() || call.body.value("level", Json()) != 0)
        return validationError(QStringLiteral("level"), QStringLiteral("工单级别格式不正确"));
    state.tickets.create(flavour, account.id, subject, message, nowMs());
    return success(flavour, true);
}

// The user may not speak twice in a row: the panel waits for staff first.
bool userSpokeLast(const Json& ticket) {
    // A ticket without a message list yields null here and so counts as not waiting for staff.
    const Json& messages = ticket.value("message", Json());
    if (!messages.is_array() || messages.empty() || !messages.back().is_object())
        return false;
    // Only the last entry decides, so messages have to stay in the order they were written. A
    // missing is_me compares as null and lets the user reply.
    return messages.back().value("is_me", Json()) == true;
}

// Nothing is written until all four checks pass: text present, ticket found, ticket open, and
// staff having had the last word.
Reply reply(PanelState& state, const Call& call, Account& account) {
    const Flavour flavour = state.switches.flavour;
    const QString message = call.param("message");
    if (message.trimmed().isEmpty())
        return validationError(QStringLiteral("message"), QStringLiteral("消息不能为空"));
    auto* t = state.tickets.find(account.id, call.param("id").toLongLong());
    if (!t)
        return businessError(flavour, QStringLiteral("工单不存在"));
    // 1 is the status close() sets. A ticket without a status counts as open.
    if (t->ticket.value("status", Json()) == 1)
        return businessError(flavour, QStringLiteral("工单已关闭，无法回复"));
    if (userSpokeLast(t->ticket))
        return businessError(flavour, QStringLiteral("请等待技术支持回复"));
    // The true marks the message as the user's own; the staff route below passes false.
    state.tickets.addMessage(flavour, *t, message, true, nowMs());
    return success(flavour, true);
}

// Closing a closed ticket succeeds again and only renews updated_at.
Reply close(PanelState& state, const Call& call, Account& account) {
    const Flavour flavour = state.switches.flavour;
    auto* t = state.tickets.find(account.id, call.param("id").toLongLong());
    if (!t)
        return businessError(flavour, QStringLiteral("工单不存在"));
    t->ticket["status"] = 1;
    t->ticket["updated_at"] = nowMs() / 1000;
    return success(flavour, true);
}

} // namespace

void registerTicketRoutes(PanelServer& server) {
    PanelState& state = server.state();
    server.api("GET", QStringLiteral("user/ticket/fetch"),
               signedIn(state, [&state](Account& account, const Call& call) {
                   return fetch(state, call, account);
               }));
    server.api("POST", QStringLiteral("user/ticket/save"),
               signedIn(state, [&state](Account& account, const Call& call) {
                   return save(state, call, account);
               }));
    server.api("POST", QStringLiteral("user/ticket/reply"),
               signedIn(state, [&state](Account& account, const Call& call) {
                   return reply(state, call, account);
               }));
    server.api("POST", QStringLiteral("user/ticket/close"),
               signedIn(state, [&state](Account& account, const Call& call) {
                   return close(state, call, account);
               }));

    // Tests: read every ticket; replace an account's tickets (any JSON, served as it is)
    // and set the automatic staff answer; let staff answer a ticket now.
    server.plain("GET", QStringLiteral("/__test/tickets"), [&state](const Call&) {
        Json list = Json::array();
        for (const auto& t : state.tickets.tickets)
            list.push_back({{"account_id", t.accountId}, {"ticket", t.ticket}});
        return Reply::plainJson({{"tickets", list}, {"auto_reply_ms", state.tickets.autoReplyMs}});
    });
    // An account's tickets are replaced as a whole, while a key left out of the body leaves its
    // part of the state unchanged.
    server.plain("POST", QStringLiteral("/__test/tickets"), [&state](const Call& call) {
        const Json body = call.rawJson();
        if (!body.is_object())
            return Reply::plainJson(
                {{"message", "expected {email?, tickets?: [...], auto_reply_ms?}"}}, 400);
        if (body.contains("auto_reply_ms")) {
            if (!body["auto_reply_ms"].is_number_integer())
                return Reply::plainJson({{"message", "auto_reply_ms is a number of milliseconds"}},
                                        400);
            state.tickets.autoReplyMs = body["auto_reply_ms"].get<qint64>();
        }
        if (body.contains("tickets")) {
            const QString email = body.value("email", Json()).is_string()
                                      ? QString::fromStdString(body["email"].get<std::string>())
                                      : kDemoEmail;
            Account* account = state.findByEmail(email);
            if (!account || !body["tickets"].is_array())
                return Reply::plainJson({{"message", "expected {email?, tickets: [...]}"}}, 400);
            // Only this account's tickets are removed before the new ones are added, so an empty
            // array clears them and other accounts keep theirs.
            std::erase_if(state.tickets.tickets,
                          [&](const auto& t) { return t.accountId == account->id; });
            for (const auto& t : body["tickets"])
                state.tickets.tickets.push_back({account->id, t});
        }
        return Reply::plainJson({{"ok", true}});
    });
    server.plain("POST", QStringLiteral("/__test/ticket-reply"), [&state](const Call& call) {
        const Json body = call.rawJson();
        // A body that is not an object gives id 0 instead of reaching value(), which would throw.
        const qint64 id = body.is_object() ? ticketIdOf(body.value("id", Json())) : 0;
        auto* t = state.tickets.findAny(id);
        if (!t)
            return Reply::plainJson({{"message", "expected {id, message?} of an existing ticket"}},
                                    400);
        const QString text = body.value("message", Json()).is_string()
                                 ? QString::fromStdString(body["message"].get<std::string>())
                                 : QStringLiteral("您好，问题已经处理，请再试一次。");
        // Adds the answer as staff, so the user may reply again. The ticket's status is not looked
        // at, so a closed ticket can be answered too.
        state.tickets.addMessage(state.switches.flavour, *t, text, false, nowMs());
        return Reply::plainJson({{"ok", true}, {"ticket", t->ticket}});
    });
}

} // namespace fakepanel
