/*
 * Reads the subscription record and derives expiry, usage and remaining traffic from it. The raw
 * counters stay as the panel sent them, and the derived methods guard their own arithmetic against
 * zero quotas and huge values.
 */
#include "panel/models/user_subscribe.h"

#include "panel/models/json_value_readers.h"
#include "panel/models/local_time_text.h"

#include <algorithm>
#include <limits>

namespace ovelin {

SubscribeData SubscribeData::fromJson(const nlohmann::ordered_json& map) {
    using namespace json_read;
    SubscribeData s;
    s.plan_id = _asInt(field(map, "plan_id"));
    s.token = textForm(field(map, "token"));
    s.expired_at = _asInt(field(map, "expired_at"));
    s.u = _asInt(field(map, "u")).value_or(0);
    s.d = _asInt(field(map, "d")).value_or(0);
    s.transfer_enable = _asInt(field(map, "transfer_enable")).value_or(0);
    s.email = textForm(field(map, "email"));
    s.uuid = textForm(field(map, "uuid"));
    // A missing or null plan leaves the field absent instead of holding a PlanData full of
    // defaults.
    if (const auto& plan = field(map, "plan"); plan.is_object())
        s.plan = PlanData::fromJson(plan);
    s.subscribe_url = textForm(field(map, "subscribe_url"));
    s.reset_day = _asInt(field(map, "reset_day"));
    return s;
}

bool SubscribeData::isExpiredAt(const QDateTime& now) const {
    // The comparison below is strict, so a subscription is not yet expired at the exact
    // millisecond of its expiry.
    if (!expired_at)
        return false;
    // In milliseconds, and wide enough that no expiry value overflows.
    return static_cast<__int128>(*expired_at) * 1000 < now.toMSecsSinceEpoch();
}

double SubscribeData::usagePercent() const {
    // Also keeps the division below from meeting a zero or negative quota.
    if (transfer_enable < 1)
        return 0.0;
    // Summed as doubles: two huge counters must not wrap around.
    const double used = double(u) + double(d);
    // The result is a fraction, not 0 to 100: u = 1, d = 2 and a quota of 4 give 0.75.
    return std::min(used / double(transfer_enable), 1.0);
}

qint64 SubscribeData::remainingTraffic() const {
    // 128 bits hold the difference of any three 64-bit values. Negative counters can push it above
    // the 64-bit maximum, hence the upper clamp.
    const __int128 left = static_cast<__int128>(transfer_enable) - u - d;
    if (left < 0)
        return 0;
    return left > std::numeric_limits<qint64>::max() ? std::numeric_limits<qint64>::max()
                                                     : static_cast<qint64>(left);
}

std::optional<QString> SubscribeData::expiredAtFormatted() const {
    if (!expired_at)
        return std::nullopt;
    // Can still be empty with an expiry present, when the time lies outside the calendar.
    return formatLocalSeconds(*expired_at, /*withSeconds=*/true);
}

} // namespace ovelin
