#include "panel/models/coupon.h"

#include "panel/models/json_value_readers.h"
#include "panel/models/record_parse_error.h"

#include <algorithm>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

std::string shown(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Fen for a fixed coupon (to the nearest fen, like every amount); a percentage is
// truncated toward zero.
std::optional<qint64> readValue(const Json& value, qint64 type) {
    if (value.is_null())
        return std::nullopt;
    if (!value.is_number())
        throw RecordParseError("coupon value: expected a number, got " + shown(value));
    if (type == 1)
        return json_read::readFen(value);
    return json_read::readWholeNumber(value);
}

std::optional<QStringList> readPeriods(const Json& value) {
    // A value that is not a list means no restriction, while an empty list stays an empty list.
    if (!value.is_array())
        return std::nullopt;
    QStringList periods;
    for (const auto& element : value)
        periods.append(json_read::textForm(element));
    return periods;
}

} // namespace

CouponData CouponData::fromJson(const Json& map) {
    using json_read::field;
    CouponData c;
    c.type = json_read::requireInteger(field(map, "type"), 1, "coupon type");
    c.value = readValue(field(map, "value"), c.type);
    c.limit_period = readPeriods(field(map, "limit_period"));
    return c;
}

qint64 CouponData::discountAmount(qint64 amount) const {
    if (!value)
        return 0;
    // A coupon of 500 on an amount of 300 gives 300.
    if (type == 1)
        return std::min(*value, amount);
    // The product of two 64-bit amounts needs 128 bits before it becomes a double.
    const double product = double(static_cast<__int128>(amount) * *value);
    // For 15 percent of 999, 14985 / 100 = 149.85 rounds to 150.
    return json_read::roundToInteger(product / 100.0).value_or(0);
}

} // namespace ovelin
