// user/plan, user/coupon and user/order: the catalogue, coupons, orders and their
// payment, with a payment page on the panel itself that marks an order paid.
#include "commerce_state.h"
#include "envelopes.h"
#include "panel_server.h"
#include "routes.h"
#include "wallet_state.h"

#include <cmath>

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// Wraps a route body so that it runs only for a signed-in user: authenticate yields either an
// account or a ready refusal, and a refusal is returned unchanged. The handler copies the body but
// keeps the state by reference, so the state must outlive the registered routes. The body gets the
// stored account itself, so its changes to balance or plan stay.
template <typename Body> Handler signedIn(PanelState& state, Body body) {
    return [&state, body](const Call& call) -> Reply {
        auto who = state.authenticate(call);
        if (auto* refusal = std::get_if<Reply>(&who))
            return *refusal;
        return body(call, *std::get<Account*>(who));
    };
}

// Reads an amount or id leniently, since request bodies and test orders may carry it as a number
// or as text. A fraction is cut off (12.9 gives 12), and null, a missing value passed as null, a
// boolean or text that is not a whole number gives 0. The callers rely on null counting as 0 for
// the unset amounts of an order.
qint64 number(const Json& value) {
    if (value.is_number())
        return qint64(value.get<double>());
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>()).toLongLong();
    return 0;
}

// The coupons: fixed 15 yuan, 15 %, 20 % limited to monthly billing, and an expired one.
std::optional<Json> coupon(Flavour flavour, const QString& code) {
    Json c = {{"id", 1},
              {"code", code.toStdString()},
              {"limit_use", nullptr},
              {"limit_plan_ids", nullptr},
              {"limit_period", nullptr},
              {"started_at", 1700000000},
              {"ended_at", 4102444800}};
    // Codes are matched exactly, including case. "EXPIRED" is not among them, so placing an order
    // with it ends in the same refusal as an unknown code; the coupon check route answers it
    // separately.
    if (code == QLatin1String("FIXED15")) {
        c["name"] = "立减 15 元";
        c["type"] = 1;
        c["value"] = 1500;
    } else if (code == QLatin1String("PCT15")) {
        c["name"] = "八五折";
        c["type"] = 2;
        c["value"] = 15;
    } else if (code == QLatin1String("MONTHLY20")) {
        c["name"] = "月付八折";
        c["type"] = 2;
        c["value"] = 20;
        // The limit is written in the period naming of the flavour because couponFits compares it
        // with a period that has gone through storedPeriod too.
        c["limit_period"] =
            Json::array({storedPeriod(flavour, QStringLiteral("month_price")).toStdString()});
    } else {
        return std::nullopt;
    }
    return c;
}

// The discount in fen for a price in fen. Type 1 is a fixed amount capped at the price: 1500 off a
// price of 1000 gives 1000. Otherwise the value is a percentage, rounded to the nearest fen: 15 %
// of 1999 is 299.85, so 300.
qint64 discountOf(const Json& c, qint64 price) {
    const qint64 value = number(c["value"]);
    if (number(c["type"]) == 1)
        return std::min(value, price);
    return qint64(std::llround(double(price) * double(value) / 100.0));
}

// Anything but an array means the coupon has no period limit; an empty array would fit no period.
// The period has to be in the stored naming, not as the client sent it.
bool couponFits(const Json& c, const QString& period) {
    const Json& limit = c["limit_period"];
    if (!limit.is_array())
        return true;
    for (const auto& p : limit) {
        if (p.is_string() && QString::fromStdString(p.get<std::string>()) == period)
            return true;
    }
    return false;
}

// The order is taken by value, so the plan is attached to the served copy and the stored order
// stays without it. A deposit has no plan in the catalogue and gets a small made-up one with id 0.
Json withPlan(const PanelState& state, Json order) {
    const qint64 planId = number(order["plan_id"]);
    if (order["period"] == "deposit")
        order["plan"] = {{"id", 0}, {"name", "deposit"}};
    else
        order["plan"] = servedPlan(state.switches.flavour,
                                   state.commerce.planById(state.switches.flavour, planId));
    return order;
}

// Only status 3 stamps the payment time. Cancelling passes 2; status 4 is written directly in
// openOrder, which leaves the earlier payment time of the credited order alone.
void setStatus(Json& order, int status) {
    order["status"] = status;
    if (status == 3)
        order["paid_at"] = nowSeconds();
}

// The pointer goes into the accounts vector, so it must not be kept across a call that adds an
// account.
Account* accountById(PanelState& state, int id) {
    for (auto& a : state.accounts) {
        if (a.id == id)
            return &a;
    }
    return nullptr;
}

// OrderService::open: a plan change marks the orders whose value it credited "已折抵"
// (status 4) and pays what the credit left over into the balance; the plan becomes the
// account's. A deposit credits its amount.
void openOrder(PanelState& state, int accountId, Json& order) {
    setStatus(order, 3);
    // Runs for every order and before the deposit check below, which then leaves the plan handling
    // to the other orders.
    settleDeposit(state, accountId, order);
    Account* account = accountById(state, accountId);
    if (!account || order.value("period", Json()) == "deposit")
        return;
    // Present only when creditPlanChange found something to credit; a missing key reads as null
    // and skips the loop. Despite the key's name the entries are trade numbers, so they are
    // compared with "trade_no". The old orders change status only here, on payment, so cancelling
    // the new order needs no repair of them.
    const Json credited = order.value("surplus_order_ids", Json());
    if (credited.is_array()) {
        for (auto* o : state.commerce.ordersOf(accountId)) {
            for (const auto& id : credited) {
                if (o->order.value("trade_no", Json()) == id)
                    o->order["status"] = 4;
            }
        }
    }
    // Null unless the credit exceeded the price, and number turns null into 0, so an ordinary
    // order adds nothing.
    account->balance += int(number(order.value("refund_amount", Json(0))));
    const qint64 planId = number(order.value("plan_id", Json(0)));
    const QString period = QString::fromStdString(order.value("period", std::string()));
    // A traffic reset is bought for a plan without switching to it, so it must not touch the
    // account's plan. Both period names are tested because the stored name depends on the flavour.
    if (planId > 0 && period != QLatin1String("reset_price") &&
        period != QLatin1String("reset_traffic"))
        account->planId = int(planId);
}

// OrderService::setOrderType for a plan change: the unused value of the completed plan
// orders is credited against the new one; more credit than price goes to the balance.
void creditPlanChange(PanelState& state, const Account& account, Json& order, qint64& total) {
    // Does nothing without a current plan, when the same plan is bought again, or while the
    // surplus switch is off; the order then keeps the type save gave it. `total` is the price
    // after any coupon and is lowered in place.
    const qint64 planId = number(order["plan_id"]);
    if (!state.commerce.surplusCredit || !account.planId || *account.planId == planId)
        return;
    order["type"] = 3;
    qint64 credit = 0;
    Json credited = Json::array();
    // The new order is not stored yet at this point, so the loop sees earlier ones only. Just paid
    // orders for a recurring period count: deposits, traffic resets and one-time purchases carry
    // no credit, and orders already credited have status 4 and cannot be used twice.
    for (auto* o : state.commerce.ordersOf(account.id)) {
        const Json& period = o->order["period"];
        if (o->order["status"] != 3 || period == "deposit" || period == "reset_price" ||
            period == "reset_traffic" || period == "onetime_price" || period == "onetime")
            continue;
        // The demo's proration: half of what was paid is still unused.
        credit += (number(o->order["total_amount"]) + number(o->order["balance_amount"])) / 2;
        credited.push_back(o->order["trade_no"]);
    }
    if (credit <= 0)
        return;
    order["surplus_amount"] = credit;
    order["surplus_order_ids"] = credited;
    // With a credit of 2000, a total of 1500 drops to 0 and 500 is noted as a refund, which
    // reaches the balance only when openOrder runs. A total of 5000 drops to 3000.
    if (credit >= total) {
        order["refund_amount"] = credit - total;
        total = 0;
    } else {
        total -= credit;
    }
}

// Places an order without paying it. Reductions apply in a fixed order: coupon, credit for the old
// plan, then balance. A price of 10000 with PCT15 becomes 8500, a credit of 2000 leaves 6500, and
// a balance of 1000 leaves 5500 to pay. Every refusal comes before the balance is touched, so a
// failed call changes no money.
Reply save(PanelState& state, const Call& call, Account& account) {
    // Deposits name no catalogue plan, so they have to branch off before the plan lookup would
    // refuse them.
    if (call.param("period") == QLatin1String("deposit"))
        return saveDeposit(state, call, account);
    const Flavour flavour = state.switches.flavour;
    const Json plan = state.commerce.planById(flavour, number(call.body.value("plan_id", Json())));
    if (!plan.is_object())
        return businessError(flavour, QStringLiteral("该订阅已售罄，请更换其它订阅"));
    const QString period = storedPeriod(flavour, call.param("period"));
    const auto price = planPriceFen(plan, period);
    if (period.isEmpty() || !price)
        return businessError(flavour, QStringLiteral("该订阅周期无法进行购买，请选择其它周期"));
    // One unpaid order per account at a time; the user has to pay or cancel it before placing
    // another.
    for (auto* o : state.commerce.ordersOf(account.id)) {
        if (o->order["status"] == 0)
            return businessError(flavour,
                                 QStringLiteral("您有未付款或开通中的订单，请稍后再试或将其取消"));
    }
    // Type 1 is an account without a plan, type 2 one that has a plan; creditPlanChange may turn
    // it into 3. The null amounts mean "not used" and are filled in below as they apply.
    Json order = {{"trade_no", state.commerce.nextTradeNo(nowSeconds()).toStdString()},
                  {"plan_id", plan["id"]},
                  {"period", period.toStdString()},
                  {"status", 0},
                  {"type", account.planId ? 2 : 1},
                  {"total_amount", *price},
                  {"balance_amount", nullptr},
                  {"surplus_amount", nullptr},
                  {"refund_amount", nullptr},
                  {"discount_amount", nullptr},
                  {"handling_amount", nullptr},
                  {"created_at", nowSeconds()},
                  {"updated_at", nowSeconds()}};
    qint64 total = *price;
    const QString code = call.param("coupon_code");
    if (!code.isEmpty()) {
        const auto c = coupon(flavour, code);
        if (!c || !couponFits(*c, period))
            return businessError(flavour, QStringLiteral("优惠券无效"));
        const qint64 discount = std::min(discountOf(*c, total), total);
        order["discount_amount"] = discount;
        total -= discount;
    }
    creditPlanChange(state, account, order, total);
    // The balance is taken now, not at checkout, and the amount is recorded so that cancel can
    // give it back. An order already covered by credit leaves the balance alone.
    if (account.balance > 0 && total > 0) {
        const qint64 fromBalance = std::min<qint64>(account.balance, total);
        account.balance -= int(fromBalance);
        order["balance_amount"] = fromBalance;
        total -= fromBalance;
    }
    // Replaces the list price with what is still owed. This can be 0, yet the order stays unpaid
    // until checkout opens it.
    order["total_amount"] = total;
    // Copied first because the order is moved into the list on the next line.
    const Json tradeNo = order["trade_no"];
    state.commerce.orders.push_back({account.id, std::move(order)});
    // A test switch that answers the trade number as a JSON number, while the stored order keeps
    // it as text. The text must be digits that fit a 64-bit integer, or std::stoll throws.
    if (state.commerce.numericTradeNo)
        return success(flavour, std::stoll(tradeNo.get<std::string>()));
    return success(flavour, tradeNo);
}

// Only the owner's orders are searched, so another user's trade number counts as unknown. Only an
// unpaid order can be cancelled, and since its status changes, a second call is refused and the
// balance share is returned once.
Reply cancel(PanelState& state, const Call& call, Account& account) {
    auto* stored = state.commerce.find(account.id, call.param("trade_no"));
    if (!stored)
        return businessError(state.switches.flavour, QStringLiteral("订单不存在"));
    if (stored->order["status"] != 0)
        return businessError(state.switches.flavour, QStringLiteral("只可以取消待支付订单"));
    setStatus(stored->order, 2);
    account.balance += int(number(stored->order["balance_amount"]));
    return success(state.switches.flavour, true);
}

// Pays or starts paying an unpaid order. The answer is `true` when the order is settled on the
// spot, and a text to open or show when payment happens elsewhere; in that case the order stays at
// status 0.
Reply checkout(PanelState& state, const Call& call, Account& account) {
    const Flavour flavour = state.switches.flavour;
    auto* stored = state.commerce.find(account.id, call.param("trade_no"));
    if (!stored)
        return businessError(flavour, QStringLiteral("订单不存在或已支付"));
    Json& order = stored->order;
    if (order["status"] != 0)
        return businessError(flavour, QStringLiteral("订单不存在或已支付"));
    const qint64 total = number(order["total_amount"]);
    // Nothing left to pay after coupon, credit or balance: the order opens at once, whatever
    // method the client sent.
    if (total <= 0) {
        openOrder(state, account.id, order);
        return success(flavour, true);
    }
    const qint64 method = call.param("method").toLongLong();
    switch (method) {
    case 1:
    case 2: {
        order["payment_id"] = method;
        const Json methods = paymentMethods();
        // The method number serves as a position in the list, so paymentMethods must keep these
        // two as its first entries. The fee is the fixed part plus a percentage: a total of 10000
        // with 100 fixed and 2 % gives 300. It is recorded beside the total, not added to it.
        const Json& m = methods[size_t(method - 1)];
        const double fee = number(m["handling_fee_fixed"]) +
                           double(total) * double(number(m["handling_fee_percent"])) / 100.0;
        order["handling_amount"] = qint64(std::llround(fee));
        const QString page = state.baseUrl + QStringLiteral("/pay/") + call.param("trade_no");
        return success(flavour, page.toStdString());
    }
    // Payment from the balance, all or nothing. As save already drains the balance, an order it
    // made can pass here only if the balance has grown since.
    case 3:
        if (account.balance < total)
            return businessError(flavour, QStringLiteral("余额不足"));
        account.balance -= int(total);
        // Added to the share taken at saving: 1000 then and 5500 now make 6500. Moving the sum out
        // of the total keeps their sum right for creditPlanChange later.
        order["balance_amount"] = number(order["balance_amount"]) + total;
        order["total_amount"] = 0;
        openOrder(state, account.id, order);
        return success(flavour, true);
    // Hands out a text for the client to show and leaves the order unpaid.
    case 4:
        return success(flavour,
                       ("weixin://wxpay/bizpayurl?pr=" + call.param("trade_no")).toStdString());
    // Also reached when the method is missing or not a number, since the conversion then gives 0.
    default:
        return businessError(flavour, QStringLiteral("支付方式不可用"));
    }
}

// The payment page a checkout hands out: opening it pays the order.
Reply payPage(PanelState& state, const Call& call) {
    // The trade number is the last part of the path. The page is opened without a sign-in, so the
    // order is looked up among all accounts and its own account id decides who is credited.
    const QString tradeNo = call.path.section(QLatin1Char('/'), -1);
    auto* stored = state.commerce.findAny(tradeNo);
    if (!stored)
        return Reply::text("<h1>订单不存在</h1>", "text/html; charset=utf-8");
    // Only an unpaid order is opened, so reloading the page does not credit a refund or deposit
    // again.
    if (stored->order["status"] == 0) {
        openOrder(state, stored->accountId, stored->order);
    }
    Reply r = Reply::text("<!doctype html><meta charset=utf-8><title>支付</title>"
                          "<h1>支付成功</h1><p>可以回到客户端了。</p>",
                          "text/html; charset=utf-8");
    r.gateway = false;
    return r;
}

// A missing or non-text "email" means the demo account; an address nobody uses gives null, which
// the caller has to check.
Account* accountFor(PanelState& state, const Json& body) {
    const QString email = body.contains("email") && body["email"].is_string()
                              ? QString::fromStdString(body["email"].get<std::string>())
                              : kDemoEmail;
    return state.findByEmail(email);
}

} // namespace

// The handlers keep references into the server's state, and the flavour is held as a pointer, so a
// flavour changed while the panel runs applies from the next request on.
void registerCommerceRoutes(PanelServer& server) {
    PanelState& state = server.state();
    const Flavour* flavour = &state.switches.flavour;
    server.api("GET", QStringLiteral("user/plan/fetch"),
               signedIn(state, [&state, flavour](const Call&, Account&) {
                   return success(*flavour, state.commerce.servedPlans(*flavour));
               }));
    server.api("POST", QStringLiteral("user/coupon/check"),
               signedIn(state, [flavour](const Call& call, Account&) {
                   const QString code = call.param("code");
                   if (code == QLatin1String("EXPIRED"))
                       return businessError(*flavour, QStringLiteral("优惠券已过期"));
                   const auto c = coupon(*flavour, code);
                   if (!c)
                       return businessError(*flavour, QStringLiteral("优惠券无效"));
                   // The period limit is not checked here: the coupon is served with its
                   // "limit_period", and save enforces it when the order is placed.
                   return success(*flavour, *c);
               }));
    server.api("GET", QStringLiteral("user/order/fetch"),
               signedIn(state, [&state](const Call&, Account& account) {
                   Json list = Json::array();
                   for (auto* o : state.commerce.ordersOf(account.id))
                       list.push_back(withPlan(state, o->order));
                   return success(state.switches.flavour, list);
               }));
    server.api("GET", QStringLiteral("user/order/detail"),
               signedIn(state, [&state](const Call& call, Account& account) {
                   auto* o = state.commerce.find(account.id, call.param("trade_no"));
                   if (!o)
                       return businessError(state.switches.flavour, QStringLiteral("订单不存在"));
                   return success(state.switches.flavour, withPlan(state, o->order));
               }));
    server.api("GET", QStringLiteral("user/order/check"),
               signedIn(state, [&state](const Call& call, Account& account) {
                   auto* o = state.commerce.find(account.id, call.param("trade_no"));
                   if (!o)
                       return businessError(state.switches.flavour, QStringLiteral("订单不存在"));
                   // Answers the bare status value rather than the order, so a client waiting for
                   // the payment page to be opened sees it go from 0 to 3.
                   return success(state.switches.flavour, o->order["status"]);
               }));
    server.api("GET", QStringLiteral("user/order/getPaymentMethod"),
               signedIn(state, [flavour](const Call&, Account&) {
                   return success(*flavour, paymentMethods());
               }));
    server.api("POST", QStringLiteral("user/order/save"),
               signedIn(state, [&state](const Call& call, Account& account) {
                   return save(state, call, account);
               }));
    server.api("POST", QStringLiteral("user/order/cancel"),
               signedIn(state, [&state](const Call& call, Account& account) {
                   return cancel(state, call, account);
               }));
    server.api("POST", QStringLiteral("user/order/checkout"),
               signedIn(state, [&state](const Call& call, Account& account) {
                   return checkout(state, call, account);
               }));
    server.plain("GET", QStringLiteral("/pay/"),
                 [&state](const Call& call) { return payPage(state, call); });

    // Tests: read every order; replace an account's orders (any JSON, as it will be
    // served) or the catalogue (null restores the demo plans).
    server.plain("GET", QStringLiteral("/__test/orders"), [&state](const Call&) {
        Json list = Json::array();
        for (const auto& o : state.commerce.orders)
            list.push_back({{"account_id", o.accountId}, {"order", o.order}});
        return Reply::plainJson(list);
    });
    server.plain("POST", QStringLiteral("/__test/orders"), [&state](const Call& call) {
        const Json body = call.rawJson();
        Account* account = body.is_object() ? accountFor(state, body) : nullptr;
        // value(), not [] on a const object: a missing key would be read past the end.
        if (!account || !body.value("orders", Json()).is_array())
            return Reply::plainJson({{"message", "expected {email?, orders: [...]}"}}, 400);
        // Only this account's orders are dropped, so an empty list clears them and other accounts
        // keep theirs. The new ones are stored unchecked and exactly as sent.
        std::erase_if(state.commerce.orders,
                      [&](const auto& o) { return o.accountId == account->id; });
        for (const auto& o : body["orders"])
            state.commerce.orders.push_back({account->id, o});
        return Reply::plainJson({{"orders", body["orders"].size()}});
    });
    server.plain("POST", QStringLiteral("/__test/commerce"), [&state](const Call& call) {
        const Json body = call.rawJson();
        const Json numeric = body.is_object() ? body.value("numeric_trade_no", Json()) : Json();
        const Json surplus = body.is_object() ? body.value("surplus_credit", Json()) : Json();
        // One boolean is enough. A switch that is absent or of another type keeps its current
        // value as long as the other one is valid.
        if (!numeric.is_boolean() && !surplus.is_boolean())
            return Reply::plainJson(
                {{"message", "expected {numeric_trade_no?: bool, surplus_credit?: bool}"}}, 400);
        if (numeric.is_boolean())
            state.commerce.numericTradeNo = numeric.get<bool>();
        if (surplus.is_boolean())
            state.commerce.surplusCredit = surplus.get<bool>();
        return Reply::plainJson({{"ok", true}});
    });
    server.plain("POST", QStringLiteral("/__test/plans"), [&state](const Call& call) {
        const Json body = call.rawJson();
        // The key must be present even for null, so an empty object is refused instead of
        // restoring the demo plans.
        if (!body.is_object() || !body.contains("plans"))
            return Reply::plainJson({{"message", "expected {plans: any JSON or null}"}}, 400);
        if (body["plans"].is_null())
            state.commerce.testPlans.reset();
        else
            state.commerce.testPlans = body["plans"];
        return Reply::plainJson({{"ok", true}});
    });
}

} // namespace fakepanel
