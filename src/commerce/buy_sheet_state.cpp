/*
 * Carries a purchase through two steps: at step 0 the user picks a period and may have a coupon
 * checked, at step 1 an order is open and waits for payment. Up to the order, the price is worked
 * out here from the period's price and the held coupon; from then on the amounts come from the
 * order the panel returned. start() supplies the plan first, submitOrder() fills in the order and
 * its payment methods, and pay() needs both. The coroutines hold a QPointer to the sheet and test
 * it after each wait, because the sheet may be destroyed before the answer arrives.
 */
#include "commerce/buy_sheet_state.h"

#include "commerce/order_calls.h"
#include "commerce/payment_step.h"
#include "panel/api_client.h"
#include "panel/models/money.h"
#include "panel/models/period.h"
#include "panel/models/record_parse_error.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/error_text.h"
#include "shell/localization.h"

#include <QPointer>
#include <QUrlQuery>

#include <algorithm>

namespace ovelin {

using Json = nlohmann::ordered_json;

namespace {

// Whether a coupon may be used for `periodKey`; XBoard lists its own period names.
bool couponFits(const CouponData& coupon, const QString& periodKey) {
    // No list means no restriction, whereas an empty list fits no period.
    if (!coupon.limit_period)
        return true;
    // Only the coupon's names are converted, so `periodKey` must already be in canonical form.
    return std::any_of(coupon.limit_period->begin(), coupon.limit_period->end(),
                       [&](const QString& p) { return canonicalPeriodKey(p) == periodKey; });
}

} // namespace

BuySheetState::BuySheetState(QObject* parent)
    : QObject(parent) {}

void BuySheetState::start(const QVariantMap& plan, const QString& periodKey, qint64 price,
                          bool showResetPrice) {
    start(planFromVariant(plan), periodKey, price, showResetPrice);
}

// Sets the plan and price only; a coupon, an order and the step stay as they are.
void BuySheetState::start(const PlanData& plan, const QString& periodKey, qint64 price,
                          bool showResetPrice) {
    m_plan = plan;
    m_resetOnly = showResetPrice;
    m_periodKey = periodKey;
    m_periodFen = price;
    emit planChanged();
    emit periodChanged();
    // The discount and the final price are derived from the period's price, so they change with it
    // even though no coupon was touched.
    emit couponChanged();
}

QVariantList BuySheetState::periods() const {
    QVariantList list;
    // selectPeriod() searches the same sheetPeriods() result, so a key listed here is one it
    // accepts.
    for (const auto& offer : sheetPeriods(m_plan, m_resetOnly))
        list.append(QVariantMap{{QStringLiteral("key"), offer.key},
                                {QStringLiteral("label"), _periodLabel(offer.key)},
                                {QStringLiteral("price"), offer.price},
                                {QStringLiteral("priceText"), formatPriceCny(offer.price)}});
    return list;
}

void BuySheetState::setCouponText(const QString& text) {
    if (text == m_couponText)
        return;
    m_couponText = text;
    emit couponTextChanged();
    // The discount belongs to the code the panel checked; an edited code has none yet.
    if ((m_coupon || !m_couponMessage.isEmpty()) && text.trimmed() != m_couponCode) {
        m_coupon.reset();
        m_couponCode.clear();
        m_couponMessage.clear();
        emit couponChanged();
    }
}

// Worked out from the current period's price at each call, so a change of period needs no new
// check of the coupon's amount.
qint64 BuySheetState::discountFen() const {
    return m_coupon ? m_coupon->discountAmount(m_periodFen) : 0;
}

qint64 BuySheetState::finalFen() const {
    // A discount above the price gives 0, not a negative sum: 1000 less 1500 is 0. The inner max
    // keeps the upper bound from falling below 0, which std::clamp requires.
    return std::clamp<qint64>(m_periodFen - discountFen(), 0, std::max<qint64>(m_periodFen, 0));
}

QVariantList BuySheetState::deductions() const {
    QVariantList rows;
    if (!m_detail)
        return rows;
    const std::pair<const char*, std::optional<qint64>> amounts[] = {
        {"purchase.balance_deduct", m_detail->balance_amount},
        {"purchase.plan_balance_deduct", m_detail->surplus_amount},
    };
    for (const auto& [label, amount] : amounts) {
        // An absent amount counts as 0, and neither gets a row.
        if (amount.value_or(0) > 0)
            rows.append(QVariantMap{
                {QStringLiteral("label"), trId(label)},
                {QStringLiteral("value"), QStringLiteral("− ") + formatPriceCny(*amount)}});
    }
    // What a plan change's credit leaves over the new price goes to the balance when the
    // order opens: credited, not taken off.
    if (m_detail->refund_amount.value_or(0) > 0)
        rows.append(QVariantMap{{QStringLiteral("label"), trId("purchase.refund_to_balance")},
                                {QStringLiteral("value"),
                                 QStringLiteral("+ ") + formatPriceCny(*m_detail->refund_amount)}});
    return rows;
}

// Stays 0 until an order is open, and also when the order carries no total.
qint64 BuySheetState::total() const {
    return m_detail ? m_detail->total_amount.value_or(0) : 0;
}

QVariantList BuySheetState::paymentMethods() const {
    return paymentMethodRows(m_methods, total());
}

qint64 BuySheetState::feeAmount() const {
    return paymentFee(m_methods, m_methodId, total());
}

// A key that the plan does not offer changes nothing and emits nothing.
void BuySheetState::selectPeriod(const QString& key) {
    for (const auto& offer : sheetPeriods(m_plan, m_resetOnly)) {
        if (offer.key != key)
            continue;
        m_periodKey = offer.key;
        m_periodFen = offer.price;
        emit periodChanged();
        if (m_coupon && !couponFits(*m_coupon, key)) {
            // m_couponCode is left in place, so setCouponText() keeps the notice until the text
            // differs from that code.
            m_coupon.reset();
            m_couponMessage = trId("purchase.coupon_cleared");
        }
        // Needed even when the coupon stays, since its discount now applies to another price.
        emit couponChanged();
        return;
    }
}

// Ends a check, with an empty message on success. The one signal covers the coupon too, so
// m_coupon must be set before the call.
void BuySheetState::setCouponMessage(const QString& message) {
    m_couponMessage = message;
    m_checkingCoupon = false;
    emit couponChanged();
}

void BuySheetState::validateCoupon() {
    if (m_couponText.trimmed().isEmpty())
        return;
    _validateCoupon();
}

QCoro::Task<> BuySheetState::_validateCoupon() {
    QPointer self(this);
    // The code as sent, kept to compare with the field once the answer is in.
    const QString code = m_couponText.trimmed();
    m_checkingCoupon = true;
    m_couponMessage.clear();
    // The old discount goes before the request, so an order submitted meanwhile carries no coupon
    // code.
    m_coupon.reset();
    emit couponChanged();
    try {
        const Json request{{"code", code.toStdString()}, {"plan_id", m_plan.id}};
        const Json body = co_await apiClient().post(QStringLiteral("user/coupon/check"), request);
        if (!self)
            co_return;
        if (m_couponText.trimmed() != code) {
            // The code was edited while the panel answered: the answer is for another code.
            setCouponMessage({});
            co_return;
        }
        // An answer without data becomes a null value, which the object test below turns into the
        // invalid-coupon message.
        const Json data = extractData(body).value_or(Json());
        if (!data.is_object()) {
            setCouponMessage(trId("purchase.coupon_invalid"));
            co_return;
        }
        const CouponData coupon = CouponData::fromJson(data);
        // The period may have changed while the panel answered: check against the current.
        if (!couponFits(coupon, m_periodKey)) {
            setCouponMessage(trId("purchase.coupon_not_applicable"));
            co_return;
        }
        m_coupon = coupon;
        m_couponCode = code;
        setCouponMessage({});
    } catch (...) {
        if (!self)
            co_return;
        setCouponMessage(
            extractErrorMessage(std::current_exception(), trId("purchase.coupon_invalid")));
    }
}

void BuySheetState::submitOrder() {
    // The flag is set before the first wait, so a second click finds it and opens no second order.
    // Once the step is 1, the order exists.
    if (m_submitting || m_step != 0)
        return;
    _submitOrder();
}

QCoro::Task<> BuySheetState::_submitOrder() {
    QPointer self(this);
    m_submitting = true;
    emit busyChanged();

    co_await order_calls::cancelPendingOrders();
    if (!self)
        co_return;
    try {
        Json order{{"plan_id", m_plan.id}, {"period", m_periodKey.toStdString()}};
        // A code that was typed but not accepted by a check is left out of the order.
        if (m_coupon)
            order["coupon_code"] = m_couponCode.toStdString();
        order_calls::CreatedOrder created = co_await order_calls::saveOrder(std::move(order));
        if (!self)
            co_return;
        m_tradeNo = created.tradeNo;
        m_detail = std::move(created.detail);
        m_methods = std::move(created.methods);
        // The first method is preselected; with an empty list there is none, and pay() then does
        // nothing.
        m_methodId = m_methods.isEmpty() ? std::nullopt : std::optional(m_methods.first().id);
        m_submitting = false;
        m_step = 1;
        // Signals start only after the order, method and step are all stored, so a handler that
        // reads several properties sees them agree.
        emit orderChanged();
        emit methodChanged();
        emit busyChanged();
        emit stepChanged();
    } catch (...) {
        if (!self)
            co_return;
        const auto error = std::current_exception();
        // The step is still 0 here, so the order can be submitted again.
        m_submitting = false;
        emit busyChanged();
        AppToast::error(extractErrorMessage(error, trId("purchase.order_failed")));
        appLogger.e(QStringLiteral("order creation failed: ") + describeError(error));
    }
}

void BuySheetState::selectMethod(qint64 id) {
    // An id outside the order's methods is ignored and the previous choice stands.
    for (const auto& method : m_methods) {
        if (method.id == id) {
            m_methodId = id;
            emit methodChanged();
            return;
        }
    }
}

void BuySheetState::pay() {
    // m_checkedOut blocks another checkout of the same order after one has succeeded.
    if (!m_methodId || m_tradeNo.isEmpty() || m_paying || m_checkedOut)
        return;
    _pay();
}

QCoro::Task<> BuySheetState::_pay() {
    QPointer self(this);
    m_paying = true;
    emit busyChanged();
    emit methodChanged();
    // Dereferencing m_methodId relies on the test in pay(), which must remain the way in.
    const std::optional<CheckoutStep> step = co_await payOrder(this, m_tradeNo, *m_methodId);
    if (!self)
        co_return;
    m_paying = false;
    emit busyChanged();
    emit methodChanged();
    // An answer the desktop cannot use leaves the sheet on the order, so that another
    // method can be tried.
    if (step && *step != CheckoutStep::Unusable) {
        // Set before the close request, so that a further click while the sheet is closing is
        // ignored.
        m_checkedOut = true;
        emit methodChanged();
        emit closeRequested();
    }
}

} // namespace ovelin
