/*
 * Decides which periods of a plan are for sale and at what price, and converts plans to and from
 * the variant maps the views use. The period loops follow the order of kPlanPeriods. For a card,
 * cardOffers feeds cheapestOffer, cardOffer adds the free and reset fallbacks, and planCardData
 * puts the result on top of planToVariant. sheetPeriods filters the periods by itself, so a change
 * to what is sold has to be made in both places.
 */
#include "commerce/plan_offer.h"

#include "panel/models/money.h"
#include "panel/models/period.h"
#include "shell/localization.h"

namespace ovelin {

namespace {

constexpr const char* kRecurringKeys[] = {"month_price", "quarter_price",  "half_year_price",
                                          "year_price",  "two_year_price", "three_year_price"};

} // namespace

bool isTrafficPack(const PlanData& plan) {
    for (const char* key : kRecurringKeys) {
        if (plan.price(QLatin1String(key)))
            return false;
    }
    return true;
}

QList<PeriodOffer> cardOffers(const PlanData& plan) {
    QList<PeriodOffer> offers;
    for (const auto& period : kPlanPeriods) {
        const QString key = QLatin1String(period.key);
        if (key == QLatin1String("reset_price"))
            continue;
        const auto price = plan.price(key);
        if (price && *price > 0)
            offers.append({key, *price});
    }
    return offers;
}

std::optional<PeriodOffer> cheapestOffer(const PlanData& plan) {
    std::optional<PeriodOffer> best;
    for (const auto& offer : cardOffers(plan)) {
        // The strict comparison keeps the earlier period on a tie: with a month at 1500 and a
        // quarter at 4000 the month stays, and a second offer at 1500 would not replace it.
        if (!best || offer.price < best->price)
            best = offer;
    }
    return best;
}

std::optional<PeriodOffer> cardOffer(const PlanData& plan) {
    if (auto best = cheapestOffer(plan))
        return best;
    // The panels sell a period whose price is 0 (and open it at checkout): a plan priced
    // only at 0 is free to order.
    for (const auto& period : kPlanPeriods) {
        const QString key = QLatin1String(period.key);
        if (key == QLatin1String("reset_price"))
            continue;
        // Comparing with an optional that holds 0 keeps a free period apart from an absent one,
        // since an empty optional is not equal to it.
        if (plan.price(key) == std::optional<qint64>(0))
            return PeriodOffer{key, 0};
    }
    // Reached only when no other period is priced at 0 or above. A reset price of 0 is not
    // offered, so such a plan ends with no offer.
    if (const auto reset = plan.reset_price; reset && *reset > 0)
        return PeriodOffer{QStringLiteral("reset_price"), *reset};
    return std::nullopt;
}

QList<PeriodOffer> sheetPeriods(const PlanData& plan, bool resetOnly) {
    QList<PeriodOffer> offers;
    for (const auto& period : kPlanPeriods) {
        const QString key = QLatin1String(period.key);
        // Both sides are booleans: with resetOnly set this skips every key but reset_price,
        // without it only reset_price.
        if ((key == QLatin1String("reset_price")) != resetOnly)
            continue;
        const auto price = plan.price(key);
        if (price && *price >= 1)
            offers.append({key, *price});
    }
    // A reset-only sheet has no free fallback and stays empty when the reset price is absent or 0.
    if (offers.isEmpty() && !resetOnly) {
        // Only free periods: those are the offer.
        for (const auto& period : kPlanPeriods) {
            const QString key = QLatin1String(period.key);
            if (key != QLatin1String("reset_price") && plan.price(key) == std::optional<qint64>(0))
                offers.append({key, 0});
        }
    }
    return offers;
}

QString canonicalPeriodKey(const QString& key) {
    for (const auto& period : kPlanPeriods) {
        if (key == QLatin1String(period.pricesAlias))
            return QLatin1String(period.key);
    }
    return key;
}

QVariantMap planToVariant(const PlanData& plan) {
    QVariantMap map{
        {QStringLiteral("id"), plan.id},
        {QStringLiteral("name"), plan.name},
        {QStringLiteral("content"), plan.content},
        {QStringLiteral("transfer_enable"), plan.transfer_enable},
        {QStringLiteral("renew"), plan.renew},
    };
    for (const auto& period : kPlanPeriods) {
        const auto price = plan.price(QLatin1String(period.key));
        // An absent price is stored as null instead of being left out, so each period key is in
        // the map and 0 stays distinct from "not sold".
        map.insert(QLatin1String(period.key),
                   price ? QVariant(*price) : QVariant::fromValue(nullptr));
    }
    return map;
}

PlanData planFromVariant(const QVariantMap& map) {
    PlanData plan;
    plan.id = map.value(QStringLiteral("id")).toLongLong();
    plan.name = map.value(QStringLiteral("name")).toString();
    plan.content = map.value(QStringLiteral("content")).toString();
    plan.transfer_enable = map.value(QStringLiteral("transfer_enable")).toLongLong();
    plan.renew = map.value(QStringLiteral("renew")).toLongLong();
    // Paired by index with kPlanPeriods, so the order and the length must match that table. Moving
    // a period in one place only would load its price into another field.
    std::optional<qint64>* fields[] = {
        &plan.month_price,    &plan.quarter_price,    &plan.half_year_price, &plan.year_price,
        &plan.two_year_price, &plan.three_year_price, &plan.onetime_price,   &plan.reset_price};
    for (size_t i = 0; i < kPlanPeriods.size(); ++i) {
        const QVariant value = map.value(QLatin1String(kPlanPeriods[i].key));
        bool ok = false;
        const qint64 fen = value.toLongLong(&ok);
        // A missing key gives an invalid variant and an unsold period a null one. Both leave the
        // field empty, where a bare conversion could turn them into a free period at 0.
        if (value.isValid() && !value.isNull() && ok)
            *fields[i] = fen;
    }
    return plan;
}

QVariantMap planCardData(const PlanData& plan) {
    QVariantMap card = planToVariant(plan);
    card.insert(QStringLiteral("trafficPack"), isTrafficPack(plan));
    const QList<PeriodOffer> offers = cardOffers(plan);
    const std::optional<PeriodOffer> offer = cardOffer(plan);
    // Also true for a plan without any offer; buyable tells that case from a plan that really
    // sells at 0.
    card.insert(QStringLiteral("free"), !offer || offer->price == 0);
    card.insert(QStringLiteral("buyable"), offer.has_value());
    card.insert(QStringLiteral("offerKey"), offer ? offer->key : QString());
    card.insert(QStringLiteral("offerPrice"), offer ? offer->price : 0);
    QString buyText = trId("purchase.free");
    if (offer && offer->price > 0) {
        const QString price = formatPriceCny(offer->price);
        // The "from" wording needs at least two paid periods: month 1500 and quarter 4000 give
        // "from" with 1500, month alone gives the bare price. A reset-only plan has no cardOffers
        // and shows the bare price too.
        buyText = offers.size() > 1 ? trId("purchase.from_price").arg(price) : price;
    }
    card.insert(QStringLiteral("buyText"), buyText);
    return card;
}

} // namespace ovelin
