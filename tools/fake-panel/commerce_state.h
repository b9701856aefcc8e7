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
    nlohmann::ordered_json planById(Flavour flavour, qint64 id) const;
    std::optional<nlohmann::ordered_json> testPlans;
    // Tests: "user/order/save" answers the trade number as a JSON number.
    bool numericTradeNo = false;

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
// The price field of a stored period in a plan record, in fen; none when not offered.
std::optional<qint64> planPriceFen(const nlohmann::ordered_json& plan, const QString& period);

// The payment methods: a percentage fee, a fixed fee, the account balance, and an app
// that only a phone can open.
nlohmann::ordered_json paymentMethods();

} // namespace fakepanel
