#include "tickets/ticket_view.h"

#include "panel/models/local_time_text.h"
#include "shell/app_config.h"
#include "shell/localization.h"

#include <cstring>

namespace ovelin {

bool TicketStatusLook::operator==(const TicketStatusLook& other) const {
    return std::strcmp(label, other.label) == 0 && std::strcmp(tone, other.tone) == 0;
}

qint64 repliedFlag(const QString& backendType) {
    // XiaoV2Board's TicketService sets 1 when staff answer and 0 when the user writes (a
    // new ticket starts at 0); V2Board's and XBoard's set 0 for staff and 1 for the user,
    // and their new tickets start at 1.
    return backendType == QLatin1String("XiaoV2Board") ? 1 : 0;
}

TicketStatusLook ticketStatusLook(qint64 status, qint64 replyStatus, const QString& backendType) {
    static constexpr TicketStatusLook closed{"ticket.status_closed", "grey"};
    static constexpr TicketStatusLook replied{"ticket.status_replied", "green"};
    static constexpr TicketStatusLook open{"ticket.status_open", "orange"};
    if (status == 1)
        return closed;
    return replyStatus == repliedFlag(backendType) ? replied : open;
}

TicketStatusLook ticketStatusLook(qint64 status, qint64 replyStatus) {
    return ticketStatusLook(status, replyStatus, config::value(u"backend_type", QString()));
}

QString shownText(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    // Never split a surrogate pair.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("…");
}

QString messageTimeText(qint64 unixSeconds) {
    const auto full = formatLocalSeconds(unixSeconds);
    // "YYYY-MM-DD HH:MM" whatever the year's width: the last eleven characters.
    return full ? full->right(11) : QString();
}

QVariantMap ticketListItem(const TicketRecord& ticket) {
    const TicketStatusLook look = ticketStatusLook(ticket.status, ticket.replyStatus);
    return {
        {QStringLiteral("id"), ticket.id},
        {QStringLiteral("subject"), shownText(ticket.subject, kSubjectLimit)},
        {QStringLiteral("statusLabel"), trId(look.label)},
        {QStringLiteral("statusTone"), QLatin1String(look.tone)},
        {QStringLiteral("updatedText"), formatLocalSeconds(ticket.updatedAt).value_or(QString())}};
}

} // namespace ovelin
