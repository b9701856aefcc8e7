#pragma once

#include "panel/models/order.h"
#include "panel/models/payment.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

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

// A new order as the panel made it, with the methods it may be paid with.
struct CreatedOrder {
    QString tradeNo;
    OrderDetail detail;
    QList<PaymentData> methods;
};

// POST "user/order/save" with `order`, then the order's detail and the payment methods:
// the step the buy sheet and the deposit sheet share. The answer must carry a trade
// number and the detail must be an object (RecordParseError otherwise).
QCoro::Task<CreatedOrder> saveOrder(nlohmann::ordered_json order);

// POST "user/order/checkout"; the answer's `data` (null when there is none).
QCoro::Task<nlohmann::ordered_json> checkout(QString tradeNo, qint64 method);

} // namespace ovelin::order_calls
