#pragma once

#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>

namespace ovelin {

// The amounts (fen) of one order: the `data` object of "user/order/detail". Each reads
// with json_read::readFen (a float or a decimal text to the nearest fen); anything else,
// booleans included, is absent.
struct OrderDetail {
    // Still to be paid.
    std::optional<qint64> total_amount;
    // Paid from the account balance.
    std::optional<qint64> balance_amount;
    // Value of the previous plan credited against the order.
    std::optional<qint64> surplus_amount;
    std::optional<qint64> refund_amount;
    // Bonus granted on a deposit; the panel spells the key so.
    std::optional<qint64> bounus;
    // Credited to the balance by a deposit (deposit plus bonus).
    std::optional<qint64> get_amount;

    static OrderDetail fromJson(const nlohmann::ordered_json& map);

    bool operator==(const OrderDetail&) const = default;
};

} // namespace ovelin
