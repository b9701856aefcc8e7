/*
 * Builds ticket records from the map given to `show` and hands them to the inherited ticket
 * states, while load, send and close just leave an entry in `calls`. An action never alters what
 * is displayed; the next `show` does.
 */
#include "tickets_stand_ins.h"

#include "tickets/ticket_view.h"

#include <QJsonDocument>
#include <QQmlEngine>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

// Gives a discarded value instead of throwing when the input is missing or not a map or list.
Json toJson(const QVariant& value) {
    const QByteArray text = QJsonDocument::fromVariant(value).toJson(QJsonDocument::Compact);
    return Json::parse(text.toStdString(), nullptr, false);
}

} // namespace

void registerTicketStandIns() {
    qmlRegisterType<TicketPageStandIn>("OvelinStandIns", 1, 0, "TicketPageStandIn");
    qmlRegisterType<TicketDetailStandIn>("OvelinStandIns", 1, 0, "TicketDetailStandIn");
}

void TicketPageStandIn::show(const QVariantMap& state) {
    QVariantList items;
    for (const auto& ticket : TicketRecord::listFromJson(toJson(state.value("tickets"))))
        items.append(ticketListItem(ticket));
    setCanCreate(state.value(QStringLiteral("canCreate")).toBool());
    TicketPageState::show(items, state.value(QStringLiteral("loading")).toBool(),
                          state.value(QStringLiteral("error")).toString());
}

void TicketPageStandIn::load() {
    m_calls << QStringLiteral("load");
    emit callsChanged();
}

void TicketDetailStandIn::show(const QVariantMap& state) {
    // Without a readable ticket the one shown before stays, yet the busy flags below are still
    // set, absent ones to false.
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

// Records the reply as typed at that moment: "Hi" gives "send Hi".
void TicketDetailStandIn::send() {
    record(QStringLiteral("send ") + replyText());
}

void TicketDetailStandIn::closeTicket() {
    record(QStringLiteral("close"));
}

} // namespace ovelin
