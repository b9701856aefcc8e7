/*
 * Drives one order from loading through payment or cancellation. A load fetches the detail and the
 * payment methods side by side and stores both; while the order is pending, a timer asks the panel
 * for its status and loads again once that changes. Fee, total and rows are worked out on demand
 * from the stored order, the methods and the chosen method id. The object may be destroyed during
 * a wait, so the coroutines test a QPointer before they touch members again. The trade number must
 * be set before load().
 */
#include "commerce/order_detail_state.h"

#include "commerce/order_calls.h"
#include "commerce/payment_step.h"
#include "panel/account_events.h"
#include "panel/api_client.h"
#include "panel/models/money.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "shell/timings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QUrlQuery>

#include <algorithm>

namespace ovelin {

using Json = nlohmann::ordered_json;

namespace {

// A task's value or its failure, so that two calls can run side by side and be awaited
// one after the other without one's failure abandoning the other.
template <typename T> struct Settled {
    std::optional<T> value;
    std::exception_ptr error;
};

// The await sits inside the try, so a failure is kept in `error` instead of thrown; afterwards
// exactly one of the two fields is set. QCoro tasks start at once, so the call is already under
// way when settle() returns.
template <typename T> QCoro::Task<Settled<T>> settle(QCoro::Task<T> task) {
    Settled<T> result;
    try {
        T value = co_await std::move(task);
        result.value = std::move(value);
    } catch (...) {
        result.error = std::current_exception();
    }
    co_return result;
}

QUrlQuery tradeQuery(const QString& tradeNo) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("trade_no"), tradeNo);
    return query;
}

} // namespace

OrderDetailState::OrderDetailState(QObject* parent)
    : QObject(parent) {}

OrderDetailState::~OrderDetailState() = default;

// Only stores the number. The order shown so far stays until load() runs.
void OrderDetailState::setTradeNo(const QString& tradeNo) {
    if (tradeNo == m_tradeNo)
        return;
    m_tradeNo = tradeNo;
    emit tradeNoChanged();
}

// Without an order status() is 0, so the banner reads as pending until one is loaded.
QVariantMap OrderDetailState::banner() const {
    const OrderStatusLook look = orderBannerStatus(status());
    return {{QStringLiteral("label"), trId(look.label)},
            {QStringLiteral("tone"), QLatin1String(look.tone)},
            {QStringLiteral("icon"), QLatin1String(look.icon)}};
}

QVariantList OrderDetailState::productRows() const {
    return m_order ? orderProductRows(*m_order) : QVariantList();
}

QVariantList OrderDetailState::infoRows() const {
    return m_order ? orderInfoRows(*m_order, fee()) : QVariantList();
}

QVariantList OrderDetailState::paymentMethods() const {
    QVariantList list;
    for (const auto& method : m_methods)
        list.append(
            QVariantMap{{QStringLiteral("id"), method.id}, {QStringLiteral("name"), method.name}});
    return list;
}

qint64 OrderDetailState::fee() const {
    if (!m_order)
        return 0;
    // Once an order is no longer waiting for payment its fee is the one the panel
    // charged, whatever method is selected now.
    if (!pending())
        return std::max<qint64>(0, m_order->handlingAmount.value_or(0));
    // totalFee() is not asked when nothing is left to pay, so an order with total 0 has fee 0
    // whatever method is chosen.
    if (!m_methodId || m_order->totalAmount <= 0)
        return 0;
    for (const auto& method : m_methods) {
        if (method.id == *m_methodId)
            return method.totalFee(m_order->totalAmount);
    }
    return 0;
}

bool OrderDetailState::showMethods() const {
    // pending() must come first: it is false without an order, and the last term dereferences
    // m_order. With a total of 0 the fee is 0 too, so the list stays hidden.
    return pending() && !m_methods.isEmpty() && fee() + m_order->totalAmount > 0;
}

QString OrderDetailState::totalText() const {
    const qint64 total = m_order ? m_order->totalAmount : 0;
    // The fee comes on top of the order's own total: total 1000 and fee 50 are formatted as 1050.
    return trId("purchase.total") + QStringLiteral("：") + formatLedgerCny(fee() + total);
}

void OrderDetailState::load() {
    // The user asks for the panel's state again: paying again is up to them.
    if (m_payPageOpened) {
        m_payPageOpened = false;
        emit busyChanged();
    }
    _load();
}

void OrderDetailState::showOrder(const Json& order, QList<PaymentData> methods) {
    m_methods = std::move(methods);
    // Preselects the first method only when none is chosen yet, so a reload keeps the user's
    // choice.
    if (!m_methods.isEmpty() && !m_methodId)
        m_methodId = m_methods.first().id;
    m_order = OrderRecord::fromJson(order);
    m_loading = false;
    m_error.clear();
    emit stateChanged();
    // The order rows, the total and showMethods notify through methodChanged but also depend on
    // the order, so a new order has to emit both signals.
    emit methodChanged();
}

QCoro::Task<> OrderDetailState::_load() {
    QPointer self(this);
    m_loading = true;
    m_error.clear();
    emit stateChanged();

    // Both calls are started before the first co_await; awaiting this one before creating the
    // other would run them in sequence.
    auto detailCall =
        settle(apiClient().get(QStringLiteral("user/order/detail"), tradeQuery(m_tradeNo)));
    auto methodsCall = settle(order_calls::paymentMethods());
    const Settled<Json> detail = co_await std::move(detailCall);
    if (!self)
        co_return;
    const Settled<QList<PaymentData>> methods = co_await std::move(methodsCall);
    if (!self)
        co_return;

    // If both calls failed, the detail's failure is the one reported.
    std::exception_ptr error = detail.error ? detail.error : methods.error;
    // detail.value is dereferenced only without an error, when settle() has filled it.
    const Json order = error ? Json() : extractData(*detail.value).value_or(Json());
    if (!error && order.is_object()) {
        showOrder(order, *methods.value);
        // Must follow showOrder(), because pending() reads the order stored there.
        startPolling();
        emit loadFinished(true);
        co_return;
    }
    if (!error && methods.value) {
        // The answer carried no order: keep the methods, show the failure.
        m_methods = *methods.value;
    }
    // Dropping the order makes pending() false, so checkout() does nothing until a load succeeds.
    m_order.reset();
    stopPolling();
    m_loading = false;
    m_error =
        error ? extractErrorMessage(error, trId("common.load_failed")) : trId("common.load_failed");
    appLogger.w(QStringLiteral("[Order] detail failed: ") + m_error);
    emit stateChanged();
    emit methodChanged();
    emit loadFinished(false);
}

// Signals only when a watch was running, so repeated calls stay silent.
void OrderDetailState::stopPolling() {
    if (!m_watch)
        return;
    m_watch.reset();
    emit watchingChanged();
}

// Replaces a running timer, so the interval counts from this load. watchingChanged is emitted only
// if the outcome differs: an order pending before and after a reload causes no signal.
void OrderDetailState::startPolling() {
    const bool was = m_watch != nullptr;
    m_watch.reset();
    if (pending()) {
        m_watch = std::make_unique<QTimer>();
        m_watch->setInterval(timings().orderWatch);
        connect(m_watch.get(), &QTimer::timeout, this, [this] { _checkStatus(); });
        m_watch->start();
    }
    if (was != (m_watch != nullptr))
        emit watchingChanged();
}

QCoro::Task<> OrderDetailState::_checkStatus() {
    QPointer self(this);
    try {
        const Json body =
            co_await apiClient().get(QStringLiteral("user/order/check"), tradeQuery(m_tradeNo));
        if (!self)
            co_return;
        const Json data = extractData(body).value_or(Json());
        // No data or status 0 means still waiting, and the next tick asks again. Another value,
        // such as 3, goes on to the reload.
        if (data.is_null() || (data.is_number() && data == 0))
            co_return;
        appLogger.i(QStringLiteral("[Order] status of ") + m_tradeNo + QStringLiteral(" is now ") +
                    QString::fromStdString(data.dump()));
        // Stopped before the reload so that no further tick fires while it runs; _load() starts a
        // new watch if the order turns out to be pending after all.
        stopPolling();
        _load();
        // _load() above returns at its first wait, so this announcement does not wait for the
        // reload to finish.
        AccountEvents::moneyMoved(QStringLiteral("order status"));
    } catch (...) {
        // A failed check waits for the next tick.
    }
}

// An id that is not in the current list is ignored and the earlier choice stays.
void OrderDetailState::selectMethod(qint64 id) {
    for (const auto& method : m_methods) {
        if (method.id == id) {
            m_methodId = id;
            emit methodChanged();
            return;
        }
    }
}

// _checkout() dereferences m_methodId, so a method must be chosen. Paying and cancelling exclude
// each other: each refuses to start while the other runs.
void OrderDetailState::checkout() {
    if (!m_methodId || m_paying || m_cancelling || m_payPageOpened || !pending())
        return;
    _checkout();
}

QCoro::Task<> OrderDetailState::_checkout() {
    QPointer self(this);
    m_paying = true;
    emit busyChanged();
    const std::optional<CheckoutStep> step = co_await payOrder(this, m_tradeNo, *m_methodId);
    if (!self)
        co_return;
    m_paying = false;
    // An empty step matches neither comparison: no page counts as opened, nothing is reloaded, and
    // the user may pay again.
    m_payPageOpened = step == CheckoutStep::OpenPage;
    emit busyChanged();
    if (step == CheckoutStep::Paid)
        _load();
}

void OrderDetailState::cancelOrder() {
    if (m_cancelling || m_paying)
        return;
    _cancelOrder();
}

QCoro::Task<> OrderDetailState::_cancelOrder() {
    QPointer self(this);
    m_cancelling = true;
    emit busyChanged();
    try {
        const Json request{{"trade_no", m_tradeNo.toStdString()}};
        const Json answer = co_await apiClient().post(QStringLiteral("user/order/cancel"), request);
        Q_UNUSED(answer);
        if (!self)
            co_return;
        m_cancelling = false;
        emit busyChanged();
        stopPolling();
        AppToast::success(trId("orders.status_cancelled"));
        // Emitted last, since the page may be torn down in response; no member is touched after
        // it.
        emit closeRequested(true);
    } catch (...) {
        if (!self)
            co_return;
        // The watch is stopped only on success, so after a failed cancel it keeps running and the
        // user can try again.
        m_cancelling = false;
        emit busyChanged();
        AppToast::error(
            extractErrorMessage(std::current_exception(), trId("network.operation_failed")));
    }
}

void OrderDetailState::copyTradeNo() {
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->clipboard()->setText(m_tradeNo);
    AppToast::success(trId("common.copy"));
}

} // namespace ovelin
