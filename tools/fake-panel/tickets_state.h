#pragma once

#include "panel_switches.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <vector>

namespace fakepanel {

// The support tickets the panel holds. Each is kept as the panel serves it, its
// conversation under "message"; a test may store any JSON value in its place. The reply
// flag follows the flavour's TicketService: V2Board sets `reply_status` to 0 once staff
// answered and to 1 while the user waits; XiaoV2Board and (current) XBoard the other way
// round.
class TicketState {
public:
    struct StoredTicket {
        int accountId = 0;
        nlohmann::ordered_json ticket;
    };

    // The demo account's tickets: one waiting for staff, one answered, one closed.
    void seed(Flavour flavour, int accountId, qint64 now);

    std::vector<StoredTicket> tickets;
    // Staff answer every user message this long after it (0: never by themselves).
    qint64 autoReplyMs = 0;

    // The tickets of an account, newest first.
    std::vector<StoredTicket*> ticketsOf(int accountId);
    StoredTicket* find(int accountId, qint64 id);
    StoredTicket* findAny(qint64 id);

    // A new open ticket with its first message; its id.
    qint64 create(Flavour flavour, int accountId, const QString& subject, const QString& message,
                  qint64 nowMs);
    // A message of the user or of staff.
    void addMessage(Flavour flavour, StoredTicket& stored, const QString& text, bool fromUser,
                    qint64 nowMs);
    // Staff answers whose time has come are added.
    void deliverDueReplies(Flavour flavour, qint64 nowMs);

private:
    struct DueReply {
        qint64 ticketId = 0;
        qint64 atMs = 0;
    };
    std::vector<DueReply> m_due;
    qint64 m_nextMessageId = 1;
};

// `value` as a ticket id: an integer or an integer text; 0 otherwise.
qint64 ticketIdOf(const nlohmann::ordered_json& value);

} // namespace fakepanel
