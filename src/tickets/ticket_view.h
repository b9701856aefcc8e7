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

// Closed (status 1) wins. Otherwise the reply flag decides, and the flavours read it in
// opposite directions: V2Board sets it once staff answered, XiaoV2Board and XBoard set it
// while the user waits for an answer.
TicketStatusLook ticketStatusLook(qint64 status, qint64 replyStatus, const QString& backendType);
// The same with `backend_type` of the configuration.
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
