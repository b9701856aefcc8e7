#pragma once

#include "panel/models/payment.h"

#include <nlohmann/json.hpp>
#include <qcoro/qcorotask.h>

#include <QList>
#include <QString>

// Panel calls about orders that more than one screen makes. Failures raise the API
// client's HttpError (or RecordParseError for a payment method list that cannot be used).
namespace ovelin::order_calls {

// Cancels every order of the user still waiting for payment, in list order, one after the
// other, before a new order is saved. Never fails: the first failure ends the clean-up
// and is only logged; orders after it stay.
QCoro::Task<> cancelPendingOrders();

// The payment methods, with the info line of what the panel sent; absent data is none.
QCoro::Task<QList<PaymentData>> paymentMethods();

// POST "user/order/checkout"; the answer's `data` (null when there is none).
QCoro::Task<nlohmann::ordered_json> checkout(QString tradeNo, qint64 method);

} // namespace ovelin::order_calls
