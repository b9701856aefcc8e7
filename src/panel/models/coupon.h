#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>

namespace ovelin {

// A validated coupon: the `data` object of "user/coupon/check".
struct CouponData {
    // 1: a fixed amount off; any other value: a percentage off.
    qint64 type = 1;
    // Fen when `type` is 1, else percent.
    std::optional<qint64> value;
    // Period keys the coupon applies to; absent: every period.
    std::optional<QStringList> limit_period;

    // Throws RecordParseError when `type` is present and not an integer, or `value`
    // present and not a number.
    static CouponData fromJson(const nlohmann::ordered_json& map);

    // The discount on `amount` fen. A fixed coupon never takes off more than the amount;
    // a percentage is not capped here (the order form clamps the final price).
    qint64 discountAmount(qint64 amount) const;

    bool operator==(const CouponData&) const = default;
};

} // namespace ovelin
