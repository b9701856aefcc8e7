#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace ovelin {

// One plan of "user/plan/fetch", or the `plan` object of a subscription. Prices are fen;
// an absent price means the period is not offered, 0 is a present price of 0.
struct PlanData {
    qint64 id = 0;
    QString name;
    // HTML, Markdown, a feature list or plain text.
    QString content;
    // Quota in gigabytes.
    qint64 transfer_enable = 0;
    // 1 when the plan can be renewed.
    qint64 renew = 0;
    std::optional<qint64> month_price;
    std::optional<qint64> quarter_price;
    std::optional<qint64> half_year_price;
    std::optional<qint64> year_price;
    std::optional<qint64> two_year_price;
    std::optional<qint64> three_year_price;
    std::optional<qint64> onetime_price;
    std::optional<qint64> reset_price;

    // A price field is read first, to the nearest fen (XBoard sends floats); XBoard's
    // `prices` object (yuan) stands in for a missing one.
    static PlanData fromJson(const nlohmann::ordered_json& map);
    // The object elements of a `data` list, in order; anything else is skipped.
    static QList<PlanData> listFromJson(const nlohmann::ordered_json& list);

    // The price of a period key ("month_price" …); none for other keys.
    std::optional<qint64> price(const QString& periodKey) const;

    bool operator==(const PlanData&) const = default;
};

} // namespace ovelin
