/*
 * Works out what the subscription card shows from the subscription data and a given time. of()
 * derives the badge, the tones, the offers and the warnings; toVariant() calls it, adds formatted
 * texts and prices, and returns one map for the interface. The time is passed in and no state is
 * kept, so the derived flags depend only on the arguments. Missing numbers travel as null, so that
 * 0 days left differs from no expiry.
 */
#include "home/subscription_view.h"

#include "commerce/plan_offer.h"
#include "panel/models/local_time_text.h"
#include "panel/models/traffic_utils.h"

#include <cmath>

namespace ovelin {

namespace {

constexpr qint64 kDay = 24 * 60 * 60;

// Seconds from `now` to the expiry (negative once past); none without expiry.
std::optional<qint64> secondsLeft(const SubscribeData& data, const QDateTime& now) {
    if (!data.expired_at)
        return std::nullopt;
    return *data.expired_at - now.toSecsSinceEpoch();
}

QVariant optionalNumber(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

} // namespace

// The limits themselves belong to the calmer tone: 0.7 is still "primary" and 0.9 still "warning".
QString usageTone(double usage) {
    if (usage > 0.9)
        return QStringLiteral("error");
    if (usage > 0.7)
        return QStringLiteral("warning");
    return QStringLiteral("primary");
}

std::optional<PlanPeriod> cheapestRenewal(const PlanData& plan) {
    // The order matters, as it decides between equal prices.
    const std::pair<const char*, const std::optional<qint64>*> periods[] = {
        {"month_price", &plan.month_price},         {"quarter_price", &plan.quarter_price},
        {"half_year_price", &plan.half_year_price}, {"year_price", &plan.year_price},
        {"two_year_price", &plan.two_year_price},   {"three_year_price", &plan.three_year_price},
        {"onetime_price", &plan.onetime_price}};
    std::optional<PlanPeriod> cheapest;
    for (const auto& [key, price] : periods) {
        // An unset price and one of zero or less both count as not offered. Whole prices are
        // compared, not prices per month: 1000 for a month beats 9000 for a year. If no period has
        // a price, the result is empty.
        if (!*price || **price <= 0)
            continue;
        // Strictly lower: on equal prices the earlier period stays.
        if (!cheapest || **price < cheapest->price)
            cheapest = PlanPeriod{QString::fromLatin1(key), **price};
    }
    return cheapest;
}

SubscriptionView SubscriptionView::of(const SubscribeData& data, const QDateTime& now) {
    SubscriptionView view;
    const bool expired = data.isExpiredAt(now);
    // A missing expiry is tested first, so such a subscription is a "traffic_pack" whatever the
    // expiry check says.
    view.badge = !data.expired_at ? QStringLiteral("traffic_pack")
                 : expired        ? QStringLiteral("expired")
                                  : QStringLiteral("active");
    // Use beyond the allowance, say 1.2, is held at 1.0, so the percentage made from it ends at
    // 100.
    view.usage = std::clamp(data.usagePercent(), 0.0, 1.0);
    view.tone = usageTone(view.usage);
    // Needs a plan with a reset price above zero; an unset price counts as zero.
    view.resetOffer = view.usage >= 0.95 && data.plan && data.plan->reset_price.value_or(0) > 0;

    const std::optional<qint64> left = secondsLeft(data, now);
    if (left && !expired) {
        // Whole days, rounded down: 90000 seconds give 1, and 86399 give 0. Only in that last
        // case, under a full day, can renewal be offered.
        view.daysLeft = *left / kDay;
        view.renewOffer = *left < kDay && data.plan && data.plan->renew == 1;
    }
    // Seven days left warn, eight don't. An expired subscription has no day count, so it is tested
    // by itself.
    view.expiryWarning = expired || (view.daysLeft && *view.daysLeft < 8);
    // 31 days are "primary", 30 down to 8 "warning", 7 and fewer "error". Without a day count the
    // tone keeps its default.
    if (view.daysLeft)
        view.daysTone = *view.daysLeft > 30   ? QStringLiteral("primary")
                        : *view.daysLeft >= 8 ? QStringLiteral("warning")
                                              : QStringLiteral("error");
    return view;
}

QVariantMap SubscriptionView::toVariant(const SubscribeData& data, const QDateTime& now) {
    const SubscriptionView view = of(data, now);
    // Without a plan the renewal stays empty, and the map then carries an empty key and a null
    // price.
    const std::optional<PlanPeriod> renewal =
        data.plan ? cheapestRenewal(*data.plan) : std::nullopt;
    const std::optional<QString> expiry = data.expiredAtFormatted();
    const std::optional<QString> expiryDate =
        data.expired_at ? formatLocalSeconds(*data.expired_at) : std::nullopt;
    // The entries are looked up by these names, so renaming one means changing its readers too.
    // Every key is present in each case, with an empty or null value where there is nothing to
    // show.
    return {
        {QStringLiteral("planName"), data.plan ? data.plan->name : QString()},
        // The plan as the buy sheet takes it, for renewal and traffic reset.
        {QStringLiteral("plan"), data.plan ? planToVariant(*data.plan) : QVariantMap()},
        {QStringLiteral("badge"), view.badge},
        {QStringLiteral("usage"), view.usage},
        {QStringLiteral("tone"), view.tone},
        {QStringLiteral("percent"), int(std::lround(view.usage * 100))},
        {QStringLiteral("used"), formatTraffic(data.u + data.d)},
        {QStringLiteral("total"), formatTraffic(data.transfer_enable)},
        {QStringLiteral("expired"), view.badge == QLatin1String("expired")},
        // "YYYY-MM-DD HH:MM:SS", and the day alone; empty without expiry.
        {QStringLiteral("expiry"), expiry.value_or(QString())},
        {QStringLiteral("expiryDate"), expiryDate.value_or(QString()).left(10)},
        {QStringLiteral("resetDay"), optionalNumber(data.reset_day)},
        {QStringLiteral("resetOffer"), view.resetOffer},
        {QStringLiteral("resetPrice"),
         optionalNumber(data.plan ? data.plan->reset_price : std::nullopt)},
        {QStringLiteral("renewOffer"), view.renewOffer},
        {QStringLiteral("renewKey"), renewal ? renewal->key : QString()},
        {QStringLiteral("renewPrice"),
         optionalNumber(renewal ? std::optional(renewal->price) : std::nullopt)},
        {QStringLiteral("daysLeft"), optionalNumber(view.daysLeft)},
        {QStringLiteral("expiryWarning"), view.expiryWarning},
        {QStringLiteral("daysTone"), view.daysTone},
    };
}

} // namespace ovelin
