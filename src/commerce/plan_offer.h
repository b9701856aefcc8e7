#pragma once

#include "panel/models/plan.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace ovelin {

// A period a plan can be bought for: its key ("month_price" …) and price in fen.
struct PeriodOffer {
    QString key;
    qint64 price = 0;

    bool operator==(const PeriodOffer&) const = default;
};

// A plan without any of the six recurring prices; the one-time and reset prices do not
// count. A recurring price of 0 still makes a recurring plan.
bool isTrafficPack(const PlanData& plan);

// The periods a plan card offers: the six recurring ones and the one-time price, each
// when its price is above 0, in that order. The reset price is never on a card.
QList<PeriodOffer> cardOffers(const PlanData& plan);
// The lowest of cardOffers; among equal prices the earlier period. None: nothing above 0.
std::optional<PeriodOffer> cheapestOffer(const PlanData& plan);
// What a plan card's button buys: the cheapest offer; else the first period priced 0 (a
// free plan, which the panels sell); else the reset price of a plan that has only that.
// None: the plan has no price at all and cannot be bought.
std::optional<PeriodOffer> cardOffer(const PlanData& plan);

// The periods of the buy sheet: every priced period of at least 1 fen in display order,
// only the reset price when `resetOnly`, everything but the reset price otherwise; a plan
// whose only prices are 0 offers those periods at 0.
QList<PeriodOffer> sheetPeriods(const PlanData& plan, bool resetOnly);

// XBoard names its periods by the keys of its `prices` object ("monthly"); the client
// works with the price-field keys. Other keys, "deposit" included, stay as they are.
QString canonicalPeriodKey(const QString& key);

// A plan as the views and the buy sheet hand it around: id, name, content,
// transfer_enable, renew and every price field (fen, null when absent).
QVariantMap planToVariant(const PlanData& plan);
PlanData planFromVariant(const QVariantMap& map);

// A plan card's data (see PurchasePageState::shownPlans): the plan as above, plus
// trafficPack, free, buyable, offerKey, offerPrice and the price button's text buyText.
QVariantMap planCardData(const PlanData& plan);

} // namespace ovelin
