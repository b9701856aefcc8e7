// Deposits, gift cards, invitations and commission: "user/order/save" for a deposit (called
// from the order routes), both gift-card routes, "user/invite/*", "user/comm/config",
// "user/ticket/withdraw" and "user/transfer".
#include "envelopes.h"
#include "panel_server.h"
#include "routes.h"
#include "signed_in.h"
#include "wallet_state.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// The LL suffix makes the product 64-bit. Ten of these are 10,737,418,240, more than a 32-bit
// integer holds.
constexpr qint64 kGiB = 1024LL * 1024 * 1024;
// The codes a user may hold at once (V2Board's invite_gen_limit).
constexpr std::size_t kInviteCodeLimit = 5;

// An integer amount of the body: numbers truncated, integer texts parsed; none otherwise.
std::optional<qint64> amountParam(const Call& call, const char* name) {
    // The JSON type is looked at before the text form, so a float such as 12.9 becomes 12, while
    // the text "12.9" fails to parse and gives none. Range checks are left to the caller: -0.5
    // becomes 0 here and is then refused by transfer().
    const Json value = call.body.value(name, Json());
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float())
        return qint64(value.get<double>());
    bool ok = false;
    const qint64 parsedValue = call.param(name).toLongLong(&ok);
    return ok ? std::optional(parsedValue) : std::nullopt;
}

// --- Gift cards ------------------------------------------------------------------------

// A card's reward in both answer shapes: XiaoV2Board's {type, value} and XBoard's rewards.
struct GiftCard {
    // Matched exactly and with regard to case in redeem().
    const char* code;
    int type;
    // The unit depends on the type: 1050 is fen, 30 is days and 10 is GiB. A card with nothing to
    // count holds null.
    Json value;
    // The same reward under named keys, where traffic is in bytes: the card whose value is 10 has
    // 10 * kGiB here.
    Json rewards;
    // The only field that changes the account. Days, traffic, plan and device rewards are reported
    // in the answer but applied nowhere in redeem(), so such cards hold 0.
    qint64 balanceFen;
};

// Built once, on the first call, and shared by reference from then on. Callers must copy an entry
// before changing it, as redeem() does with the rewards.
const std::vector<GiftCard>& giftCards() {
    static const std::vector<GiftCard> cards = {
        {"GIFT-1050", 1, 1050, {{"balance", 1050}}, 1050},
        {"GIFT-10", 1, 1000, {{"balance", 1000}}, 1000},
        {"GIFT-DAYS", 2, 30, {{"expire_days", 30}}, 0},
        {"GIFT-TRAFFIC", 3, 10, {{"transfer_enable", 10 * kGiB}}, 0},
        {"GIFT-RESET", 4, nullptr, {{"reset_package", true}}, 0},
        {"GIFT-PLAN", 5, 30, {{"plan_id", 1}, {"plan_validity_days", 30}, {"balance", 500}}, 0},
        {"GIFT-DEVICE", 6, 3, {{"device_limit", 3}}, 0},
        {"GIFT-COMBO",
         1,
         500,
         {{"balance", 500}, {"transfer_enable", 10 * kGiB}, {"reset_package", true}},
         500},
    };
    return cards;
}

// The panels' English rejection texts: XBoard words them "The gift card …", the
// XiaoV2Board fork "Gift card …".
QString rejection(Flavour flavour, const char* what) {
    // The flavour picks the wording here, whichever of the two gift-card routes was called; the
    // route picks only the shape of a successful answer.
    const bool xboard = flavour == Flavour::XBoard;
    // An internal key, not text for the user. A key that matches no case below, such as "other",
    // ends at the last sentence.
    const QString w = QString::fromLatin1(what);
    if (w == QLatin1String("unknown"))
        return xboard ? QStringLiteral("The gift card does not exist")
                      : QStringLiteral("Gift card does not exist");
    if (w == QLatin1String("soon"))
        return xboard ? QStringLiteral("The gift card is not yet valid")
                      : QStringLiteral("Gift card is not yet valid");
    if (w == QLatin1String("expired"))
        return xboard ? QStringLiteral("The gift card has expired")
                      : QStringLiteral("Gift card has expired");
    if (w == QLatin1String("full"))
        return xboard ? QStringLiteral("The gift card usage limit has been reached")
                      : QStringLiteral("Gift card usage limit reached");
    if (w == QLatin1String("used"))
        return xboard ? QStringLiteral("The gift card has already been used by this user")
                      : QStringLiteral("Gift card has already been used");
    if (w == QLatin1String("empty"))
        return xboard ? QStringLiteral("Code cannot be empty")
                      : QStringLiteral("Giftcard cannot be empty");
    // A rule the client has no key for: shown as sent.
    return QStringLiteral("This gift card is not available to your account");
}

// Both gift-card routes end here. The fixed rejection codes are tested first, then whether this
// account has used the code, then the card table, so a used card is reported as used and not
// redeemed again.
Reply redeem(PanelState& state, Account& account, const QString& code, bool xboardShape) {
    const Flavour flavour = state.switches.flavour;
    // Only the emptiness check trims. The code itself is compared as sent, so "GIFT-10" with a
    // space in front is unknown.
    if (code.trimmed().isEmpty())
        return businessError(flavour, rejection(flavour, "empty"));
    // This code and the three after it are not in giftCards(). They are refused before anything is
    // recorded, so a test gets the same rejection every time.
    if (code == QLatin1String("GIFT-EXPIRED"))
        return businessError(flavour, rejection(flavour, "expired"));
    if (code == QLatin1String("GIFT-SOON"))
        return businessError(flavour, rejection(flavour, "soon"));
    if (code == QLatin1String("GIFT-FULL"))
        return businessError(flavour, rejection(flavour, "full"));
    if (code == QLatin1String("GIFT-OTHER"))
        return businessError(flavour, rejection(flavour, "other"));
    // The first attempt of an account creates its empty set. Use is tracked per account, so two
    // accounts can each redeem the same card once.
    auto& used = state.wallet.redeemed[account.id];
    if (used.contains(code))
        return businessError(flavour, rejection(flavour, "used"));
    for (const auto& card : giftCards()) {
        if (code != QLatin1String(card.code))
            continue;
        // Recorded only after a match, so a mistyped code stays "unknown" when sent again and does
        // not turn into "used".
        used.insert(code);
        // GIFT-1050 adds 1050 fen, that is 10.50 yuan; GIFT-DAYS adds 0.
        account.balance += int(card.balanceFen);
        const bool asText = state.switches.wrongTypes;
        if (xboardShape) {
            // GiftCardController::redeem.
            Json rewards = card.rewards;
            // Numbers become text, 1050 turning into "1050", while true in reset_package keeps its
            // type. The loop works on the copy, so the shared table stays numeric.
            if (asText) {
                for (auto& [key, value] : rewards.items()) {
                    if (value.is_number())
                        value = value.dump();
                }
            }
            return success(flavour, {{"message", "兑换成功！"},
                                     {"rewards", rewards},
                                     {"invite_rewards", nullptr},
                                     {"template_name", card.code}});
        }
        // XiaoV2Board's UserController::redeemgiftcard: `type` and `value` beside
        // "data": true, not inside it.
        Reply r = success(flavour, true);
        r.json["type"] = card.type;
        // The number check keeps the null of GIFT-RESET a real null; dump() would turn it into the
        // text "null". The type beside it stays a number even with wrongTypes on.
        r.json["value"] = asText && card.value.is_number() ? Json(card.value.dump()) : card.value;
        return r;
    }
    return businessError(flavour, rejection(flavour, "unknown"));
}

// --- Invitations -----------------------------------------------------------------------

Json inviteFetch(PanelState& state, Account& account) {
    // A reference to the stored record, so codes added by saveInviteCode() or set by the test
    // route appear in the next fetch.
    const auto& invite = state.wallet.inviteOf(account.id);
    // An array without keys, so the order of the five values is their only meaning and must not
    // change. The last one is read from the account, not the invite record, and therefore falls
    // after a transfer().
    Json stat = Json::array({invite.invitedUsers, invite.totalFen, invite.confirmingFen,
                             invite.ratePercent, account.commissionBalance});
    if (state.switches.wrongTypes) {
        for (auto& value : stat)
            value = value.dump();
    }
    return {{"codes", invite.codes}, {"stat", stat}};
}

// Returns one page of the commission records in their stored order, without sorting them.
Json inviteDetails(PanelState& state, Account& account, const Call& call) {
    const Json& records = state.wallet.inviteOf(account.id).records;
    // A missing or unreadable page number parses to 0 and is raised to 1, so the start index below
    // cannot be negative.
    const qint64 current = std::max<qint64>(1, call.query.queryItemValue("current").toLongLong());
    // Missing, unreadable, zero and negative sizes all end up as 10. There is no upper limit.
    qint64 size = call.query.queryItemValue("page_size").toLongLong();
    if (size <= 0)
        size = 10;
    Json page = Json::array();
    // With 13 records, page 2 of size 10 covers indexes 10 to 12, and page 3 starts at 20 and
    // yields an empty array. The cast keeps the comparison signed.
    for (qint64 i = (current - 1) * size; i < qint64(records.size()) && i < current * size; ++i) {
        // A copy, so the text conversion below does not reach the stored records.
        Json record = records[std::size_t(i)];
        // Plugins hand the columns on as text.
        if (state.switches.wrongTypes && record.is_object()) {
            for (const char* key : {"get_amount", "created_at", "order_amount"}) {
                if (record.contains(key) && record[key].is_number())
                    record[key] = record[key].dump();
            }
        }
        page.push_back(std::move(record));
    }
    return page;
}

// Adds one code to the account's list and answers true; the client sees the new code only by
// fetching the list again.
Reply saveInviteCode(PanelState& state, Account& account) {
    auto& codes = state.wallet.inviteOf(account.id).codes;
    // Counts every entry whatever its status. With five codes held, the sixth request is refused.
    if (codes.size() >= kInviteCodeLimit)
        return businessError(state.switches.flavour, QStringLiteral("已达到创建数量上限"));
    QString code;
    const char* letters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    for (int i = 0; i < 8; ++i)
        code += QLatin1Char(letters[QRandomGenerator::global()->bounded(32)]);
    // The id is worked out before the entry is added, so the first code of an account gets 1 and
    // the third gets 3. Numbering is separate for each account.
    codes.push_back({{"id", int(codes.size()) + 1},
                     {"user_id", account.id},
                     {"code", code.toStdString()},
                     {"status", 0},
                     {"pv", 0},
                     {"created_at", nowSeconds()},
                     {"updated_at", nowSeconds()}});
    return success(state.switches.flavour, true);
}

// The same for every signed-in account. The withdrawal settings come from the wallet state that
// the test route can change, and withdraw() checks against those same values.
Json commConfig(const PanelState& state) {
    return {{"withdraw_methods", state.wallet.withdrawMethods},
            {"withdraw_close", state.wallet.withdrawClose ? 1 : 0},
            {"currency", "CNY"},
            {"currency_symbol", "¥"},
            {"commission_distribution_enable", 0},
            {"commission_distribution_l1", nullptr},
            {"commission_distribution_l2", nullptr},
            {"commission_distribution_l3", nullptr}};
}

// Files a request rather than paying out: it leaves a withdrawal record and a support ticket. All
// the checks come before the first write, so a refused request leaves neither.
Reply withdraw(PanelState& state, Account& account, const Call& call) {
    const Flavour flavour = state.switches.flavour;
    if (state.wallet.withdrawClose)
        return businessError(flavour, QStringLiteral("用户不支持提现"));
    const QString method = call.param("withdraw_method");
    const QString target = call.param("withdraw_account");
    // Names one field even when both are missing, and then it is withdraw_method.
    if (method.isEmpty() || target.isEmpty())
        return validationError(method.isEmpty() ? QStringLiteral("withdraw_method")
                                                : QStringLiteral("withdraw_account"),
                               QStringLiteral("提现方式与提现账号不能为空"));
    // The test route can store any JSON as the methods, so entries that are not text are skipped;
    // reading them as a string would throw. The match is exact, including case.
    bool offered = false;
    for (const auto& m : state.wallet.withdrawMethods)
        offered = offered || (m.is_string() && m.get<std::string>() == method.toStdString());
    if (!offered)
        return businessError(flavour, QStringLiteral("提现方式不支持"));
    // The balance is in fen, so 100 is accepted and 99 refused.
    if (account.commissionBalance < 100)
        return businessError(flavour, QStringLiteral("当前余额不足最低提现额度"));
    // The request is for the whole commission balance. The amount is a snapshot: the balance
    // itself is not lowered here, so user/invite/fetch goes on showing it.
    state.wallet.withdrawals.push_back({{"account_id", account.id},
                                        {"withdraw_method", method.toStdString()},
                                        {"withdraw_account", target.toStdString()},
                                        {"amount", account.commissionBalance}});
    // TicketController::withdraw: a ticket of level 2 with the request as its message.
    const qint64 ticketId =
        state.tickets.create(flavour, account.id, QStringLiteral("[提现申请]本工单由系统发出"),
                             QStringLiteral("提现方式：%1\r\n提现账号：%2").arg(method, target),
                             QDateTime::currentMSecsSinceEpoch());
    // The level is set afterwards because create() is not given one. A user cannot reach level 2
    // through user/ticket/save, which accepts only 0.
    if (auto* t = state.tickets.find(account.id, ticketId))
        t->ticket["level"] = 2;
    return success(flavour, true);
}

// Moves commission into the account balance. Unlike saveDeposit(), it also accepts the amount as
// text or as a float, through amountParam().
Reply transfer(PanelState& state, Account& account, const Call& call) {
    const Flavour flavour = state.switches.flavour;
    const auto fen = amountParam(call, "transfer_amount");
    // The empty case has to be tested first, since the comparison reads the value.
    if (!fen || *fen <= 0)
        return validationError(QStringLiteral("transfer_amount"),
                               QStringLiteral("划转金额参数错误"));
    // Tested before the balance, so an amount that is both below the minimum and more than the
    // user has is reported as too low.
    if (*fen < state.wallet.transferMinFen)
        return businessError(flavour, QStringLiteral("划转金额低于最低额度"));
    if (*fen > account.commissionBalance)
        return businessError(flavour, QStringLiteral("推广佣金余额不足"));
    // Both sides move by the same amount, so their sum stays the same. With 1200 fen of commission
    // and a balance of 300, moving 500 leaves 700 and 800.
    account.commissionBalance -= int(*fen);
    account.balance += int(*fen);
    state.wallet.transfers.push_back({{"account_id", account.id}, {"transfer_amount", *fen}});
    return success(flavour, true);
}

} // namespace

// Creates an unpaid order and returns its trade number. Nothing is credited here; that is left to
// settleDeposit().
Reply saveDeposit(PanelState& state, const Call& call, Account& account) {
    const Flavour flavour = state.switches.flavour;
    // Only whole fen as a JSON integer are taken, like the panel's integer validation.
    const Json amount = call.body.value("deposit_amount", Json());
    // The type test must come first, because reading a text as a number throws. So "500" and 500.0
    // are both refused, and so is a missing amount, which becomes null.
    if (!amount.is_number_integer() || amount.get<qint64>() <= 0)
        return validationError(QStringLiteral("deposit_amount"), QStringLiteral("充值金额有误"));
    const qint64 fen = amount.get<qint64>();
    // The limit is inclusive: 100000 fen, or 1000 yuan, passes and 100001 does not.
    if (fen > 100000)
        return businessError(flavour, QStringLiteral("充值金额不能超过 1000 元"));
    // Any order of this account with status 0 blocks a new deposit, whether it is for a plan or an
    // earlier deposit.
    for (auto* o : state.commerce.ordersOf(account.id)) {
        if (o->order["status"] == 0)
            return businessError(flavour,
                                 QStringLiteral("您有未付款或开通中的订单，请稍后再试或将其取消"));
    }
    const qint64 bonus = depositBonus(fen);
    // The user pays total_amount and is credited get_amount, which includes the bonus: a bonus of
    // 500 on 10000 fen would credit 10500. The period "deposit" is what settleDeposit() recognises
    // the order by.
    Json order = {{"trade_no", state.commerce.nextTradeNo(nowSeconds()).toStdString()},
                  {"plan_id", 0},
                  {"period", "deposit"},
                  {"status", 0},
                  {"type", 9},
                  {"total_amount", fen},
                  {"balance_amount", nullptr},
                  {"surplus_amount", nullptr},
                  {"refund_amount", nullptr},
                  {"discount_amount", nullptr},
                  {"handling_amount", nullptr},
                  {"bounus", bonus},
                  {"get_amount", fen + bonus},
                  {"created_at", nowSeconds()},
                  {"updated_at", nowSeconds()}};
    // Copied out before the order is moved into the list, since the moved-from object can no
    // longer be relied on for its number.
    const Json tradeNo = order["trade_no"];
    state.commerce.orders.push_back({account.id, std::move(order)});
    return success(flavour, tradeNo);
}

// Credits a deposit to its account. The order is const and is not marked as settled, so a second
// call would credit it again: the caller has to call this once per paid order.
void settleDeposit(PanelState& state, int accountId, const Json& order) {
    // Orders of other kinds are passed over without effect, so the caller need not sort them out
    // first.
    if (order.value("period", Json()) != "deposit")
        return;
    for (auto& account : state.accounts) {
        // An order without get_amount credits 0, and an unknown account id changes nothing.
        if (account.id == accountId)
            account.balance += int(order.value("get_amount", Json(0)).get<qint64>());
    }
}

// Each handler holds the state by reference and reads flavour and switches on every request, so a
// change made by a test applies from the next call on.
void registerWalletRoutes(PanelServer& server) {
    PanelState& state = server.state();
    server.api("POST", QStringLiteral("user/redeemgiftcard"),
               signedIn(state, [&state](Account& account, const Call& call) {
                   return redeem(state, account, call.param("giftcard"), false);
               }));
    // Shares the record of used codes with user/redeemgiftcard: a card redeemed through one route
    // counts as used on the other. Both routes are open whatever the flavour.
    server.api("POST", QStringLiteral("user/gift-card/redeem"),
               signedIn(state, [&state](Account& account, const Call& call) {
                   return redeem(state, account, call.param("code"), true);
               }));
    server.api("GET", QStringLiteral("user/invite/fetch"),
               signedIn(state, [&state](Account& account, const Call&) {
                   return success(state.switches.flavour, inviteFetch(state, account));
               }));
    server.api("GET", QStringLiteral("user/invite/details"),
               signedIn(state, [&state](Account& account, const Call& call) {
                   return success(state.switches.flavour, inviteDetails(state, account, call));
               }));
    // A GET that changes state: each successful call adds a code, so repeating it uses up the
    // limit.
    server.api("GET", QStringLiteral("user/invite/save"),
               signedIn(state, [&state](Account& account, const Call&) {
                   return saveInviteCode(state, account);
               }));
    server.api("GET", QStringLiteral("user/comm/config"),
               signedIn(state, [&state](Account&, const Call&) {
                   return success(state.switches.flavour, commConfig(state));
               }));
    server.api("POST", QStringLiteral("user/ticket/withdraw"),
               signedIn(state, [&state](Account& account, const Call& call) {
                   return withdraw(state, account, call);
               }));
    server.api("POST", QStringLiteral("user/transfer"),
               signedIn(state, [&state](Account& account, const Call& call) {
                   return transfer(state, account, call);
               }));

    // Tests: read the wallet of the demo account (or `email`) and change its switches.
    server.plain("GET", QStringLiteral("/__test/wallet"), [&state](const Call& call) {
        const QString email = call.query.queryItemValue("email");
        Account* account = state.findByEmail(email.isEmpty() ? kDemoEmail : email);
        if (!account)
            return Reply::plainJson({{"message", "no such account"}}, 404);
        const auto& invite = state.wallet.inviteOf(account->id);
        // Balance, commission and codes belong to the chosen account, whereas withdrawals and
        // transfers list those of all accounts and have to be told apart by account_id.
        return Reply::plainJson({{"balance", account->balance},
                                 {"commission_balance", account->commissionBalance},
                                 {"codes", invite.codes},
                                 {"withdrawals", state.wallet.withdrawals},
                                 {"transfers", state.wallet.transfers}});
    });
    // Only the keys present in the body are changed. The account must exist even when just the
    // shared withdrawal settings are sent.
    server.plain("POST", QStringLiteral("/__test/wallet"), [&state](const Call& call) {
        const Json body = call.rawJson();
        if (!body.is_object())
            return Reply::plainJson({{"message", "expected an object"}}, 400);
        const QString email = body.contains("email") && body["email"].is_string()
                                  ? QString::fromStdString(body["email"].get<std::string>())
                                  : kDemoEmail;
        Account* account = state.findByEmail(email);
        if (!account)
            return Reply::plainJson({{"message", "no such account"}}, 404);
        auto& invite = state.wallet.inviteOf(account->id);
        // Accepts the boolean or the panel's own 0/1 form. Without a boolean, only the number 1
        // closes withdrawals; 2, null or a text such as "true" opens them.
        if (body.contains("withdraw_close"))
            state.wallet.withdrawClose = body["withdraw_close"].is_boolean()
                                             ? body["withdraw_close"].get<bool>()
                                             : body["withdraw_close"] == 1;
        // Stored unchecked and for all accounts, which is why withdraw() tests the type of each
        // entry.
        if (body.contains("withdraw_methods"))
            state.wallet.withdrawMethods = body["withdraw_methods"];
        // A value that is not a number is ignored without an error. Setting less than 100 brings
        // out the minimum rejection in withdraw().
        if (body.contains("commission_balance") && body["commission_balance"].is_number())
            account->commissionBalance = body["commission_balance"].get<int>();
        // Replaces the whole list, so sending five entries makes the next user/invite/save hit its
        // limit.
        if (body.contains("codes"))
            invite.codes = body["codes"];
        // Entries may be any JSON; inviteDetails() hands on those that are not objects unchanged.
        if (body.contains("records"))
            invite.records = body["records"];
        return Reply::plainJson({{"ok", true}});
    });
}

} // namespace fakepanel
