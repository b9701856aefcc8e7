#pragma once

#include "tickets/ticket_create_state.h"
#include "tickets/ticket_detail_state.h"
#include "tickets/ticket_diagnostics.h"
#include "tickets/ticket_page_state.h"

#include <QStringList>
#include <QVariantMap>

// The ticket screens' controllers as views' tests and screenshot scenes hand them in:
// they show panel answers given to `show`, ask no panel, and record the actions.
namespace ovelin {

// Registers TicketPageStandIn, TicketDetailStandIn and TicketCreateStandIn in the module
// "OvelinStandIns" 1.0.
void registerTicketStandIns();

class TicketPageStandIn : public TicketPageState {
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
public:
    using TicketPageState::TicketPageState;
    // tickets (the "data" list of user/ticket/fetch), loading, error, canCreate.
    Q_INVOKABLE void show(const QVariantMap& state);
    void load() override;
    QStringList calls() const { return m_calls; }
signals:
    void callsChanged();

private:
    QStringList m_calls;
};

class TicketDetailStandIn : public TicketDetailState {
    Q_OBJECT
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
public:
    using TicketDetailState::TicketDetailState;
    // ticket (one ticket object with its "message" list; absent: still loading), sending,
    // closing.
    Q_INVOKABLE void show(const QVariantMap& state);
    void load() override;
    void send() override;
    void closeTicket() override;
    QStringList calls() const { return m_calls; }
signals:
    void callsChanged();

private:
    void record(const QString& call);
    QStringList m_calls;
};

// The create sheet's controller with diagnostics made of the facts handed to `show`
// instead of the process's own; sending still goes to the panel.
class TicketCreateStandIn : public TicketCreateState {
    Q_OBJECT
public:
    using TicketCreateState::TicketCreateState;
    // Any of the DiagnosticsFacts fields by name (latencyMs an int or null, logLines a
    // list); secrets: values to remove as known secrets.
    Q_INVOKABLE void show(const QVariantMap& facts);

protected:
    QString makeDiagnostics() const override;

private:
    DiagnosticsFacts m_facts;
    QStringList m_secrets;
};

} // namespace ovelin
