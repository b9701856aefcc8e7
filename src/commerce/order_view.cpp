/*
 * Turns the panel's order JSON into an OrderRecord, and a record into the maps and rows that the
 * order list and the detail page show. Reading is tolerant, so the builders test for empty or zero
 * values instead of failing. Labels are translated and amounts formatted while the rows are built;
 * the results are plain text that does not follow later changes to the record.
 */
#include "commerce/order_view.h"

#include "commerce/plan_offer.h"
#include "panel/models/json_value_readers.h"
#include "panel/models/local_time_text.h"
#include "panel/models/money.h"
#include "panel/models/period.h"
#include "panel/models/plan.h"
#include "shell/localization.h"

namespace ovelin {

namespace {

using json_read::field;

// An absent or unreadable amount becomes 0, which the row builders treat as nothing to show for
// the optional amounts.
qint64 amount(const nlohmann::ordered_json& order, const char* key) {
    return json_read::readAmount(field(order, key)).value_or(0);
}

qint64 integerField(const nlohmann::ordered_json& order, const char* key) {
    return json_read::readWholeNumber(field(order, key)).value_or(0);
}

// A time that cannot be formatted becomes an empty text; its row is still shown.
QString timeText(qint64 seconds) {
    return formatLocalSeconds(seconds).value_or(QString());
}

// `label` is a translation key and is translated here, while `value` is shown as given. Only the
// order number sets `copy`.
QVariantMap row(const char* label, const QString& value, bool copy = false) {
    return {{QStringLiteral("label"), trId(label)},
            {QStringLiteral("value"), value},
            {QStringLiteral("copy"), copy}};
}

} // namespace

// QT_TRID_NOOP only marks the key for translation and returns it unchanged; the callers pass it to
// trId(). Statuses 1 and 3 share a label and differ in tone and icon.
OrderStatusLook orderListStatus(qint64 status) {
    switch (status) {
    case 0:
        return {QT_TRID_NOOP("orders.status_pending"), "orange", "schedule"};
    case 1:
        return {QT_TRID_NOOP("orders.status_paid"), "primary", "credit_card"};
    case 2:
        return {QT_TRID_NOOP("orders.status_cancelled"), "outline", "cancel"};
    case 3:
        return {QT_TRID_NOOP("orders.status_paid"), "green", "check_circle"};
    case 4:
        return {QT_TRID_NOOP("orders.status_credited"), "purple", "paid"};
    default:
        return {QT_TRID_NOOP("orders.status_pending"), "outline", "help"};
    }
}

// Differs from the list only in tones: status 1 is "blue" instead of "primary", and 2 and unknown
// values are "grey" instead of "outline".
OrderStatusLook orderBannerStatus(qint64 status) {
    switch (status) {
    case 0:
        return {QT_TRID_NOOP("orders.status_pending"), "orange", "schedule"};
    case 1:
        return {QT_TRID_NOOP("orders.status_paid"), "blue", "credit_card"};
    case 2:
        return {QT_TRID_NOOP("orders.status_cancelled"), "grey", "cancel"};
    case 3:
        return {QT_TRID_NOOP("orders.status_paid"), "green", "check_circle"};
    case 4:
        return {QT_TRID_NOOP("orders.status_credited"), "purple", "paid"};
    default:
        return {QT_TRID_NOOP("orders.status_pending"), "grey", "help"};
    }
}

OrderRecord OrderRecord::fromJson(const nlohmann::ordered_json& order) {
    using namespace json_read;
    OrderRecord r;
    r.tradeNo = textForm(field(order, "trade_no"));
    r.status = integerField(order, "status");
    // Brought to its canonical key here because isDeposit() and the plan price lookup below both
    // compare or search by it.
    r.period = canonicalPeriodKey(textForm(field(order, "period")));
    r.createdAt = integerField(order, "created_at");
    r.totalAmount = amount(order, "total_amount");
    r.balanceAmount = amount(order, "balance_amount");
    r.surplusAmount = amount(order, "surplus_amount");
    r.refundAmount = amount(order, "refund_amount");
    r.discountAmount = amount(order, "discount_amount");
    // The lookup uses the spelling "bounus"; an answer without that key leaves bonusAmount at 0.
    r.bonusAmount = amount(order, "bounus");
    r.getAmount = amount(order, "get_amount");
    // Stays optional, unlike the amounts above, so that no fee recorded can be told from a fee of
    // 0.
    r.handlingAmount = json_read::readFen(field(order, "handling_amount"));
    const auto& plan = field(order, "plan");
    // Without a plan object hasPlan stays false, the name empty and the price unset, so the price
    // row is left out later.
    if (plan.is_object()) {
        r.hasPlan = true;
        const PlanData data = PlanData::fromJson(plan);
        r.planName = data.name;
        r.planTransferEnable = data.transfer_enable;
        // Needs r.period, so the period has to be read before the plan.
        r.planPrice = data.price(r.period);
    }
    return r;
}

QVariantMap orderListItem(const OrderRecord& order) {
    const OrderStatusLook look = orderListStatus(order.status);
    return {
        {QStringLiteral("tradeNo"), order.tradeNo},
        {QStringLiteral("status"), order.status},
        {QStringLiteral("statusLabel"), trId(look.label)},
        {QStringLiteral("statusTone"), QLatin1String(look.tone)},
        {QStringLiteral("periodLabel"),
         order.period.isEmpty() ? QString() : _periodLabel(order.period)},
        {QStringLiteral("createdText"), timeText(order.createdAt)},
        {QStringLiteral("amountText"), formatLedgerCny(order.totalAmount)},
    };
}

// A deposit shows the deposit title in both rows and returns before the plan's fields are used.
QVariantList orderProductRows(const OrderRecord& order) {
    QVariantList rows;
    if (order.isDeposit()) {
        rows.append(row("purchase.plan_info", trId("deposit.title")));
        rows.append(row("purchase.billing_period", trId("deposit.title")));
        return rows;
    }
    rows.append(row("purchase.plan_info", order.planName));
    rows.append(row("purchase.billing_period", _periodLabel(order.period)));
    // The row appears only for a positive allowance; 100 is shown as "100 GB".
    if (order.planTransferEnable > 0)
        rows.append(row("traffic.remaining",
                        QString::number(order.planTransferEnable) + QStringLiteral(" GB")));
    return rows;
}

// The rows run from identity through price and deductions to the order amount. Deposits show bonus
// and received amount where plan orders show price and discount; the rows after that are shared.
QVariantList orderInfoRows(const OrderRecord& order, qint64 fee) {
    QVariantList rows;
    rows.append(row("orders.order_no", order.tradeNo, true));
    rows.append(row("orders.order_detail", timeText(order.createdAt)));
    if (order.isDeposit()) {
        rows.append(row("deposit.bonus_amount", formatLedgerCny(order.bonusAmount)));
        rows.append(row("deposit.actual_received", formatLedgerCny(order.getAmount)));
    } else {
        if (order.planPrice)
            rows.append(row("purchase.plan_amount", formatLedgerCny(*order.planPrice)));
        if (order.discountAmount > 0)
            rows.append(row("purchase.discount",
                            QStringLiteral("-") + formatLedgerCny(order.discountAmount)));
    }
    // Rows keep this order, and values of 0 or less are skipped: balance 500, surplus 0 and fee 30
    // give two rows, balance then fee.
    const std::pair<const char*, qint64> optional[] = {
        {"purchase.balance_deduct", order.balanceAmount},
        {"purchase.plan_balance_deduct", order.surplusAmount},
        {"purchase.fee", fee},
    };
    for (const auto& [label, value] : optional) {
        if (value > 0)
            rows.append(row(label, formatLedgerCny(value)));
    }
    if (order.refundAmount > 0)
        rows.append(row("purchase.refund_to_balance",
                        QStringLiteral("+") + formatLedgerCny(order.refundAmount)));
    // This is the order's total without the fee. With total 1000 and fee 30 the row shows 1000,
    // while OrderDetailState::totalText() shows 1030.
    rows.append(row("purchase.order_amount", formatLedgerCny(order.totalAmount)));
    return rows;
}

} // namespace ovelin
