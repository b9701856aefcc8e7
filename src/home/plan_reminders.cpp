/*
 * Reduces traffic use and time left to small rising levels and compares them with the levels last
 * told; a reminder is due only when a level has risen. evaluate works on its arguments alone: the
 * caller brings what load() returned and hands the outcome's told to save().
 */
#include "home/plan_reminders.h"

#include "shell/localization.h"
#include "shell/preferences.h"

namespace ovelin::plan_reminders {

namespace {

constexpr qint64 kDay = 86400;

const QString kTrafficKey = QStringLiteral("plan_reminder_traffic");
const QString kExpiryKey = QStringLiteral("plan_reminder_expiry");
const QString kExpiryOfKey = QStringLiteral("plan_reminder_expiry_of");

int trafficLevel(const SubscribeData& s) {
    // Also keeps the division below from dividing by zero.
    if (s.transfer_enable <= 0)
        return 0;
    // Exact shares: no rounding lets 79.99 % pass for 80 %.
    const long double used = static_cast<long double>(s.u) + static_cast<long double>(s.d);
    const long double share = used / static_cast<long double>(s.transfer_enable);
    return share >= 0.95L ? 2 : share >= 0.80L ? 1 : 0;
}

int expiryLevel(const SubscribeData& s, qint64 now) {
    if (!s.expired_at || *s.expired_at <= 0)
        return 0;
    const qint64 left = *s.expired_at - now;
    // Limits belong to the more urgent level: 86400 seconds left gives 2, 86401 gives 1, 259201
    // gives 0, and exactly 0 counts as ended.
    return left <= 0 ? 3 : left <= kDay ? 2 : left <= 3 * kDay ? 1 : 0;
}

Reminder trafficReminder(int level) {
    const int step = level == 2 ? 95 : 80;
    return {Kind::Traffic, step, trId("notify.traffic_title"),
            trId("notify.traffic_body").arg(step)};
}

Reminder expiryReminder(int level) {
    switch (level) {
    case 3:
        return {Kind::Expiry, 0, trId("notify.expired_title"), trId("notify.expired_body")};
    case 2:
        return {Kind::Expiry, 1, trId("notify.expiry_title"), trId("notify.expiry_body_day")};
    default:
        return {Kind::Expiry, 3, trId("notify.expiry_title"),
                trId("notify.expiry_body_days").arg(3)};
    }
}

} // namespace

Outcome evaluate(const SubscribeData& subscribe, qint64 now, const Told& told) {
    Outcome out{{}, told};
    // Without a plan the told levels go back unchanged, not reset.
    if (!subscribe.plan_id)
        return out;

    const int traffic = trafficLevel(subscribe);
    // Only the current level is told: a jump from 0 to 2 yields the 95 % reminder and skips the 80
    // % one.
    if (traffic > out.told.trafficLevel)
        out.due.push_back(trafficReminder(traffic));
    // Below a step again (reset, top-up, bigger plan): that step may be told again.
    out.told.trafficLevel = traffic;

    const int expiry = expiryLevel(subscribe, now);
    if (out.told.expiryOf != subscribe.expired_at)
        out.told.expiryLevel = 0; // a new end date: a new period
    if (expiry > out.told.expiryLevel)
        out.due.push_back(expiryReminder(expiry));
    // Within one end date the level never falls: if 2 was told and the clock is set back so that
    // expiry is 1, it stays 2 and nothing repeats.
    out.told.expiryLevel = std::max(expiry, out.told.expiryLevel);
    out.told.expiryOf = subscribe.expired_at;
    return out;
}

Told load() {
    Told told;
    // toInt gives 0 for text that is no number, which reads as nothing told.
    told.trafficLevel = Preferences::string(kTrafficKey).toInt();
    told.expiryLevel = Preferences::string(kExpiryKey).toInt();
    if (const auto of = Preferences::find(kExpiryOfKey)) {
        bool ok = false;
        const qint64 value = of->toLongLong(&ok);
        // An unreadable date leaves expiryOf empty, so evaluate treats a real end date as a new
        // period.
        if (ok)
            told.expiryOf = value;
    }
    return told;
}

void save(const Told& told) {
    Preferences::setString(kTrafficKey, QString::number(told.trafficLevel));
    Preferences::setString(kExpiryKey, QString::number(told.expiryLevel));
    // With no end date the key is removed, or load() would bring back the previous one.
    if (told.expiryOf)
        Preferences::setString(kExpiryOfKey, QString::number(*told.expiryOf));
    else
        Preferences::remove(kExpiryOfKey);
}

} // namespace ovelin::plan_reminders
