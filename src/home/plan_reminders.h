#pragma once

#include "panel/models/user_subscribe.h"

#include <QString>

#include <optional>
#include <vector>

namespace ovelin {

// When to warn that the plan's traffic or time runs out: at 80 % and 95 % of the traffic,
// 3 days and 1 day before the end, and once it has ended. Each step is told once per plan
// period: the traffic steps again after a reset or a top-up has brought the use below the
// step, the time steps again once the end date moves (a renewal). Steps passed while the
// client was closed are told once, by the highest of them.
namespace plan_reminders {

enum class Kind { Traffic, Expiry };

struct Reminder {
    Kind kind;
    // Traffic: 80 or 95 (per cent used). Expiry: 3 or 1 (days left), 0 once ended.
    int step;
    QString title;
    QString body;
};

// What has been told, as kept in the preferences between runs.
struct Told {
    int trafficLevel = 0; // 0 nothing, 1 = 80 %, 2 = 95 %
    int expiryLevel = 0;  // 0 nothing, 1 = 3 days, 2 = 1 day, 3 = ended
    // The end date the expiry steps were told for.
    std::optional<qint64> expiryOf;

    bool operator==(const Told&) const = default;
};

// The reminders due for `subscribe` at `nowSeconds` (Unix time) after `told`, and what has
// been told once they are shown. No plan, no quota or no end date: nothing of that kind.
struct Outcome {
    std::vector<Reminder> due;
    Told told;
};
Outcome evaluate(const SubscribeData& subscribe, qint64 nowSeconds, const Told& told);

// The preferences' copy of Told ("plan_reminder_*"). The setting that turns the reminders
// off is reminder_setting::enabled.
Told load();
void save(const Told& told);

} // namespace plan_reminders

} // namespace ovelin
