#pragma once

#include "panel/models/ticket.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QString>

#include <optional>

// The panel's ticket calls. Failures raise the API client's HttpError.
namespace ovelin::ticket_calls {

// GET "user/ticket/fetch": the object elements of a list `data`, else none.
QCoro::Task<QList<TicketRecord>> fetchList();
// GET "user/ticket/fetch?id=<id>": the ticket with its conversation; none when `data` is
// not an object.
QCoro::Task<std::optional<TicketRecord>> fetchTicket(qint64 id);
// POST "user/ticket/save" with level 0.
QCoro::Task<> create(QString subject, QString message);
// POST "user/ticket/reply".
QCoro::Task<> reply(qint64 id, QString message);
// POST "user/ticket/close".
QCoro::Task<> close(qint64 id);

} // namespace ovelin::ticket_calls
