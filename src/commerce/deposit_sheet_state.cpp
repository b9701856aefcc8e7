/*
 * Turns a typed amount into a deposit order and pays for it. submitOrder checks the text, cancels
 * pending orders and saves the new one; the answer fills the order, its payment methods and a
 * preselected method, and moves the sheet to step 1. From there selectMethod and pay work on that
 * stored order, no longer on the text. Both coroutines hold a QPointer to the sheet and stop if it
 * is gone after a wait.
 */
#include "commerce/deposit_sheet_state.h"

#include "commerce/order_calls.h"
#include "commerce/payment_step.h"
#include "commerce/wallet_rules.h"
#include "panel/api_client.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/error_text.h"
#include "shell/localization.h"

#include <QPointer>

namespace ovelin {

using Json = nlohmann::ordered_json;

DepositSheetState::DepositSheetState(QObject* parent)
    : QObject(parent) {}

void DepositSheetState::setAmountText(const QString& text) {
    if (text == m_amountText)
        return;
    m_amountText = text;
    emit amountChanged();
}

qint64 DepositSheetState::amount() const {
    return wallet::_amount(m_amountText);
}

QVariantList DepositSheetState::presets() const {
    QVariantList list;
    for (const int yuan : wallet::depositPresets())
        list.append(yuan);
    return list;
}

// The three extra characters are the ".00": with four digits allowed, "1000.00" needs 4 + 3 = 7.
int DepositSheetState::maxDigits() const {
    return wallet::kDepositMaxDigits + 3;
}

QString DepositSheetState::amountHint() const {
    // Whatever was typed is read as typed; a text that is no whole number of yuan (a
    // fraction, full-width digits, a sign) is refused, never rescaled.
    if (m_amountText.trimmed().isEmpty() || wallet::parseWholeYuan(m_amountText))
        return {};
    return trId("deposit.whole_yuan_only");
}

bool DepositSheetState::canSubmit() const {
    return !m_submitting && !wallet::depositProblem(m_amountText);
}

// A bonus of 500 fen reads "+ ¥5". Without an order, or without a bonus in it, the amount is 0;
// hasBonus tells the two cases apart from a real bonus.
QString DepositSheetState::bonusText() const {
    return QStringLiteral("+ ") + formatPriceCny(m_detail ? m_detail->bounus.value_or(0) : 0);
}

QString DepositSheetState::receivedText() const {
    return formatPriceCny(m_detail ? m_detail->get_amount.value_or(0) : 0);
}

QVariantList DepositSheetState::paymentMethods() const {
    return paymentMethodRows(m_methods, total());
}

// The fee is worked out from the order's total, so it follows the chosen method and not later
// edits of the amount text.
qint64 DepositSheetState::feeAmount() const {
    return paymentFee(m_methods, m_methodId, total());
}

void DepositSheetState::choosePreset(int yuan) {
    setAmountText(QString::number(yuan));
}

void DepositSheetState::submitOrder() {
    // The step check keeps a second order from being created once the sheet shows the first.
    if (m_submitting || m_step != 0)
        return;
    if (const auto problem = wallet::depositProblem(m_amountText)) {
        AppToast::error(trId(*problem));
        return;
    }
    _submitOrder();
}

QCoro::Task<> DepositSheetState::_submitOrder() {
    QPointer self(this);
    // Read before the first wait, because the field could change while the old orders are being
    // cancelled. "50" gives 50 * 100 = 5000 fen.
    const qint64 fen = amountFen();
    m_submitting = true;
    emit busyChanged();
    // canSubmit depends on m_submitting but is announced by amountChanged, so each change of the
    // flag needs both signals.
    emit amountChanged();

    co_await order_calls::cancelPendingOrders();
    if (!self)
        co_return;
    try {
        Json order{{"plan_id", 0}, {"period", "deposit"}, {"deposit_amount", fen}};
        order_calls::CreatedOrder created = co_await order_calls::saveOrder(std::move(order));
        if (!self)
            co_return;
        m_tradeNo = created.tradeNo;
        m_detail = std::move(created.detail);
        m_methods = std::move(created.methods);
        // With no methods the choice stays empty: methodId() reports -1 and canPay() is false.
        m_methodId = m_methods.isEmpty() ? std::nullopt : std::optional(m_methods.first().id);
        m_submitting = false;
        m_step = 1;
        // The signals start only after all fields are set, so a handler never sees the new order
        // with the old methods or step.
        emit orderChanged();
        emit methodChanged();
        emit busyChanged();
        emit amountChanged();
        emit stepChanged();
    } catch (...) {
        if (!self)
            co_return;
        const auto error = std::current_exception();
        // m_step is still 0 here, so the user can submit the same amount again.
        m_submitting = false;
        emit busyChanged();
        emit amountChanged();
        AppToast::error(extractErrorMessage(error, trId("purchase.order_failed")));
        appLogger.e(QStringLiteral("deposit creation failed: ") + describeError(error));
    }
}

// An id that is not among the order's methods leaves the current choice alone and emits nothing.
void DepositSheetState::selectMethod(qint64 id) {
    for (const auto& method : m_methods) {
        if (method.id == id) {
            m_methodId = id;
            emit methodChanged();
            return;
        }
    }
}

// canPay() also guarantees that m_methodId holds a value, which _pay dereferences without a check
// of its own.
void DepositSheetState::pay() {
    if (!canPay())
        return;
    _pay();
}

QCoro::Task<> DepositSheetState::_pay() {
    QPointer self(this);
    m_paying = true;
    emit busyChanged();
    emit methodChanged();
    std::function<void()> accepted = [this] {
        // Set before the signals, so a pay() call made from one of their handlers is refused.
        m_checkedOut = true;
        emit closeRequested();
        emit succeeded();
    };
    const std::optional<CheckoutStep> step =
        co_await payOrder(this, m_tradeNo, *m_methodId, std::move(accepted));
    Q_UNUSED(step);
    if (!self)
        co_return;
    // Cleared whatever the checkout gave. After an accepted one m_checkedOut still keeps canPay()
    // false; otherwise the user can try again.
    m_paying = false;
    emit busyChanged();
    emit methodChanged();
}

} // namespace ovelin
