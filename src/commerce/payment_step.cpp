/*
 * Checks an order out with a chosen payment method and works out the fee shown for each method.
 * The coroutine turns a failed checkout call into a toast and an empty result, and hands any other
 * answer to followCheckoutAnswer. The two fee functions are plain calculations over the method
 * list and keep no state.
 */
#include "commerce/payment_step.h"

#include "commerce/order_calls.h"
#include "panel/account_events.h"
#include "panel/api_client.h"
#include "panel/models/money.h"
#include "shell/app_toast.h"
#include "shell/localization.h"

namespace ovelin {

using Json = nlohmann::ordered_json;

QCoro::Task<std::optional<CheckoutStep>> payOrder(QObject* screen, QString tradeNo, qint64 method,
                                                  std::function<void()> accepted) {
    // Becomes null if the screen is destroyed during the await, so it is tested before anything is
    // shown or opened.
    const QPointer<QObject> owner(screen);
    Json data;
    try {
        data = co_await order_calls::checkout(tradeNo, method);
    } catch (...) {
        if (owner)
            AppToast::error(
                extractErrorMessage(std::current_exception(), trId("purchase.pay_failed")));
        co_return std::nullopt;
    }
    if (!owner)
        co_return std::nullopt;
    // Classified here because accepted has to run before followCheckoutAnswer acts. An unusable
    // answer still goes to that function, but skips both accepted and the moneyMoved event.
    const bool usable = CheckoutAnswer::read(data).step != CheckoutStep::Unusable;
    if (accepted && usable)
        accepted();
    const CheckoutStep step = followCheckoutAnswer(data);
    if (usable)
        AccountEvents::moneyMoved(QStringLiteral("payment"));
    co_return step;
}

QVariantList paymentMethodRows(const QList<PaymentData>& methods, qint64 total) {
    QVariantList list;
    for (const auto& method : methods) {
        const qint64 fee = total > 0 ? method.totalFee(total) : 0;
        // A fee of 0 leaves feeText empty, so a row without a fee carries no fee wording.
        list.append(QVariantMap{
            {QStringLiteral("id"), method.id},
            {QStringLiteral("name"), method.name},
            {QStringLiteral("fee"), fee},
            {QStringLiteral("feeText"),
             fee >= 1 ? trId("purchase.fee_amount").arg(formatPriceCny(fee)) : QString()}});
    }
    return list;
}

qint64 paymentFee(const QList<PaymentData>& methods, std::optional<qint64> id, qint64 total) {
    // An order with nothing to pay is opened at checkout without a payment: no fee.
    if (!id || total <= 0)
        return 0;
    for (const auto& method : methods) {
        if (method.id == *id)
            return method.totalFee(total);
    }
    return 0;
}

} // namespace ovelin
