/*
 * Maps period keys to translation keys and then to display text, with a linear search over a fixed
 * table.
 */
#include "panel/models/period.h"

#include "shell/localization.h"

#include <utility>

namespace ovelin {

const char* periodLabelKey(const QString& periodKey) {
    // QT_TRID_NOOP only marks the ids for translation; trId() looks the text up on each call.
    // "deposit" has a label here although it is no priced period in kPlanPeriods.
    static constexpr std::pair<const char*, const char*> labels[] = {
        {"month_price", QT_TRID_NOOP("purchase.monthly")},
        {"quarter_price", QT_TRID_NOOP("purchase.quarterly")},
        {"half_year_price", QT_TRID_NOOP("purchase.half_yearly")},
        {"year_price", QT_TRID_NOOP("purchase.yearly")},
        {"two_year_price", QT_TRID_NOOP("purchase.two_years")},
        {"three_year_price", QT_TRID_NOOP("purchase.three_years")},
        {"onetime_price", QT_TRID_NOOP("purchase.one_time")},
        {"reset_price", QT_TRID_NOOP("purchase.reset_traffic")},
        {"deposit", QT_TRID_NOOP("purchase.deposit")},
    };
    for (const auto& [key, label] : labels) {
        if (periodKey == QLatin1String(key))
            return label;
    }
    // Null tells _periodLabel to show the key itself.
    return nullptr;
}

QString _periodLabel(const QString& periodKey) {
    const char* label = periodLabelKey(periodKey);
    return label ? trId(label) : periodKey;
}

} // namespace ovelin
