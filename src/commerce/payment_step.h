#pragma once

#include "commerce/checkout_answer.h"
#include "panel/models/payment.h"

#include <QCoro/QCoroTask>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

namespace ovelin {

// The payment step every screen that sells shares (buy sheet, order page, deposit sheet):
// checks the order out with the method and acts on the panel's answer — `true` is a paid
// order, an http(s) page opens in the browser, anything else is an error and opens
// nothing (followCheckoutAnswer).
//
// `accepted` runs once the answer is known to be a paid order or a payment page, before
// that page opens; the deposit sheet closes and reloads the balance there.
//
// Answers the step taken; none when the call failed (the error toast is shown, fallback
// "purchase.pay_failed") or when `owner` went away meanwhile, in which case nothing is
// shown or opened.
QCoro::Task<std::optional<CheckoutStep>> payOrder(QObject* owner, QString tradeNo, qint64 method,
                                                  std::function<void()> accepted = {});

// The method rows of a payment step: {id, name, fee, feeText} per method, the fee for an
// order of `total` fen.
QVariantList paymentMethodRows(const QList<PaymentData>& methods, qint64 total);
// The fee of the method `id` on an order of `total` fen; 0 without that method and when
// there is nothing to pay (the panels open such an order at checkout, fee-free).
qint64 paymentFee(const QList<PaymentData>& methods, std::optional<qint64> id, qint64 total);

} // namespace ovelin
