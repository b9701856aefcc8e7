#pragma once

#include <QString>

#include <array>

namespace ovelin {

// A billing period is named by the key of its price field ("month_price" …), the same in
// plans, orders and the order form.
struct PlanPeriod {
    const char* key;
    // The key of the same price in the XBoard `prices` object, given in yuan.
    const char* pricesAlias;
};

// The eight priced periods of a plan, in display order.
inline constexpr std::array<PlanPeriod, 8> kPlanPeriods{{
    {"month_price", "monthly"},
    {"quarter_price", "quarterly"},
    {"half_year_price", "half_yearly"},
    {"year_price", "yearly"},
    {"two_year_price", "two_yearly"},
    {"three_year_price", "three_yearly"},
    {"onetime_price", "onetime"},
    {"reset_price", "reset_traffic"},
}};

// The translation key naming a period ("purchase.monthly"), or none for other keys.
const char* periodLabelKey(const QString& periodKey);
// Display text of a period key; an unknown key is shown as itself, the empty key as "".
QString _periodLabel(const QString& periodKey);

} // namespace ovelin
