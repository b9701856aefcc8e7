#pragma once

#include "panel_switches.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>
#include <vector>

namespace fakepanel {

struct Account;

// What the panel sells and the orders it holds. Orders are kept in the shape the panel
// flavour writes them (XBoard names its periods "monthly" …); the plan is added when an
// order is read.
class CommerceState {
public:
    struct StoredOrder {
        int accountId = 0;
        nlohmann::ordered_json order;
    };

    // The catalogue of "user/plan/fetch" for `flavour`; a list set by a test replaces it.
    nlohmann::ordered_json plans(Flavour flavour) const;
    // The catalogue as "user/plan/fetch" answers it (servedPlan of each).
    nlohmann::ordered_json servedPlans(Flavour flavour) const;
    nlohmann::ordered_json planById(Flavour flavour, qint64 id) const;
    std::optional<nlohmann::ordered_json> testPlans;
    // Tests: "user/order/save" answers the trade number as a JSON number.
    bool numericTradeNo = false;
    // The panels' "surplus_enable": a plan change credits the unused value of the earlier
    // plan orders and marks them "已折抵" (status 4) once it opens. Off in the seeded demo,
    // whose amounts tests rely on.
    bool surplusCredit = false;

    // The seeded orders of the demo account: one per status, a deposit and a discount.
    void seed(Flavour flavour, qint64 now);
    std::vector<StoredOrder> orders;
    // The orders of one account, newest first.
    std::vector<StoredOrder*> ordersOf(int accountId);
    StoredOrder* find(int accountId, const QString& tradeNo);
    StoredOrder* findAny(const QString& tradeNo);
    QString nextTradeNo(qint64 now);

private:
    int m_sequence = 0;
};

// A period key as the client sends it ("month_price") or as XBoard names it ("monthly")
// → the name `flavour` stores; empty when the key names no period.
QString storedPeriod(Flavour flavour, const QString& key);
// A stored plan as the flavour's answers write it: XBoard's PlanResource turns the yuan of
// `prices` into the legacy price fields, (float) yuan * 100, and leaves `prices` out.
nlohmann::ordered_json servedPlan(Flavour flavour, const nlohmann::ordered_json& plan);
// The price field of a stored period in a plan record, in fen; none when not offered.
std::optional<qint64> planPriceFen(const nlohmann::ordered_json& plan, const QString& period);

// The payment methods: a percentage fee, a fixed fee, the account balance, and an app
// that only a phone can open.
nlohmann::ordered_json paymentMethods();

} // namespace fakepanel
