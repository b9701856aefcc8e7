/*
 * Wraps the panel's order endpoints as coroutines that hand back unpacked data instead of whole
 * answers. saveOrder() chains its calls: the trade number from the save selects the detail to
 * read, and paymentMethods() completes the result. checkout() later takes such a trade number with
 * a method id. cancelPendingOrders() swallows its failures, while the others let exceptions reach
 * the awaiting caller.
 */
#include "commerce/order_calls.h"

#include "panel/api_client.h"
#include "panel/models/json_value_readers.h"
#include "panel/models/record_parse_error.h"
#include "shell/app_logger.h"
#include "shell/error_text.h"

#include <QUrlQuery>

namespace ovelin::order_calls {

using Json = nlohmann::ordered_json;

QCoro::Task<> cancelPendingOrders() {
    try {
        const Json body = co_await apiClient().get(QStringLiteral("user/order/fetch"));
        const Json data = extractData(body).value_or(Json());
        if (!data.is_array())
            co_return;
        for (const auto& order : data) {
            if (!order.is_object())
                continue;
            const Json& status = json_read::field(order, "status");
            // The type is tested first, so only a numeric 0 counts as unpaid; an order whose
            // status is null or the string "0" is skipped.
            if (!status.is_number() || status != 0)
                continue;
            const QString tradeNo = json_read::textForm(json_read::field(order, "trade_no"));
            if (tradeNo.isEmpty())
                continue;
            const Json request{{"trade_no", tradeNo.toStdString()}};
            const Json cancelled =
                co_await apiClient().post(QStringLiteral("user/order/cancel"), request);
            Q_UNUSED(cancelled);
            appLogger.i(QStringLiteral("[Order] cancelled unpaid order ") + tradeNo);
        }
    } catch (...) {
        appLogger.w(QStringLiteral("[Order] clean-up of unpaid orders stopped: ") +
                    describeError(std::current_exception()));
    }
}

QCoro::Task<QList<PaymentData>> paymentMethods() {
    const Json body = co_await apiClient().get(QStringLiteral("user/order/getPaymentMethod"));
    const Json data = extractData(body).value_or(Json());
    appLogger.i(QStringLiteral("Fetched payment methods: ") + QString::fromStdString(data.dump()));
    // Null data gives an empty list, while any other value that is not a list, such as an object,
    // is an error.
    if (data.is_null())
        co_return QList<PaymentData>{};
    if (!data.is_array())
        throw RecordParseError("payment methods are not a list");
    co_return PaymentData::listFromJson(data);
}

// `order` is taken by value so that the coroutine frame owns it across the waits.
QCoro::Task<CreatedOrder> saveOrder(Json order) {
    const Json saved = co_await apiClient().post(QStringLiteral("user/order/save"), order);
    const Json tradeNo = extractData(saved).value_or(Json());
    // The type test has to come first, because get<std::string>() throws the JSON library's own
    // type error on anything but a string. A numeric trade number is refused too.
    if (!tradeNo.is_string() || tradeNo.get<std::string>().empty())
        throw RecordParseError("the saved order has no trade number");
    CreatedOrder created;
    created.tradeNo = QString::fromStdString(tradeNo.get<std::string>());

    QUrlQuery query;
    query.addQueryItem(QStringLiteral("trade_no"), created.tradeNo);
    // The order already exists on the panel here: a failure from this point on reaches the caller
    // without undoing the save.
    const Json detailBody = co_await apiClient().get(QStringLiteral("user/order/detail"), query);
    const Json detail = extractData(detailBody).value_or(Json());
    if (!detail.is_object())
        throw RecordParseError("the order detail is not an object");
    created.detail = OrderDetail::fromJson(detail);
    created.methods = co_await paymentMethods();
    co_return created;
}

// The shape of the returned data is not checked here; reading it is left to the caller.
QCoro::Task<Json> checkout(QString tradeNo, qint64 method) {
    const Json request{{"trade_no", tradeNo.toStdString()}, {"method", method}};
    const Json body = co_await apiClient().post(QStringLiteral("user/order/checkout"), request);
    co_return extractData(body).value_or(Json());
}

} // namespace ovelin::order_calls
