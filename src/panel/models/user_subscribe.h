#pragma once

#include "panel/models/plan.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace ovelin {

// The user's subscription: the `data` object of "user/getSubscribe". Counters are bytes,
// times Unix seconds.
struct SubscribeData {
    // Absent: no plan.
    std::optional<qint64> plan_id;
    QString token;
    // Absent: the subscription never expires.
    std::optional<qint64> expired_at;
    qint64 u = 0;
    qint64 d = 0;
    qint64 transfer_enable = 0;
    QString email;
    QString uuid;
    std::optional<PlanData> plan;
    QString subscribe_url;
    // Days until the next traffic reset.
    std::optional<qint64> reset_day;

    static SubscribeData fromJson(const nlohmann::ordered_json& map);

    bool isExpired() const { return isExpiredAt(QDateTime::currentDateTimeUtc()); }
    bool isExpiredAt(const QDateTime& now) const;
    // (u + d) / transfer_enable capped at 1; 0 without a quota.
    double usagePercent() const;
    // Quota left, never below 0.
    qint64 remainingTraffic() const;
    // Local "YYYY-MM-DD HH:MM:SS" of the expiry; absent without one.
    std::optional<QString> expiredAtFormatted() const;

    bool operator==(const SubscribeData&) const = default;
};

} // namespace ovelin
