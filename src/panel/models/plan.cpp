#include "panel/models/plan.h"

#include "panel/models/json_value_readers.h"
#include "panel/models/period.h"

#include <array>

namespace ovelin {

namespace {

std::optional<qint64> readPrice(const nlohmann::ordered_json& map, const PlanPeriod& period) {
    if (auto fen = json_read::readFen(json_read::field(map, period.key)))
        return fen;
    // field() reads null from a `prices` value that is not an object.
    const auto& prices = json_read::field(map, "prices");
    return _yuanToFen(json_read::field(prices, period.pricesAlias));
}

// The price fields in the order of kPlanPeriods.
using PriceField = std::optional<qint64> PlanData::*;
// Must follow kPlanPeriods entry by entry: swapped entries would store and return prices under the
// wrong period, and a missing one would leave a null member pointer at the end.
constexpr std::array<PriceField, kPlanPeriods.size()> kPriceFields{
    &PlanData::month_price,   &PlanData::quarter_price,  &PlanData::half_year_price,
    &PlanData::year_price,    &PlanData::two_year_price, &PlanData::three_year_price,
    &PlanData::onetime_price, &PlanData::reset_price};

} // namespace

PlanData PlanData::fromJson(const nlohmann::ordered_json& map) {
    using namespace json_read;
    PlanData plan;
    plan.id = _asInt(field(map, "id")).value_or(0);
    plan.name = textForm(field(map, "name"));
    plan.content = textForm(field(map, "content"));
    plan.transfer_enable = _asInt(field(map, "transfer_enable")).value_or(0);
    plan.renew = _asInt(field(map, "renew")).value_or(0);
    for (size_t i = 0; i < kPlanPeriods.size(); ++i)
        plan.*kPriceFields[i] = readPrice(map, kPlanPeriods[i]);
    return plan;
}

QList<PlanData> PlanData::listFromJson(const nlohmann::ordered_json& list) {
    QList<PlanData> plans;
    if (!list.is_array())
        return plans;
    for (const auto& element : list) {
        if (element.is_object())
            plans.append(fromJson(element));
    }
    return plans;
}

std::optional<qint64> PlanData::price(const QString& periodKey) const {
    for (size_t i = 0; i < kPlanPeriods.size(); ++i) {
        if (periodKey == QLatin1String(kPlanPeriods[i].key))
            return this->*kPriceFields[i];
    }
    // Keys without a price field, such as "deposit", end here.
    return std::nullopt;
}

} // namespace ovelin
