/*
 * Drives one ticket's page with coroutines over the ticket calls. A load fetches the ticket, shows
 * it and, if it is open, starts a repeating watch that polls for new messages. Sending posts the
 * reply and then loads again, while closing posts, stops the watch and asks the page to leave. The
 * object may vanish during a request, so each coroutine checks for that after every await.
 */
#include "tickets/ticket_detail_state.h"

#include "panel/api_client.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "shell/timings.h"
#include "tickets/ticket_calls.h"
#include "tickets/ticket_view.h"

#include <QPointer>

namespace ovelin {

TicketDetailState::TicketDetailState(QObject* parent)
    : QObject(parent) {}

TicketDetailState::~TicketDetailState() = default;

void TicketDetailState::setTicketId(qint64 id) {
    if (id == m_ticketId)
        return;
    m_ticketId = id;
    emit ticketIdChanged();
}

QString TicketDetailState::title() const {
    if (!m_ticket || m_ticket->subject.isEmpty())
        return trId("ticket.title");
    return shownText(m_ticket->subject, kSubjectLimit);
}

void TicketDetailState::setReplyText(const QString& text) {
    if (text == m_replyText)
        return;
    m_replyText = text;
    emit replyTextChanged();
}

// Both flags share one signal, so a caller that changes one passes the current value of the other.
void TicketDetailState::setBusy(bool sending, bool closing) {
    if (sending == m_sending && closing == m_closing)
        return;
    m_sending = sending;
    m_closing = closing;
    emit busyChanged();
}

void TicketDetailState::showTicket(TicketRecord ticket) {
    // The messages are handed over before the record is moved from, and the model is filled before
    // the signals, so the scroll request finds the new rows in place.
    m_messages.setMessages(ticket.messages);
    m_ticket = std::move(ticket);
    m_loading = false;
    emit stateChanged();
    emit scrollToEndRequested();
}

void TicketDetailState::load() {
    _load();
}

QCoro::Task<> TicketDetailState::_load() {
    QPointer self(this);
    // Raised before the request goes out. A poll sent at epoch 1 finds 2 when its answer arrives
    // and drops it, even if this load fails.
    ++m_loadEpoch;
    QString failure;
    try {
        std::optional<TicketRecord> ticket = co_await ticket_calls::fetchTicket(m_ticketId);
        if (!self)
            co_return;
        if (ticket) {
            showTicket(std::move(*ticket));
            startPolling();
            emit loadFinished(true);
            co_return;
        }
        // The call succeeded but held no ticket, which is reported like a failed load.
        failure = trId("common.load_failed");
    } catch (...) {
        if (!self)
            co_return;
        failure = extractErrorMessage(std::current_exception(), trId("common.load_failed"));
    }
    appLogger.w(QStringLiteral("[Ticket] detail of %1 failed: ").arg(m_ticketId) + failure);
    // The flag starts true and is never raised again, so this matters for the first load only. A
    // failed reload leaves the shown ticket and its watch as they were.
    if (m_loading) {
        m_loading = false;
        emit stateChanged();
    }
    AppToast::error(failure);
    emit loadFinished(false);
}

void TicketDetailState::startPolling() {
    const bool was = m_watch != nullptr;
    // Each successful load replaces the timer, so the next poll comes a full interval later, and a
    // ticket found closed is left without one.
    m_watch.reset();
    if (m_ticket && !m_ticket->closed()) {
        // A child, so that tests can count the watches alive.
        m_watch = std::make_unique<QTimer>(this);
        m_watch->setObjectName(QStringLiteral("ticketWatch"));
        m_watch->setInterval(timings().ticketWatch);
        connect(m_watch.get(), &QTimer::timeout, this, [this] {
            // A tick while the last one still waits for its answer is skipped.
            if (!m_polling)
                _poll();
        });
        m_watch->start();
    }
    // Replacing one timer by another is no change to observers; only gaining or losing the watch
    // is.
    if (was != (m_watch != nullptr))
        emit watchingChanged();
}

void TicketDetailState::stopPolling() {
    if (!m_watch)
        return;
    m_watch.reset();
    emit watchingChanged();
}

QCoro::Task<> TicketDetailState::_poll() {
    QPointer self(this);
    const quint64 epoch = m_loadEpoch;
    m_polling = true;
    std::optional<TicketRecord> ticket;
    try {
        ticket = co_await ticket_calls::fetchTicket(m_ticketId);
    } catch (...) {
        // A failed tick waits for the next one.
    }
    if (!self)
        co_return;
    m_polling = false;
    // Dropped if the tick failed, if a load began meanwhile, or if closing stopped the watch.
    if (!ticket || epoch != m_loadEpoch || !m_watch)
        co_return;
    // With 5 messages shown and 5 fetched nothing is touched, so the reader's scroll position
    // stays; a sixth shows the ticket again and scrolls to the end.
    if (ticket->messages.size() == m_messages.count())
        co_return;
    appLogger.i(QStringLiteral("[Ticket] %1 has %2 messages now")
                    .arg(m_ticketId)
                    .arg(ticket->messages.size()));
    showTicket(std::move(*ticket));
}

void TicketDetailState::send() {
    const QString text = m_replyText.trimmed();
    if (text.isEmpty() || m_sending || !m_ticket || m_ticket->closed())
        return;
    _send(text);
}

QCoro::Task<> TicketDetailState::_send(QString text) {
    QPointer self(this);
    setBusy(true, m_closing);
    try {
        co_await ticket_calls::reply(m_ticketId, text);
        if (!self)
            co_return;
        // Cleared only once the reply went through, so a failed send keeps the text for another
        // try.
        setReplyText(QString());
        // _load reports its own failures, so a failed reload is not shown as a failed send. The
        // sending flag stays up until it is done.
        co_await _load();
        if (!self)
            co_return;
    } catch (...) {
        if (!self)
            co_return;
        AppToast::error(extractErrorMessage(std::current_exception(), trId("ticket.send_failed")));
    }
    setBusy(false, m_closing);
}

void TicketDetailState::closeTicket() {
    if (m_closing || !m_ticket || m_ticket->closed())
        return;
    _closeTicket();
}

QCoro::Task<> TicketDetailState::_closeTicket() {
    QPointer self(this);
    setBusy(m_sending, true);
    try {
        co_await ticket_calls::close(m_ticketId);
        if (!self)
            co_return;
        stopPolling();
        appLogger.i(QStringLiteral("[Ticket] %1 closed").arg(m_ticketId));
        AppToast::success(trId("ticket.status_closed"));
        // The closing flag stays set after success. m_ticket still holds the open record, so the
        // flag is what makes closeTicket refuse a second request.
        emit closeRequested();
    } catch (...) {
        if (!self)
            co_return;
        setBusy(m_sending, false);
        AppToast::error(extractErrorMessage(std::current_exception(), trId("ticket.close_failed")));
    }
}

} // namespace ovelin
