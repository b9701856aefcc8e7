#pragma once

#include "panel/models/ticket.h"
#include "tickets/ticket_message_model.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace ovelin {

// One ticket's conversation: the messages, a reply field, closing, and while the ticket
// is open a watch that asks the panel every few seconds and shows the conversation again
// only when the number of messages changed.
class TicketDetailState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 ticketId READ ticketId WRITE setTicketId NOTIFY ticketIdChanged)
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(bool hasTicket READ hasTicket NOTIFY stateChanged)
    Q_PROPERTY(bool closed READ closed NOTIFY stateChanged)
    // The subject, or "ticket.title" while there is none.
    Q_PROPERTY(QString title READ title NOTIFY stateChanged)
    Q_PROPERTY(ovelin::TicketMessageModel* messages READ messages CONSTANT)
    Q_PROPERTY(QString replyText READ replyText WRITE setReplyText NOTIFY replyTextChanged)
    Q_PROPERTY(bool sending READ sending NOTIFY busyChanged)
    Q_PROPERTY(bool closing READ closing NOTIFY busyChanged)
    Q_PROPERTY(bool watching READ watching NOTIFY watchingChanged)
public:
    explicit TicketDetailState(QObject* parent = nullptr);
    ~TicketDetailState() override;

    qint64 ticketId() const { return m_ticketId; }
    void setTicketId(qint64 id);
    bool loading() const { return m_loading; }
    bool hasTicket() const { return m_ticket.has_value(); }
    bool closed() const { return m_ticket && m_ticket->closed(); }
    QString title() const;
    TicketMessageModel* messages() { return &m_messages; }
    QString replyText() const { return m_replyText; }
    void setReplyText(const QString& text);
    bool sending() const { return m_sending; }
    bool closing() const { return m_closing; }
    bool watching() const { return m_watch != nullptr; }

    Q_INVOKABLE virtual void load();
    // Sends the trimmed reply text; blank text or a send under way does nothing.
    Q_INVOKABLE virtual void send();
    Q_INVOKABLE virtual void closeTicket();

signals:
    void ticketIdChanged();
    void stateChanged();
    void replyTextChanged();
    void busyChanged();
    void watchingChanged();
    void loadFinished(bool ok);
    // The list should show its newest message.
    void scrollToEndRequested();
    // The ticket was closed: the page leaves.
    void closeRequested();

protected:
    void showTicket(TicketRecord ticket);
    void setBusy(bool sending, bool closing);

private:
    QCoro::Task<> _load();
    QCoro::Task<> _send(QString text);
    QCoro::Task<> _closeTicket();
    QCoro::Task<> _poll();
    void startPolling();
    void stopPolling();

    qint64 m_ticketId = 0;
    bool m_loading = true;
    std::optional<TicketRecord> m_ticket;
    TicketMessageModel m_messages;
    QString m_replyText;
    bool m_sending = false;
    bool m_closing = false;
    std::unique_ptr<QTimer> m_watch;
    // Each load counts up; a watch answer asked for before the latest load began is stale
    // and dropped, so that it cannot put back an older conversation.
    quint64 m_loadEpoch = 0;
    bool m_polling = false;
};

} // namespace ovelin
