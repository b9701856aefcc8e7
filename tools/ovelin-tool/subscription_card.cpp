// Apart from the other readers: the home area names its own period type like the panel's.
#include "subscription_card.h"

#include "home/subscription_view.h"
#include "shell/localization.h"

#include <QDateTime>

namespace ovelin::tool {

SubscriptionCardTexts subscriptionCardTexts(const SubscribeData& sub) {
    const QVariantMap view = SubscriptionView::toVariant(sub, QDateTime::currentDateTimeUtc());
    SubscriptionCardTexts t;
    t.planName = view.value(QStringLiteral("planName")).toString();
    if (t.planName.isEmpty())
        t.planName = trId("home.unknown_plan");
    t.used = view.value(QStringLiteral("used")).toString();
    t.total = view.value(QStringLiteral("total")).toString();
    // The card's expiry line.
    const QString expiry = view.value(QStringLiteral("expiry")).toString();
    const bool expired = view.value(QStringLiteral("expired")).toBool();
    t.expireText = expiry.isEmpty()
                       ? trId("home.unlimited")
                       : trId(expired ? "home.expired_date" : "home.expire_date").arg(expiry);
    t.badge = view.value(QStringLiteral("badge")).toString();
    t.percent = view.value(QStringLiteral("percent")).toInt();
    return t;
}

} // namespace ovelin::tool
