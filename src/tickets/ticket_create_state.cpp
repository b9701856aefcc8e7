/*
 * Backs the form that opens a ticket: it holds the two texts, checks them on submit and sends them
 * trimmed from a coroutine. The submitting flag spans the request and blocks a second one. On
 * success the flag drops, created is emitted, and the list is told to reload if it still exists.
 * On failure the texts stay as typed and a toast gives the reason.
 */
#include "tickets/ticket_create_state.h"

#include "panel/api_client.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "tickets/ticket_calls.h"

namespace ovelin {

TicketCreateState::TicketCreateState(QObject* parent)
    : QObject(parent) {}

void TicketCreateState::setSubject(const QString& subject) {
    if (subject == m_subject)
        return;
    m_subject = subject;
    emit subjectChanged();
}

void TicketCreateState::setContent(const QString& content) {
    if (content == m_content)
        return;
    m_content = content;
    emit contentChanged();
}

void TicketCreateState::setList(TicketPageState* list) {
    if (list == m_list)
        return;
    m_list = list;
    emit listChanged();
}

void TicketCreateState::submit() {
    if (m_submitting)
        return;
    const QString subject = m_subject.trimmed();
    const QString content = m_content.trimmed();
    if (subject.isEmpty() || content.isEmpty()) {
        AppToast::error(trId("auth.fill_all_fields"));
        return;
    }
    // The returned task is dropped: the coroutine runs on by itself and has to handle its own
    // failures.
    _submit(subject, content);
}

QCoro::Task<> TicketCreateState::_submit(QString subject, QString content) {
    // This object may be destroyed while the request waits, so self is checked before any member
    // is touched again.
    QPointer self(this);
    m_submitting = true;
    emit submittingChanged();
    try {
        co_await ticket_calls::create(subject, content);
        if (!self)
            co_return;
        appLogger.i(QStringLiteral("[Ticket] created"));
        m_submitting = false;
        emit submittingChanged();
        // Read first: the sheet closing on `created` may take this object with it.
        QPointer<TicketPageState> list = m_list;
        emit created();
        if (list)
            list->ticketCreated();
    } catch (...) {
        if (!self)
            co_return;
        m_submitting = false;
        emit submittingChanged();
        AppToast::error(
            extractErrorMessage(std::current_exception(), trId("common.submit_failed")));
    }
}

} // namespace ovelin
