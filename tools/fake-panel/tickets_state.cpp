/*
 * Holds the fake panel's support tickets in memory as JSON objects and moves conversations
 * forward. A new ticket is stored with an empty conversation, and its first message then takes the
 * same path as later ones: append, set the reply flag, stamp the time and, for a user message,
 * queue a staff answer. No timer runs here, so a queued answer appears once deliverDueReplies is
 * called at or after its due time. Stored entries may be any JSON value, so lookups and edits
 * check for an object first.
 */
#include "tickets_state.h"

#include <algorithm>

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// Written as `user_id` on staff messages, where a user's message carries the ticket owner's
// account id.
constexpr int kStaffUserId = 1000000;

// The flag each panel's TicketService::reply stores: V2Board writes 0 when staff answer
// and 1 when the user writes, and a new ticket (or withdrawal request) keeps the column
// default 1; XiaoV2Board, and XBoard since its reply-status fix, write 1 for staff and 0
// for the user, default 0.
int replyFlag(Flavour flavour, bool staffAnswered) {
    // The comparison below acts as an exclusive or: a staff answer gives 0 on V2Board (true
    // against true) and 1 on the others (true against false).
    const bool v2board = flavour == Flavour::V2Board;
    return staffAnswered != v2board ? 1 : 0;
}

// `userId` and `isMe` must agree, as nothing here derives one from the other.
Json messageRecord(qint64 id, qint64 ticketId, int userId, bool isMe, const QString& text,
                   qint64 seconds) {
    return {{"id", id},
            {"user_id", userId},
            {"ticket_id", ticketId},
            {"message", text.toStdString()},
            {"created_at", seconds},
            {"updated_at", seconds},
            {"is_me", isMe}};
}

} // namespace

// Text that is no number, such as "12a", also yields 0, which findAny treats as no id.
qint64 ticketIdOf(const Json& value) {
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>()).toLongLong();
    return 0;
}

// `now` is in seconds, unlike the millisecond times of the other methods. Pending answers are
// dropped with the tickets because the ids repeat, and an old answer would otherwise land in a new
// ticket.
void TicketState::seed(Flavour flavour, int accountId, qint64 now) {
    tickets.clear();
    m_due.clear();
    m_nextMessageId = 1;
    struct Line {
        bool fromUser;
        const char* text;
        qint64 ago;
    };
    // Lines run oldest first. Ticket 3 is thus created at now - 10800 and updated at now - 2400,
    // with the user speaking last.
    auto add = [&](qint64 id, const char* subject, int status, std::vector<Line> lines) {
        Json messages = Json::array();
        for (const auto& l : lines)
            messages.push_back(messageRecord(m_nextMessageId++, id,
                                             l.fromUser ? accountId : kStaffUserId, l.fromUser,
                                             QString::fromUtf8(l.text), now - l.ago));
        const bool staffLast = !lines.empty() && !lines.back().fromUser;
        const qint64 updated = lines.empty() ? now : now - lines.back().ago;
        tickets.push_back({accountId,
                           {{"id", id},
                            {"user_id", accountId},
                            {"subject", subject},
                            {"level", 0},
                            {"status", status},
                            {"reply_status", replyFlag(flavour, staffLast)},
                            {"created_at", now - lines.front().ago},
                            {"updated_at", updated},
                            {"message", messages}}});
    };
    add(1, "账号流量统计异常", 1,
        {{true, "这个月没怎么用，流量却显示用掉了 80%。", 9 * 86400},
         {false, "您好，已为您核对并重置了统计，请刷新查看。", 8 * 86400},
         {true, "已经正常了，谢谢！", 8 * 86400 - 3600}});
    add(2, "申请开具发票", 0,
        {{true, "上个月的年付订单能开发票吗？抬头是个人。", 2 * 86400},
         {false, "可以的，请提供接收发票的邮箱地址。", 2 * 86400 - 5400}});
    add(3, "香港节点无法连接", 0,
        {{true, "香港 01 和 02 从昨晚开始一直超时，其他地区正常。", 3 * 3600},
         {false, "您好，香港机房正在维护，预计今天 18:00 前恢复。", 2 * 3600},
         {true, "好的，恢复后需要重新更新订阅吗？", 40 * 60}});
}

// The pointers lead into `tickets`, so adding a ticket or seeding again can invalidate them.
// Newest means last added; no times are compared.
std::vector<TicketState::StoredTicket*> TicketState::ticketsOf(int accountId) {
    std::vector<StoredTicket*> out;
    for (auto& t : tickets) {
        if (t.accountId == accountId)
            out.push_back(&t);
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// Another account's ticket looks the same as one that does not exist.
TicketState::StoredTicket* TicketState::find(int accountId, qint64 id) {
    StoredTicket* t = findAny(id);
    return t && t->accountId == accountId ? t : nullptr;
}

TicketState::StoredTicket* TicketState::findAny(qint64 id) {
    if (id == 0)
        return nullptr;
    for (auto& t : tickets) {
        if (t.ticket.is_object() && ticketIdOf(t.ticket.value("id", Json())) == id)
            return &t;
    }
    return nullptr;
}

qint64 TicketState::create(Flavour flavour, int accountId, const QString& subject,
                           const QString& message, qint64 nowMs) {
    // One above the highest id in use: 4 after seeding, 1 when there are no tickets.
    qint64 id = 1;
    for (const auto& t : tickets) {
        if (t.ticket.is_object())
            id = std::max(id, ticketIdOf(t.ticket.value("id", Json())) + 1);
    }
    const qint64 now = nowMs / 1000;
    tickets.push_back({accountId,
                       {{"id", id},
                        {"user_id", accountId},
                        {"subject", subject.toStdString()},
                        {"level", 0},
                        {"status", 0},
                        {"reply_status", replyFlag(flavour, false)},
                        {"created_at", now},
                        {"updated_at", now},
                        {"message", Json::array()}}});
    addMessage(flavour, tickets.back(), message, true, nowMs);
    return id;
}

void TicketState::addMessage(Flavour flavour, StoredTicket& stored, const QString& text,
                             bool fromUser, qint64 nowMs) {
    Json& t = stored.ticket;
    if (!t.is_object())
        return;
    const qint64 id = ticketIdOf(t.value("id", Json()));
    const qint64 now = nowMs / 1000;
    if (!t["message"].is_array())
        t["message"] = Json::array();
    t["message"].push_back(messageRecord(
        m_nextMessageId++, id, fromUser ? stored.accountId : kStaffUserId, fromUser, text, now));
    t["reply_status"] = replyFlag(flavour, !fromUser);
    t["updated_at"] = now;
    // Staff messages queue nothing, so an automatic answer never triggers another.
    if (fromUser && autoReplyMs > 0)
        m_due.push_back({id, nowMs + autoReplyMs});
}

void TicketState::deliverDueReplies(Flavour flavour, qint64 nowMs) {
    std::vector<DueReply> due;
    // Entries leave the queue before they are answered, so each is handled once, even if its
    // ticket is closed or gone by then.
    std::erase_if(m_due, [&](const DueReply& r) {
        if (r.atMs > nowMs)
            return false;
        due.push_back(r);
        return true;
    });
    for (const auto& r : due) {
        StoredTicket* t = findAny(r.ticketId);
        // The answer is stamped with its due time, not the time of this call.
        if (t && t->ticket.value("status", Json()) != 1)
            addMessage(flavour, *t, QStringLiteral("客服已收到您的消息，正在处理中，请稍候。"),
                       false, r.atMs);
    }
}

} // namespace fakepanel
