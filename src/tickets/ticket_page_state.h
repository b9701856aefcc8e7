#pragma once

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ovelin {

// The ticket list: every ticket of the user with its status chip; the add button when
// the brand lets users open tickets.
class TicketPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    // One card's data per ticket, in panel order (see ticketListItem).
    Q_PROPERTY(QVariantList tickets READ tickets NOTIFY stateChanged)
    // `allow_create_ticket` is exactly "true".
    Q_PROPERTY(bool canCreate READ canCreate NOTIFY stateChanged)
public:
    explicit TicketPageState(QObject* parent = nullptr);

    bool loading() const { return m_loading; }
    QString error() const { return m_error; }
    QVariantList tickets() const { return m_tickets; }
    bool canCreate() const { return m_canCreate; }

    // On opening, on every pull, after returning from a ticket.
    Q_INVOKABLE virtual void load();
    // A new ticket was saved from the create sheet.
    void ticketCreated();

signals:
    void stateChanged();
    void loadFinished(bool ok);

protected:
    void show(const QVariantList& tickets, bool loading, const QString& error);
    void setCanCreate(bool canCreate);

private:
    QCoro::Task<> _load();

    bool m_loading = true;
    QString m_error;
    QVariantList m_tickets;
    bool m_canCreate = false;
};

} // namespace ovelin
