#include "tickets/ticket_view.h"

#include "panel/models/local_time_text.h"
#include "shell/app_config.h"
#include "shell/localization.h"

#include <cstring>

namespace ovelin {

bool TicketStatusLook::operator==(const TicketStatusLook& other) const {
    // Compares characters, since equal literals need not share an address.
    return std::strcmp(label, other.label) == 0 && std::strcmp(tone, other.tone) == 0;
}

qint64 repliedFlag(const QString& backendType, const QString& configured) {
    if (configured == QLatin1String("0") || configured == QLatin1String("1"))
        return configured.toLongLong();
    // V2Board's TicketService writes 0 when staff answer and 1 when the user writes (a new
    // ticket keeps the column default 1). XiaoV2Board writes 1 for staff and 0 for the
    // user, default 0; so does XBoard since its reply-status fix (the migration of
    // 2026-04-21 swapped the stored values; older XBoard wrote them the V2Board way, which
    // "ticket_reply_flag" = "0" selects).
    return backendType == QLatin1String("V2Board") ? 0 : 1;
}

TicketStatusLook ticketStatusLook(qint64 status, qint64 replyStatus, const QString& backendType,
                                  const QString& configuredFlag) {
    static constexpr TicketStatusLook closed{"ticket.status_closed", "grey"};
    static constexpr TicketStatusLook replied{"ticket.status_replied", "green"};
    static constexpr TicketStatusLook open{"ticket.status_open", "orange"};
    if (status == 1)
        return closed;
    return replyStatus == repliedFlag(backendType, configuredFlag) ? replied : open;
}

TicketStatusLook ticketStatusLook(qint64 status, qint64 replyStatus) {
    return ticketStatusLook(status, replyStatus, config::value(u"backend_type", QString()),
                            config::value(u"ticket_reply_flag", QString()));
}

QString shownText(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    // With a limit of 5 and a high surrogate at index 4, the cut drops to 4. The ellipsis comes on
    // top, so a result can be one unit longer than the limit.
    qsizetype cut = limit;
    // Never split a surrogate pair.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("…");
}

QString messageTimeText(qint64 unixSeconds) {
    // Yields "MM-DD HH:MM" without the year, or an empty text when the time cannot be formatted.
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
