/*
 * Gathers the text of a new ticket, adds the stored diagnostics preview when the switch is on, and
 * posts the result to the panel. submit() checks the trimmed fields and hands copies to the
 * _submit() coroutine, which keeps m_submitting set while the request runs. A saved ticket raises
 * created() and then notifies the list page; a failed one shows a toast and leaves the typed text
 * in place for another try.
 */
#include "tickets/ticket_create_state.h"

#include "panel/api_client.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "tickets/ticket_calls.h"
#include "tickets/ticket_diagnostics.h"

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

void TicketCreateState::setAttachDiagnostics(bool on) {
    if (on == m_attachDiagnostics)
        return;
    m_attachDiagnostics = on;
    // Taken when turned on and kept while shown, so that what was read is what is sent.
    const QString preview = on ? makeDiagnostics() : QString();
    if (preview != m_diagnosticsPreview) {
        m_diagnosticsPreview = preview;
        emit diagnosticsPreviewChanged();
    }
    // Emitted last, so a handler already finds the new preview, or the empty one after switching
    // off.
    emit attachDiagnosticsChanged();
}

QString TicketCreateState::makeDiagnostics() const {
    return ticket_diagnostics::compose(ticket_diagnostics::collect(),
                                       ticket_diagnostics::knownSecrets());
}

QString TicketCreateState::messageToSend(const QString& content) const {
    if (!m_attachDiagnostics || m_diagnosticsPreview.isEmpty())
        return content;
    return content + QStringLiteral("\n\n") + m_diagnosticsPreview;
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
    // Checked before the diagnostics are added, so a blank message is refused even with a preview
    // attached.
    if (subject.isEmpty() || content.isEmpty()) {
        AppToast::error(trId("auth.fill_all_fields"));
        return;
    }
    _submit(subject, messageToSend(content));
}

QCoro::Task<> TicketCreateState::_submit(QString subject, QString content) {
    // The object may be destroyed during the request; after the wait, members are touched only
    // while self is still set.
    QPointer self(this);
    // Set before the first suspension, so it is already true when submit() returns and a second
    // call stops at its guard.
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
