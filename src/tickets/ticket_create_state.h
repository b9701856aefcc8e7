#pragma once

#include "tickets/ticket_page_state.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The create sheet: a subject and a message, both required, and, when the user switches it
// on, the client's diagnostics (redacted) appended to the message exactly as previewed.
class TicketCreateState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString subject READ subject WRITE setSubject NOTIFY subjectChanged)
    Q_PROPERTY(QString content READ content WRITE setContent NOTIFY contentChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    // Off until the user turns it on; turning it on takes a fresh preview.
    Q_PROPERTY(bool attachDiagnostics READ attachDiagnostics WRITE setAttachDiagnostics NOTIFY
                   attachDiagnosticsChanged)
    // The text that goes with the ticket while attachDiagnostics is on.
    Q_PROPERTY(QString diagnosticsPreview READ diagnosticsPreview NOTIFY diagnosticsPreviewChanged)
    // The list that reloads once a ticket was saved; it may be gone by then.
    Q_PROPERTY(ovelin::TicketPageState* list READ list WRITE setList NOTIFY listChanged)
public:
    explicit TicketCreateState(QObject* parent = nullptr);

    QString subject() const { return m_subject; }
    void setSubject(const QString& subject);
    QString content() const { return m_content; }
    void setContent(const QString& content);
    bool submitting() const { return m_submitting; }
    bool attachDiagnostics() const { return m_attachDiagnostics; }
    void setAttachDiagnostics(bool on);
    QString diagnosticsPreview() const { return m_diagnosticsPreview; }
    // The message as it is sent: the content, then the previewed diagnostics when attached.
    QString messageToSend(const QString& content) const;
    TicketPageState* list() const { return m_list; }
    void setList(TicketPageState* list);

    // Blank fields are refused here; nothing is sent then.
    Q_INVOKABLE void submit();

signals:
    void subjectChanged();
    void contentChanged();
    void submittingChanged();
    void attachDiagnosticsChanged();
    void diagnosticsPreviewChanged();
    void listChanged();
    // Saved: the sheet closes.
    void created();

protected:
    // The preview shown when the switch is turned on (a stand-in gives fixed facts).
    virtual QString makeDiagnostics() const;

private:
    QCoro::Task<> _submit(QString subject, QString content);

    QString m_subject;
    QString m_content;
    bool m_submitting = false;
    bool m_attachDiagnostics = false;
    QString m_diagnosticsPreview;
    QPointer<TicketPageState> m_list;
};

} // namespace ovelin
