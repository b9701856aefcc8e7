/*
 * Wraps the panel's ticket endpoints as coroutines that each send one request through the API
 * client. The two reads share one path and differ in the id, and so in whether a list or a single
 * ticket is parsed. The writes drop the answer, so finishing without an exception is their only
 * sign of success.
 */
#include "tickets/ticket_calls.h"

#include "panel/api_client.h"

#include <QUrlQuery>

namespace ovelin::ticket_calls {

using Json = nlohmann::ordered_json;

QCoro::Task<QList<TicketRecord>> fetchList() {
    const Json body = co_await apiClient().get(QStringLiteral("user/ticket/fetch"));
    // When extractData yields nothing, the parser gets a null Json instead.
    co_return TicketRecord::listFromJson(extractData(body).value_or(Json()));
}

QCoro::Task<std::optional<TicketRecord>> fetchTicket(qint64 id) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("id"), QString::number(id));
    const Json body = co_await apiClient().get(QStringLiteral("user/ticket/fetch"), query);
    co_return TicketRecord::fromJson(extractData(body).value_or(Json()));
}

// The strings are taken by value so that the coroutine frame owns them.
QCoro::Task<> create(QString subject, QString message) {
    const Json request{
        {"subject", subject.toStdString()}, {"level", 0}, {"message", message.toStdString()}};
    const Json answer = co_await apiClient().post(QStringLiteral("user/ticket/save"), request);
    Q_UNUSED(answer);
}

QCoro::Task<> reply(qint64 id, QString message) {
    const Json request{{"id", id}, {"message", message.toStdString()}};
    const Json answer = co_await apiClient().post(QStringLiteral("user/ticket/reply"), request);
    Q_UNUSED(answer);
}

QCoro::Task<> close(qint64 id) {
    const Json request{{"id", id}};
    const Json answer = co_await apiClient().post(QStringLiteral("user/ticket/close"), request);
    Q_UNUSED(answer);
}

} // namespace ovelin::ticket_calls
