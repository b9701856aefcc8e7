#pragma once

#include "panel/models/ticket.h"

#include <QString>
#include <QVariantMap>

// How tickets and their messages read on screen.
namespace ovelin {

// The status chip of a ticket: a translation key and a colour role ("grey", "green",
// "orange").
struct TicketStatusLook {
    const char* label;
    const char* tone;
    bool operator==(const TicketStatusLook& other) const;
};

// The `reply_status` a panel stores once staff answered last: 0 for V2Board, 1 for
// XiaoV2Board and XBoard (and any other name). `configured` ("0" or "1", the build's
// "ticket_reply_flag") overrides it, for an XBoard older than its reply-status fix. Every
// other value means the user wrote last, a new ticket or a withdrawal request included.
qint64 repliedFlag(const QString& backendType, const QString& configured = {});
// Closed (status 1) wins. Otherwise "replied" exactly when the flag says staff answered
// last, else "open".
TicketStatusLook ticketStatusLook(qint64 status, qint64 replyStatus, const QString& backendType,
                                  const QString& configuredFlag = {});
// The same with `backend_type` and "ticket_reply_flag" of the configuration.
TicketStatusLook ticketStatusLook(qint64 status, qint64 replyStatus);

// A panel text cut to `limit` characters with an ellipsis; a text that size is more than
// anyone reads, and laying out megabytes would stall the window.
QString shownText(const QString& text, qsizetype limit);
constexpr qsizetype kSubjectLimit = 200;
constexpr qsizetype kMessageLimit = 20000;

// "MM-DD HH:MM" in local time; empty when the calendar cannot show the time.
QString messageTimeText(qint64 unixSeconds);

// One card of the list: id, subject, statusLabel, statusTone, updatedText.
QVariantMap ticketListItem(const TicketRecord& ticket);

} // namespace ovelin
