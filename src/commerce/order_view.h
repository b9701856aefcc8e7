#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace ovelin {

// How an order's status looks: the translation key of its label, a colour role the views
// map to a colour ("orange", "primary", "green", "blue", "purple", "grey", "outline") and,
// for the detail banner, an icon name.
struct OrderStatusLook {
    const char* label;
    const char* tone;
    const char* icon;
};

// The order list's chip, by the panel's `status`: 0 pending, 1 opening (paid, being
// applied), 2 cancelled, 3 completed, 4 credited ("已折抵": a paid order whose remaining
// value a plan change credited to a new order; the panels set it on every earlier order
// when one is applied); any other value reads as pending.
OrderStatusLook orderListStatus(qint64 status);
// The detail page's banner: the same labels, its own colours and icons.
OrderStatusLook orderBannerStatus(qint64 status);

// One order object of "user/order/fetch" or "user/order/detail", read the tolerant way:
// the trade number in its text form, integers and amounts 0 when absent or unusable.
struct OrderRecord {
    QString tradeNo;
    qint64 status = 0;
    // Canonical period key; "deposit" for a balance deposit.
    QString period;
    qint64 createdAt = 0;
    qint64 totalAmount = 0;
    qint64 balanceAmount = 0;
    qint64 surplusAmount = 0;
    qint64 refundAmount = 0;
    qint64 discountAmount = 0;
    qint64 bonusAmount = 0;
    qint64 getAmount = 0;
    // The fee the panel charged at checkout; none before (or without) one.
    std::optional<qint64> handlingAmount;
    bool hasPlan = false;
    QString planName;
    qint64 planTransferEnable = 0;
    // The plan's price of the order's period, when the plan has one.
    std::optional<qint64> planPrice;

    static OrderRecord fromJson(const nlohmann::ordered_json& order);

    bool isPending() const { return status == 0; }
    bool isDeposit() const { return period == QLatin1String("deposit"); }
};

// What a card of the order list shows: tradeNo, status, statusLabel, statusTone,
// periodLabel ("" without a period), createdText, amountText.
QVariantMap orderListItem(const OrderRecord& order);

// The rows of the detail page ({label, value, copy}), product section and order section.
// `fee` is the handling fee of the chosen payment method.
QVariantList orderProductRows(const OrderRecord& order);
QVariantList orderInfoRows(const OrderRecord& order, qint64 fee);

} // namespace ovelin
