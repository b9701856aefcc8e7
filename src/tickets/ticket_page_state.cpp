/*
 * Loads the user's tickets and publishes them as ready-made card data. Each load calls show twice:
 * first with the old cards, the loading flag up and the error cleared, then with the new cards or,
 * on failure, the old ones and the error text.
 */
#include "tickets/ticket_page_state.h"

#include "panel/api_client.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "tickets/ticket_calls.h"
#include "tickets/ticket_view.h"

#include <QPointer>

namespace ovelin {

TicketPageState::TicketPageState(QObject* parent)
    : QObject(parent)
    , m_canCreate(config::isTrue(u"allow_create_ticket")) {}

void TicketPageState::setCanCreate(bool canCreate) {
    if (canCreate == m_canCreate)
        return;
    m_canCreate = canCreate;
    emit stateChanged();
}

void TicketPageState::load() {
    _load();
}

void TicketPageState::ticketCreated() {
    AppToast::success(trId("ticket.submit"));
    load();
}

void TicketPageState::show(const QVariantList& tickets, bool loading, const QString& error) {
    // All three fields are set before the single signal, so a listener never sees new cards beside
    // an old error.
    m_tickets = tickets;
    m_loading = loading;
    m_error = error;
    emit stateChanged();
}

QCoro::Task<> TicketPageState::_load() {
    // load drops the task, so this object may be gone when the answer arrives.
    QPointer self(this);
    show(m_tickets, true, {});
    try {
        const QList<TicketRecord> tickets = co_await ticket_calls::fetchList();
        if (!self)
            co_return;
        QVariantList items;
        for (const auto& ticket : tickets)
            items.append(ticketListItem(ticket));
        show(items, false, {});
        emit loadFinished(true);
    } catch (...) {
        if (!self)
            co_return;
        const QString text =
            extractErrorMessage(std::current_exception(), trId("common.load_failed"));
        appLogger.w(QStringLiteral("[Ticket] list failed: ") + text);
        // Passing the held cards back keeps the last good list on screen beside the error.
        show(m_tickets, false, text);
        emit loadFinished(false);
    }
}

} // namespace ovelin
