#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace ovelin {

// One payment method of "user/order/getPaymentMethod".
struct PaymentData {
    // Sent to checkout. Throws RecordParseError from fromJson unless an integer.
    qint64 id = 0;
    QString name;
    // Fixed fee in fen.
    std::optional<double> handling_fee_fixed;
    // Fee in percent of the order amount.
    std::optional<double> handling_fee_percent;

    // Throws RecordParseError when `id` is present and not an integer.
    static PaymentData fromJson(const nlohmann::ordered_json& map);
    // Every object element of the `data` list; one bad method fails the whole list, as
    // a checkout with a guessed method id must not happen.
    static QList<PaymentData> listFromJson(const nlohmann::ordered_json& list);

    // The handling fee in fen for an order of `amount` fen, rounded half away from zero.
    qint64 totalFee(qint64 amount) const;

    bool operator==(const PaymentData&) const = default;
};

} // namespace ovelin
