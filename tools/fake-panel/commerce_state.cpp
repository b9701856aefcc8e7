/*
 * Builds the shop data of a fake panel: plan records, the form in which a client receives them,
 * and the orders of each account. Plans are made afresh on each call, unless a test has set its
 * own list, while orders stay in the CommerceState and are handed out as pointers into it. The
 * kPeriods table links the two spellings of a billing period, and writing a plan, storing a period
 * and looking up a price all go through it. Amounts are whole fen, except in XBoard's `prices`
 * object, which holds yuan.
 */
#include "commerce_state.h"

#include "demo_data.h"

#include <cmath>
#include <cstdlib>

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// Price field → XBoard `prices` key.
constexpr std::pair<const char*, const char*> kPeriods[] = {
    {"month_price", "monthly"},         {"quarter_price", "quarterly"},
    {"half_year_price", "half_yearly"}, {"year_price", "yearly"},
    {"two_year_price", "two_yearly"},   {"three_year_price", "three_yearly"},
    {"onetime_price", "onetime"},       {"reset_price", "reset_traffic"}};

// A plan written the way `flavour` writes it: fen under the price fields, or XBoard's
// `prices` object in yuan.
Json plan(Flavour flavour, int id, const char* name, int gigabytes, const char* content,
          std::initializer_list<std::pair<const char*, qint64>> prices) {
    Json p = {{"id", id},
              {"group_id", 1},
              {"transfer_enable", gigabytes},
              {"name", name},
              {"speed_limit", nullptr},
              {"show", flavour == Flavour::XBoard ? Json(true) : Json(1)},
              {"renew", flavour == Flavour::XBoard ? Json(true) : Json(1)},
              {"content", content}};
    if (flavour == Flavour::XBoard) {
        // Only the periods on offer get a key here, so 800 fen under "month_price" becomes just
        // "monthly": 8.0.
        Json yuan = Json::object();
        for (const auto& [key, fen] : prices) {
            for (const auto& [field, alias] : kPeriods) {
                // The string_view makes this a comparison of text; two plain char pointers would
                // be compared by address.
                if (std::string_view(field) == key)
                    yuan[alias] = double(fen) / 100.0;
            }
        }
        p["prices"] = yuan;
    } else {
        for (const auto& [field, alias] : kPeriods) {
            // Each price field is written, null first, so that a period not on offer stays
            // distinct from one that costs 0.
            p[field] = nullptr;
            for (const auto& [key, fen] : prices) {
                if (std::string_view(field) == key)
                    p[field] = fen;
            }
        }
    }
    p["created_at"] = 1700000000;
    return p;
}

Json demoPlans(Flavour flavour) {
    Json list = Json::array();
    list.push_back(planRecord(flavour, kDemoPlanId));
    list.push_back(plan(flavour, 3, "Lite 轻量", 50,
                        R"([{"feature":"50 GB 每月流量","support":true},)"
                        R"({"feature":"香港、日本节点","support":true},)"
                        R"({"feature":"流媒体解锁","support":false}])",
                        {{"month_price", 800}, {"quarter_price", 2200}, {"year_price", 8000}}));
    list.push_back(plan(flavour, 4, "Max 年付", 500,
                        "## 旗舰套餐\n- **500 GB** 每月流量\n- 全部地区节点\n- 专线中转",
                        {{"year_price", 36000}, {"two_year_price", 68000}}));
    list.push_back(planRecord(flavour, kTrafficPackPlanId));
    // A price of 0 is a real offer: planPriceFen returns 0 for it, not an empty optional.
    list.push_back(plan(flavour, 5, "体验版", 5, "免费体验，每月 5 GB", {{"month_price", 0}}));
    return list;
}

// The adjustment amounts start as null, and seed() overwrites the ones an order needs.
Json order(const QString& tradeNo, int planId, const QString& period, int status, qint64 createdAt,
           qint64 total) {
    return {{"trade_no", tradeNo.toStdString()},
            {"plan_id", planId},
            {"period", period.toStdString()},
            {"status", status},
            {"type", 1},
            {"total_amount", total},
            {"balance_amount", nullptr},
            {"surplus_amount", nullptr},
            {"refund_amount", nullptr},
            {"discount_amount", nullptr},
            {"handling_amount", nullptr},
            {"created_at", createdAt},
            {"updated_at", createdAt}};
}

} // namespace

// Both spellings are accepted whatever the flavour, so a name that is already stored maps to
// itself: "month_price" and "monthly" both give "monthly" for XBoard and "month_price" otherwise.
// A word outside the table, such as "deposit", gives an empty string.
QString storedPeriod(Flavour flavour, const QString& key) {
    for (const auto& [field, alias] : kPeriods) {
        if (key == QLatin1String(field) || key == QLatin1String(alias))
            return QLatin1String(flavour == Flavour::XBoard ? alias : field);
    }
    return {};
}

std::optional<qint64> planPriceFen(const Json& plan, const QString& period) {
    for (const auto& [field, alias] : kPeriods) {
        if (period != QLatin1String(field) && period != QLatin1String(alias))
            continue;
        // A numeric price field wins and is taken as fen; null falls through to `prices`. The
        // conversion to an integer cuts off fractions, so pass the stored plan here and not the
        // result of servedPlan, whose 1998.9999999999998 would become 1998.
        if (const auto it = plan.find(field); it != plan.end() && it->is_number())
            return it->get<qint64>();
        const auto prices = plan.find("prices");
        if (prices != plan.end() && prices->is_object()) {
            const auto yuan = prices->find(alias);
            // Rounding removes the binary noise of the multiplication: 19.99 yuan becomes 1999
            // fen, where truncation would give 1998.
            if (yuan != prices->end() && yuan->is_number())
                return qint64(std::llround(yuan->get<double>() * 100));
            if (yuan != prices->end() && yuan->is_string())
                return qint64(std::llround(std::stod(yuan->get<std::string>()) * 100));
        }
        // A period belongs to one row of the table, so no later row could match.
        return std::nullopt;
    }
    return std::nullopt;
}

Json servedPlan(Flavour flavour, const Json& plan) {
    // Records that cannot be converted pass through unchanged, which lets a test list hold entries
    // that are not plans.
    if (flavour != Flavour::XBoard || !plan.is_object())
        return plan;
    const auto prices = plan.find("prices");
    if (prices == plan.end() || !prices->is_object())
        return plan;
    // XBoard's PlanResource: each legacy price field is (float) yuan * 100 in double
    // precision, binary noise included (19.99 gives 1998.9999999999998); the `prices`
    // object itself is not sent.
    Json out = Json::object();
    // ordered_json keeps insertion order, so the copied keys come first and the price fields are
    // appended after them.
    for (const auto& [key, value] : plan.items()) {
        if (key == "prices")
            continue;
        out[key] = value;
    }
    for (const auto& [field, alias] : kPeriods) {
        const auto yuan = prices->find(alias);
        // A missing key and an explicit null both end as null, so a converted plan carries all the
        // price fields.
        if (yuan == prices->end() || yuan->is_null()) {
            out[field] = nullptr;
            continue;
        }
        double y = 0;
        if (yuan->is_number())
            y = yuan->get<double>();
        else if (yuan->is_string())
            y = std::atof(yuan->get<std::string>().c_str());
        out[field] = y * 100;
    }
    return out;
}

// A test list is returned as it stands for any flavour, so it has to be written in the flavour
// under test.
Json CommerceState::plans(Flavour flavour) const {
    return testPlans ? *testPlans : demoPlans(flavour);
}

// A test catalogue that is not an array is answered as it is, without conversion.
Json CommerceState::servedPlans(Flavour flavour) const {
    Json list = plans(flavour);
    if (!list.is_array())
        return list;
    for (auto& p : list)
        p = servedPlan(flavour, p);
    return list;
}

// Returns a copy of the stored form, with prices not yet converted, or JSON null when neither list
// has the id. A record without an id reads as null, which equals no number, and is skipped.
Json CommerceState::planById(Flavour flavour, qint64 id) const {
    for (const auto& p : plans(flavour)) {
        if (p.is_object() && p.value("id", Json()) == id)
            return p;
    }
    // Plans bought earlier stay readable when a test replaced the catalogue.
    for (const auto& p : demoPlans(flavour)) {
        if (p.value("id", Json()) == id)
            return p;
    }
    return nullptr;
}

// The time is followed by a counter padded to six digits: 1700000000 and the first call give
// "1700000000000001". seed() leaves the counter running, so numbers made within the same second
// still differ after a reseed.
QString CommerceState::nextTradeNo(qint64 now) {
    return QStringLiteral("%1%2").arg(now).arg(++m_sequence, 6, 10, QLatin1Char('0'));
}

void CommerceState::seed(Flavour flavour, qint64 now) {
    // The test settings are reset together with the orders, so nothing set before a seed carries
    // over.
    orders.clear();
    testPlans.reset();
    numericTradeNo = false;
    surplusCredit = false;
    const auto period = [flavour](const char* key) {
        return storedPeriod(flavour, QLatin1String(key));
    };
    const qint64 day = 86400;
    // Oldest first; lists show newest first.
    Json deposit =
        order(nextTradeNo(now - 60 * day), 0, QStringLiteral("deposit"), 3, now - 60 * day, 10000);
    deposit["plan_id"] = 0;
    deposit["bounus"] = 1000;
    // The amount credited is the payment plus the bonus: 10000 + 1000 = 11000.
    deposit["get_amount"] = 11000;
    Json completed = order(nextTradeNo(now - 45 * day), kDemoPlanId, period("quarter_price"), 3,
                           now - 45 * day, 3500);
    completed["discount_amount"] = 500;
    Json cancelled =
        order(nextTradeNo(now - 30 * day), 3, period("month_price"), 2, now - 30 * day, 800);
    Json opening = order(nextTradeNo(now - 20 * day), kDemoPlanId, period("month_price"), 1,
                         now - 20 * day, 1500);
    Json discounted = order(nextTradeNo(now - 10 * day), kTrafficPackPlanId,
                            period("onetime_price"), 4, now - 10 * day, 5000);
    Json pending = order(nextTradeNo(now - 2 * day), kDemoPlanId, period("year_price"), 0,
                         now - 2 * day, 14000);
    // The order of this list is what ordersOf relies on, as it does not sort by created_at. All
    // the seeded orders belong to account 1.
    for (Json* o : {&deposit, &completed, &cancelled, &opening, &discounted, &pending})
        orders.push_back({1, std::move(*o)});
}

// Walks the vector backwards, so the order appended last comes first. The pointers refer to
// elements of `orders` and become invalid when an order is added or seed() runs.
std::vector<CommerceState::StoredOrder*> CommerceState::ordersOf(int accountId) {
    std::vector<StoredOrder*> list;
    for (auto it = orders.rbegin(); it != orders.rend(); ++it) {
        if (it->accountId == accountId)
            list.push_back(&*it);
    }
    return list;
}

// An order of another account gives null, just like an unknown number.
CommerceState::StoredOrder* CommerceState::find(int accountId, const QString& tradeNo) {
    StoredOrder* order = findAny(tradeNo);
    return order && order->accountId == accountId ? order : nullptr;
}

CommerceState::StoredOrder* CommerceState::findAny(const QString& tradeNo) {
    for (auto& o : orders) {
        // A trade number held as a JSON number is compared through its printed digits, so callers
        // can search by text in both cases.
        const Json& t = o.order["trade_no"];
        const QString text = t.is_string() ? QString::fromStdString(t.get<std::string>())
                                           : QString::fromStdString(t.dump());
        if (text == tradeNo)
            return &o;
    }
    return nullptr;
}

// Each method has both fee fields, with null where that kind of fee does not apply.
Json paymentMethods() {
    return Json::array({
        {{"id", 1},
         {"name", "支付宝"},
         {"payment", "AlipayF2F"},
         {"icon", nullptr},
         {"handling_fee_fixed", nullptr},
         {"handling_fee_percent", 1}},
        {{"id", 2},
         {"name", "USDT"},
         {"payment", "Coinbase"},
         {"icon", nullptr},
         {"handling_fee_fixed", 100},
         {"handling_fee_percent", nullptr}},
        {{"id", 3},
         {"name", "余额支付"},
         {"payment", "Balance"},
         {"icon", nullptr},
         {"handling_fee_fixed", nullptr},
         {"handling_fee_percent", nullptr}},
        {{"id", 4},
         {"name", "微信（手机 App）"},
         {"payment", "WechatApp"},
         {"icon", nullptr},
         {"handling_fee_fixed", nullptr},
         {"handling_fee_percent", nullptr}},
    });
}

} // namespace fakepanel
