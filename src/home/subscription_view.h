#pragma once

#include "panel/models/user_subscribe.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace ovelin {

// How full the quota is, as the cards colour it: above 0.9 "error", above 0.7 "warning"
// (orange), else "primary".
QString usageTone(double usage);

// A period of a plan and its price in fen.
struct PlanPeriod {
    QString key; // "month_price" … "onetime_price", or "reset_price"
    qint64 price = 0;
    bool operator==(const PlanPeriod&) const = default;
};

// The renewal the renew button offers: the lowest price above 0 of the seven periods (on
// equal prices the earlier of month, quarter, half year, year, two years, three years,
// one time); none when no period has a price above 0.
std::optional<PlanPeriod> cheapestRenewal(const PlanData& plan);

// The subscription cards' figures at `now`.
struct SubscriptionView {
    // "traffic_pack" (no expiry), "expired" or "active".
    QString badge;
    double usage = 0;
    QString tone;
    // Offered near the limits: a traffic reset from 95 % of the quota when the plan has a
    // reset price; a renewal in the last 24 whole hours of a renewable plan.
    bool resetOffer = false;
    bool renewOffer = false;
    // Whole days until expiry (rounded toward zero); none without expiry or once expired.
    std::optional<qint64> daysLeft;
    // The expiry card warns when the plan expired or fewer than 8 days are left.
    bool expiryWarning = false;
    // The day figure's colour: "primary" above 30 days, "warning" from 8, else "error".
    QString daysTone;

    static SubscriptionView of(const SubscribeData& data, const QDateTime& now);
    // For the views: the fields above plus the texts (plan name, used and allowed traffic,
    // percentage, expiry date with and without the time) and the plan's reset price and
    // cheapest renewal.
    static QVariantMap toVariant(const SubscribeData& data, const QDateTime& now);
};

} // namespace ovelin
