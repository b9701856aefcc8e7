/*
 * Puts ticket screens into a given state from QML maps. The page and detail types convert the
 * panel-shaped data to JSON, read it with TicketRecord and hand the result to their base classes,
 * while their actions are only recorded. The create type instead stores facts and secrets, which
 * are used when diagnostics are next composed.
 */
#include "tickets_stand_ins.h"

#include "tickets/ticket_view.h"

#include <QJsonDocument>
#include <QQmlEngine>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

// Goes through text because Qt and nlohmann share no value type. QJsonDocument holds only an
// object or array at the top, so a missing or scalar value gives empty text, which parses to a
// discarded value without throwing.
Json toJson(const QVariant& value) {
    const QByteArray text = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
    return Json::parse(text.toStdString(), nullptr, false);
}

} // namespace

void registerTicketStandIns() {
    qmlRegisterType<TicketPageStandIn>("OvelinStandIns", 1, 0, "TicketPageStandIn");
    qmlRegisterType<TicketDetailStandIn>("OvelinStandIns", 1, 0, "TicketDetailStandIn");
    qmlRegisterType<TicketCreateStandIn>("OvelinStandIns", 1, 0, "TicketCreateStandIn");
}

// Each call describes the whole page: missing flags become false and a missing error becomes
// empty.
void TicketPageStandIn::show(const QVariantMap& state) {
    QVariantList items;
    for (const auto& ticket : TicketRecord::listFromJson(toJson(state.value("tickets"))))
        items.append(ticketListItem(ticket));
    setCanCreate(state.value(QStringLiteral("canCreate")).toBool());
    // The class name is needed because this show hides the base one.
    TicketPageState::show(items, state.value(QStringLiteral("loading")).toBool(),
                          state.value(QStringLiteral("error")).toString());
}

void TicketPageStandIn::load() {
    m_calls << QStringLiteral("load");
    emit callsChanged();
}

void TicketDetailStandIn::show(const QVariantMap& state) {
    // If no ticket can be read, showTicket is skipped, yet the busy flags below are still set,
    // with missing ones as false.
    if (const auto ticket = TicketRecord::fromJson(toJson(state.value("ticket"))))
        showTicket(*ticket);
    setBusy(state.value(QStringLiteral("sending")).toBool(),
            state.value(QStringLiteral("closing")).toBool());
}

void TicketDetailStandIn::record(const QString& call) {
    m_calls << call;
    emit callsChanged();
}

void TicketDetailStandIn::load() {
    record(QStringLiteral("load"));
}

void TicketDetailStandIn::send() {
    record(QStringLiteral("send ") + replyText());
}

void TicketDetailStandIn::closeTicket() {
    record(QStringLiteral("close"));
}

// Facts build up over calls, and no signal is emitted here.
void TicketCreateStandIn::show(const QVariantMap& facts) {
    // A key given as null still counts as present and empties the text.
    const auto text = [&](const char* key, QString& into) {
        if (facts.contains(QLatin1String(key)))
            into = facts.value(QLatin1String(key)).toString();
    };
    text("clientVersion", m_facts.clientVersion);
    text("os", m_facts.os);
    text("panelFlavour", m_facts.panelFlavour);
    text("coreState", m_facts.coreState);
    text("lastExitReason", m_facts.lastExitReason);
    text("currentNode", m_facts.currentNode);
    // The current value is the default, so after nodeCount 12 a call without the key keeps 12,
    // while an explicit null gives 0.
    m_facts.nodeCount = facts.value(QStringLiteral("nodeCount"), m_facts.nodeCount).toInt();
    if (facts.contains(QStringLiteral("latencyMs"))) {
        const QVariant ms = facts.value(QStringLiteral("latencyMs"));
        // Null means no latency, which differs both from 0 and from a missing key, which keeps the
        // old value.
        m_facts.latencyMs = ms.isNull() ? std::nullopt : std::optional<qint64>(ms.toLongLong());
    }
    m_facts.systemProxy = facts.value(QStringLiteral("systemProxy"), m_facts.systemProxy).toBool();
    m_facts.enhancedMode =
        facts.value(QStringLiteral("enhancedMode"), m_facts.enhancedMode).toBool();
    if (facts.contains(QStringLiteral("logLines")))
        m_facts.logLines = facts.value(QStringLiteral("logLines")).toStringList();
    if (facts.contains(QStringLiteral("secrets")))
        m_secrets = facts.value(QStringLiteral("secrets")).toStringList();
}

// Composed anew on each call, so it reflects the latest show.
QString TicketCreateStandIn::makeDiagnostics() const {
    return ticket_diagnostics::compose(m_facts, m_secrets);
}

} // namespace ovelin
