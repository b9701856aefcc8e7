// check-panel: signs in to an operator's panel through the client's own API client and
// readers, walks every call the screens read from, and prints what the screens would show
// and what the client could not read. It sends nothing that creates or changes anything:
// the only POST is the sign-in.
#include "panel_report.h"
#include "subscription_card.h"
#include "tool_command.h"

#include "account/passport_calls.h"
#include "account/update_checker.h"
#include "commerce/order_view.h"
#include "commerce/purchase_page_state.h"
#include "commerce/wallet_rules.h"
#include "panel/api_client.h"
#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "panel/models/json_value_readers.h"
#include "panel/models/money.h"
#include "panel/models/notice.h"
#include "panel/models/payment.h"
#include "panel/models/period.h"
#include "panel/models/plan.h"
#include "panel/models/record_parse_error.h"
#include "panel/models/ticket.h"
#include "panel/models/traffic_utils.h"
#include "panel/models/user_subscribe.h"
#include "panel/user_agent.h"
#include "settings/settings_rules.h"
#include "shell/app_config.h"
#include "shell/localization.h"
#include "tickets/ticket_view.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>
#include <cstdio>

namespace {

using namespace ovelin;
using tool::Json;
using tool::PanelReport;

const char* const kUsage =
    "usage: ovelin-tool check-panel --api URL --backend V2Board|XiaoV2Board|XBoard\n"
    "         --email E (--password P | --password-stdin) [--locale zh-CN]\n"
    "         [--encrypt-secret S] [--api-prefix P]\n"
    "  --api             the panel's base URL (the part before the API prefix)\n"
    "  --encrypt-secret  the panel sits behind the encrypted gateway with this secret\n"
    "Prints one JSON document; exit 0 when everything was read, 1 with problems, 2 when\n"
    "the sign-in failed (or the options are wrong).\n";

// How many tickets and orders get their own detail call: enough for any real account,
// and a bound on what one run asks of the panel.
constexpr int kDetailLimit = 50;

// What parse() accepted: `api` has had one trailing slash removed, `backend` is one of the three
// known names, and a secret that is present is not empty.
struct Options {
    QString api;
    QString backend;
    QString email;
    QString password;
    QString locale = QStringLiteral("zh-CN");
    std::optional<QString> encryptSecret;
    // Left unset, the configured prefix stays in force.
    std::optional<QString> apiPrefix;
};

// Names a place in an answer for the problem list: where(3) gives "data[3]" and where(3, "name")
// gives "data[3].name".
QString where(int index, const char* key = nullptr) {
    QString w = QStringLiteral("data[%1]").arg(index);
    if (key)
        w += QLatin1Char('.') + QLatin1String(key);
    return w;
}

// The JSON library stores std::string, so texts enter the report as UTF-8.
std::string text(const QString& s) {
    return s.toStdString();
}

// One pass over the panel. Each step fetches its answer, notes what could not be read and writes
// its own section of the report; a step whose answer is unusable leaves its section out, and the
// walk goes on with the next. The steps use the object's members across suspensions, so it must
// outlive the task that run() returns.
class PanelWalk {
public:
    PanelWalk(Options options)
        : m_options(std::move(options)) {}

    // Yields the exit code: 2 when the sign-in failed, otherwise 1 with problems and 0 without.
    QCoro::Task<int> run();
    // Returns what has been gathered so far, so it is useful after a failed sign-in too: the
    // "panel" and "sign_in" sections are there by then.
    Json document() const { return m_report.document(); }

private:
    // GET `path`: the answer's `data`, or none with a problem when the call failed or the
    // answer has no `data`.
    QCoro::Task<std::optional<Json>> fetchData(QString path, QUrlQuery query = {});

    // The order in which run() awaits these matters in two places: subscribe() must come before
    // version(), which sends the token it stores, and paymentMethods() before orders(), which
    // works out pending fees from its list.
    QCoro::Task<> guestConfig();
    QCoro::Task<> userInfo();
    QCoro::Task<> subscribe();
    QCoro::Task<> notices();
    QCoro::Task<> plans();
    QCoro::Task<> paymentMethods();
    QCoro::Task<> orders();
    QCoro::Task<> invite();
    QCoro::Task<> tickets();
    QCoro::Task<> trafficLog();
    QCoro::Task<> version();

    // Checks and describes one entry of the order list without any call of its own; orders() adds
    // the detail page's values to the result.
    Json orderEntry(const QString& call, const QString& at, const Json& raw);

    Options m_options;
    PanelReport m_report;
    // Set by subscribe() and still empty if that call gave nothing usable.
    QString m_subscribeToken;
    // Stays empty when the payment list could not be read; a pending order's fee is then reported
    // as 0.
    QList<PaymentData> m_methods;
};

// The parameters are taken by value because a coroutine keeps its own copies across suspensions,
// while a reference could outlive the caller's temporary.
QCoro::Task<std::optional<Json>> PanelWalk::fetchData(QString path, QUrlQuery query) {
    try {
        const Json body = co_await apiClient().get(path, query);
        const auto data = extractData(body);
        if (!data) {
            m_report.problem(path, {},
                             QStringLiteral("the answer has no data: ") + tool::sentForm(body));
            // Both ways of returning nothing have already added a problem, so callers just stop
            // and must not report it again.
            co_return std::nullopt;
        }
        co_return data;
    } catch (const std::exception& e) {
        // Handling the exception here costs the report one section at most. The steps after the
        // sign-in are awaited outside any try block, so an exception passed on from here would end
        // the whole walk.
        m_report.problem(path, {},
                         QStringLiteral("the call failed: ") +
                             extractErrorMessage(e, QString::fromUtf8(e.what())));
        co_return std::nullopt;
    }
}

// Runs before the sign-in, as this is what the registration screen needs while there is no account
// yet.
QCoro::Task<> PanelWalk::guestConfig() {
    const QString call = QStringLiteral("guest/comm/config");
    const auto data = co_await fetchData(call);
    if (!data)
        co_return;
    if (!data->is_object()) {
        m_report.problem(call, QStringLiteral("data"),
                         QStringLiteral("not an object: ") + tool::sentForm(*data));
        co_return;
    }
    // The registration screen's readings, from the map discovery would keep.
    updateRemoteConfig(*data);
    // The remote...() readers take no argument and answer from what updateRemoteConfig() has just
    // stored, so they must stay below that call.
    Json whitelist = Json::array();
    for (const QString& suffix : remoteEmailWhitelist())
        whitelist.push_back(text(suffix));
    // A null passes without a remark. A value of another type, such as true or the text "1", is
    // listed as a problem, since the flag is then read as its default.
    for (const char* key : {"is_email_verify", "is_invite_force"}) {
        const Json& raw = json_read::field(*data, key);
        if (!raw.is_null() && !raw.is_number())
            m_report.problem(call, QStringLiteral("data.") + key,
                             QStringLiteral("not a number, read as its default: ") +
                                 tool::sentForm(raw));
    }
    const Json& suffixes = json_read::field(*data, "email_whitelist_suffix");
    // Null and the values isZeroValue() accepts are taken as having no whitelist; another value
    // that is not a list is worth reporting.
    if (!suffixes.is_null() && !suffixes.is_array() && !tool::isZeroValue(suffixes))
        m_report.problem(call, QStringLiteral("data.email_whitelist_suffix"),
                         QStringLiteral("not a list, no domain offered: ") +
                             tool::sentForm(suffixes));
    m_report.set("guest_config", {{"email_verify", remoteEmailVerifyRequired()},
                                  {"invite_force", remoteInviteForced()},
                                  {"email_whitelist", whitelist}});
}

QCoro::Task<> PanelWalk::userInfo() {
    const QString call = QStringLiteral("user/info");
    const auto data = co_await fetchData(call);
    if (!data)
        co_return;
    // An empty result is reported as an answer that is not an object. A single unreadable field
    // does not end the step; it leaves that field unset.
    const auto info = settings::readAccountInfo(*data);
    if (!info) {
        m_report.problem(call, QStringLiteral("data"), QStringLiteral("not an object"));
        co_return;
    }
    if (!info->email)
        m_report.problem(call, QStringLiteral("data.email"), QStringLiteral("missing"));
    // An unreadable balance stays null in `balance_fen`, so it can be told apart from a real
    // balance of 0.
    if (!info->balance)
        m_report.problem(call, QStringLiteral("data.balance"),
                         QStringLiteral("not readable, shown as \"—\": ") +
                             tool::sentForm(json_read::field(*data, "balance")));
    m_report.set("user", {{"email", text(info->email.value_or(QString()))},
                          {"balance_fen", info->balance ? Json(*info->balance) : Json()},
                          {"balance_text", text(settings::balanceText(info->balance))}});
}

QCoro::Task<> PanelWalk::subscribe() {
    const QString call = QStringLiteral("user/getSubscribe");
    const auto data = co_await fetchData(call);
    if (!data)
        co_return;
    if (!data->is_object()) {
        m_report.problem(call, QStringLiteral("data"), QStringLiteral("not an object"));
        co_return;
    }
    const SubscribeData sub = SubscribeData::fromJson(*data);
    // Kept before the checks below because version() needs it whatever problems they find.
    m_subscribeToken = sub.token;
    const QString at = QStringLiteral("data");
    m_report.checkNumber(call, at, *data, "u", sub.u);
    m_report.checkNumber(call, at, *data, "d", sub.d);
    m_report.checkNumber(call, at, *data, "transfer_enable", sub.transfer_enable);
    // These three are optional. No value beside a null field is a normal answer, for instance a
    // subscription without an expiry date; no value beside a field that is not null means the
    // panel sent something the reader could not use.
    for (const auto& [key, value] :
         {std::pair{"expired_at", sub.expired_at}, std::pair{"reset_day", sub.reset_day},
          std::pair{"plan_id", sub.plan_id}}) {
        const Json& raw = json_read::field(*data, key);
        if (!value && !raw.is_null())
            m_report.problem(call, at + QLatin1Char('.') + key,
                             QStringLiteral("not readable, left out: ") + tool::sentForm(raw));
    }
    // A null plan passes, while a text or a list in its place is reported.
    const Json& plan = json_read::field(*data, "plan");
    if (!plan.is_null() && !plan.is_object())
        m_report.problem(call, QStringLiteral("data.plan"),
                         QStringLiteral("not an object, the plan name is unknown: ") +
                             tool::sentForm(plan));
    // Reported as a problem, but the section below is still written from the other fields.
    if (sub.subscribe_url.isEmpty())
        m_report.problem(call, QStringLiteral("data.subscribe_url"),
                         QStringLiteral("missing: no node list can be fetched"));

    const tool::SubscriptionCardTexts card = tool::subscriptionCardTexts(sub);
    // `reset_day` is null when there is none, which keeps it apart from a reset in 0 days.
    m_report.set("subscribe", {{"plan_name", text(card.planName)},
                               {"used_text", text(card.used)},
                               {"total_text", text(card.total)},
                               {"expire_text", text(card.expireText)},
                               {"percent", card.percent},
                               {"badge", text(card.badge)},
                               {"reset_day", sub.reset_day ? Json(*sub.reset_day) : Json()}});
}

QCoro::Task<> PanelWalk::notices() {
    const QString call = QStringLiteral("user/notice/fetch");
    const auto data = co_await fetchData(call);
    if (!data)
        co_return;
    // No result means the answer was not a list. An empty list is fine and gives an empty
    // "notices" section.
    const auto shown = NoticeRecord::shownFromJson(*data);
    if (!shown) {
        m_report.problem(call, QStringLiteral("data"), QStringLiteral("not a list"));
        co_return;
    }
    Json list = Json::array();
    for (const NoticeRecord& notice : *shown)
        list.push_back({{"title", text(notice.title)}});
    m_report.set("notices", std::move(list));
}

QCoro::Task<> PanelWalk::plans() {
    const QString call = QStringLiteral("user/plan/fetch");
    const auto data = co_await fetchData(call);
    if (!data)
        co_return;
    if (!data->is_array()) {
        m_report.problem(call, QStringLiteral("data"), QStringLiteral("not a list"));
        co_return;
    }
    Json list = Json::array();
    // `i` counts the panel's own entries, including those left out, so the positions in the
    // problem list match the raw answer and not the report's shorter list.
    for (int i = 0; i < int(data->size()); ++i) {
        const Json& raw = (*data)[std::size_t(i)];
        if (!raw.is_object()) {
            m_report.problem(call, where(i), QStringLiteral("not an object, left out"));
            continue;
        }
        // A plan with an unreadable id or name is still listed, with the problem noted beside it,
        // so its prices are checked as well.
        const PlanData plan = PlanData::fromJson(raw);
        m_report.checkNumber(call, where(i), raw, "id", plan.id);
        m_report.checkText(call, where(i), raw, "name");
        Json prices = Json::object();
        // XBoard nests its prices in this object under names of its own, so a period can be sent
        // in two places and both are looked at below.
        const Json& xboardPrices = json_read::field(raw, "prices");
        for (const auto& period : kPlanPeriods) {
            // A period with a price goes straight into the report. Without one, the raw fields
            // decide: null in both places means the plan is not sold for that period, which is no
            // problem.
            const auto price = plan.price(QLatin1String(period.key));
            if (price) {
                prices[period.key] = *price;
                continue;
            }
            // Sent but unreadable: the period silently disappears from the card.
            const Json& direct = json_read::field(raw, period.key);
            const Json& alias = json_read::field(xboardPrices, period.pricesAlias);
            // The direct field is named first and the nested one only when the direct one is null,
            // so a period adds one problem at most.
            if (!direct.is_null())
                m_report.problem(call, where(i, period.key),
                                 QStringLiteral("not readable, period left out: ") +
                                     tool::sentForm(direct));
            else if (!alias.is_null())
                m_report.problem(call, where(i, "prices.") + QLatin1String(period.pricesAlias),
                                 QStringLiteral("not readable, period left out: ") +
                                     tool::sentForm(alias));
        }
        // The starting price is taken from the card data and not worked out again here, so the
        // report follows any change to how planCardData() words it.
        const QVariantMap card = planCardData(plan);
        list.push_back({{"id", plan.id},
                        {"name", text(plan.name)},
                        {"transfer_enable_gb", plan.transfer_enable},
                        {"prices", std::move(prices)},
                        {"from_text", text(card.value(QStringLiteral("buyText")).toString())}});
    }
    m_report.set("plans", std::move(list));
}

QCoro::Task<> PanelWalk::paymentMethods() {
    const QString call = QStringLiteral("user/order/getPaymentMethod");
    const auto data = co_await fetchData(call);
    if (!data)
        co_return;
    if (!data->is_array()) {
        m_report.problem(call, QStringLiteral("data"), QStringLiteral("not a list"));
        co_return;
    }
    // The reader throws when a record is unusable, which costs the whole list. `m_methods` then
    // keeps its empty value and no "payment_methods" section is written.
    try {
        m_methods = PaymentData::listFromJson(*data);
    } catch (const RecordParseError& e) {
        m_report.problem(call, QStringLiteral("data"),
                         QStringLiteral("the list cannot be used, no order can be paid: ") +
                             QString::fromUtf8(e.what()));
        co_return;
    }
    Json list = Json::array();
    for (const PaymentData& method : m_methods) {
        // The two fee settings are null when the method has none. The last value applies both to a
        // sample order of 100 yuan, which is 10000 fen, so that the effect of a fee can be judged
        // without placing an order.
        list.push_back({{"id", method.id},
                        {"name", text(method.name)},
                        {"fee_fixed_fen",
                         method.handling_fee_fixed ? Json(*method.handling_fee_fixed) : Json()},
                        {"fee_percent",
                         method.handling_fee_percent ? Json(*method.handling_fee_percent) : Json()},
                        {"fee_on_100_yuan_fen", method.totalFee(10000)}});
    }
    m_report.set("payment_methods", std::move(list));
}

// `at` is the entry's position, such as "data[2]", and begins the path of each problem found here.
// `raw` must be an object, which orders() checks first.
Json PanelWalk::orderEntry(const QString& call, const QString& at, const Json& raw) {
    const OrderRecord order = OrderRecord::fromJson(raw);
    m_report.checkText(call, at, raw, "trade_no");
    m_report.checkNumber(call, at, raw, "status", order.status);
    m_report.checkNumber(call, at, raw, "total_amount", order.totalAmount);
    m_report.checkNumber(call, at, raw, "created_at", order.createdAt);
    // Amounts an order may lack. Null and zero values pass; what remains is a value that was sent
    // but would be counted as 0, so the totals shown could be off.
    for (const char* key : {"balance_amount", "surplus_amount", "refund_amount", "discount_amount",
                            "bounus", "get_amount", "handling_amount"}) {
        const Json& value = json_read::field(raw, key);
        if (!value.is_null() && !json_read::readAmount(value) && !tool::isZeroValue(value))
            m_report.problem(call, at + QLatin1Char('.') + key,
                             QStringLiteral("not readable, read as 0: ") + tool::sentForm(value));
    }
    // An empty period is not reported here. A period without a label is shown as its raw key,
    // which a user would see on the screen.
    if (!order.period.isEmpty() && !periodLabelKey(order.period))
        m_report.problem(call, at + QStringLiteral(".period"),
                         QStringLiteral("unknown period, shown as its key: ") + order.period);
    // The order list and the banner each choose their own look, so a status can be known to one
    // and not to the other. The "help" icon marks an unknown status, and either one is enough to
    // report it. The icons are wrapped in QLatin1String to compare their text; bare pointers would
    // compare addresses.
    const OrderStatusLook list = orderListStatus(order.status);
    const OrderStatusLook banner = orderBannerStatus(order.status);
    if (QLatin1String(list.icon) == QLatin1String("help") ||
        QLatin1String(banner.icon) == QLatin1String("help"))
        m_report.problem(call, at + QStringLiteral(".status"),
                         QStringLiteral("status %1 is not one the order screens know, shown as "
                                        "\"%2\"")
                             .arg(order.status)
                             .arg(trId(list.label)));
    const QVariantMap item = orderListItem(order);
    // The `..._key` values are message ids and stay the same in each locale, which makes them fit
    // for scripts; the `..._text` values follow --locale.
    return {{"trade_no", text(order.tradeNo)},
            {"status", order.status},
            {"status_key", list.label},
            {"status_text", text(item.value(QStringLiteral("statusLabel")).toString())},
            {"banner_key", banner.label},
            {"period_text", text(item.value(QStringLiteral("periodLabel")).toString())},
            {"created_text", text(item.value(QStringLiteral("createdText")).toString())},
            {"total_fen", order.totalAmount},
            {"total_text", text(item.value(QStringLiteral("amountText")).toString())}};
}

QCoro::Task<> PanelWalk::orders() {
    const QString call = QStringLiteral("user/order/fetch");
    const auto data = co_await fetchData(call);
    if (!data)
        co_return;
    if (!data->is_array()) {
        m_report.problem(call, QStringLiteral("data"), QStringLiteral("not a list"));
        co_return;
    }
    Json list = Json::array();
    for (int i = 0; i < int(data->size()); ++i) {
        const Json& raw = (*data)[std::size_t(i)];
        if (!raw.is_object()) {
            m_report.problem(call, where(i), QStringLiteral("not an object, left out"));
            continue;
        }
        Json entry = orderEntry(call, where(i), raw);
        // The detail page: its own call, with the fee row of what it shows.
        const QString tradeNo = QString::fromStdString(entry["trade_no"].get<std::string>());
        // The limit counts positions in the raw list: entries 0 to 49 get a detail call, later
        // ones are listed without it. An order without a trade number cannot be asked for, so it
        // is only listed.
        if (i < kDetailLimit && !tradeNo.isEmpty()) {
            const QString detailCall = QStringLiteral("user/order/detail");
            QUrlQuery query;
            query.addQueryItem(QStringLiteral("trade_no"), tradeNo);
            const auto detail = co_await fetchData(detailCall, query);
            // There are three outcomes: an object is read, another kind of value is reported in
            // the branch below, and no value needs nothing more because fetchData() has noted it.
            if (detail && detail->is_object()) {
                const OrderRecord order = OrderRecord::fromJson(*detail);
                const QString at = QStringLiteral("data(trade_no=%1)").arg(tradeNo);
                m_report.checkNumber(detailCall, at, *detail, "total_amount", order.totalAmount);
                // As the page: the fee the panel charged once the order is past payment,
                // before that the fee of the method it preselects, the first.
                qint64 fee = 0;
                // The charged fee never goes below 0: a handling amount of 150 gives 150, while -5
                // or a missing one gives 0. A pending order with a total of 0 has no fee either.
                if (!order.isPending())
                    fee = std::max<qint64>(0, order.handlingAmount.value_or(0));
                else if (!m_methods.isEmpty() && order.totalAmount > 0)
                    fee = m_methods.first().totalFee(order.totalAmount);
                // Must be an array before the loop: on an array the two braced texts are appended
                // as one [label, value] pair, whereas on an object the JSON library would take
                // them as a key and its value.
                Json rows = Json::array();
                for (const QVariant& row : orderInfoRows(order, fee)) {
                    const QVariantMap r = row.toMap();
                    rows.push_back({text(r.value(QStringLiteral("label")).toString()),
                                    text(r.value(QStringLiteral("value")).toString())});
                }
                entry["fee_fen"] = fee;
                entry["detail_rows"] = std::move(rows);
            } else if (detail) {
                m_report.problem(detailCall, QStringLiteral("data(trade_no=%1)").arg(tradeNo),
                                 QStringLiteral("not an object"));
            }
        }
        // Gives each listed order the key. Null says that no detail was read, while 0 says that it
        // was read and there is no fee.
        if (!entry.contains("fee_fen"))
            entry["fee_fen"] = Json();
        list.push_back(std::move(entry));
    }
    m_report.set("orders", std::move(list));
}

// Makes three separate calls and, unlike the other steps, does not return when one fails, because
// the sections of the other two do not depend on it.
QCoro::Task<> PanelWalk::invite() {
    const QString fetchCall = QStringLiteral("user/invite/fetch");
    const auto fetch = co_await fetchData(fetchCall);
    if (fetch) {
        const Json& stat = json_read::field(*fetch, "stat");
        // The problem is noted, yet the section is still written below, with the zeros the screen
        // would show.
        if (!stat.is_array())
            m_report.problem(fetchCall, QStringLiteral("data.stat"),
                             QStringLiteral("not a list, every figure shown as 0"));
        const wallet::InviteStats stats = wallet::readInviteStats(stat);
        Json codes = Json::array();
        for (const QString& code : wallet::inviteCodes(json_read::field(*fetch, "codes")))
            codes.push_back(text(code));
        m_report.set("invite", {{"invited_users", text(stats.invitedUsers)},
                                {"total_text", text(formatLedgerCny(stats.totalFen))},
                                {"confirming_text", text(formatLedgerCny(stats.confirmingFen))},
                                {"rate_text", text(stats.rateText)},
                                {"balance_fen", stats.balanceFen},
                                {"balance_text", text(formatLedgerCny(stats.balanceFen))},
                                {"codes", std::move(codes)}});
    }

    const QString detailsCall = QStringLiteral("user/invite/details");
    QUrlQuery page;
    // Only the first page of 50 records is read, so a longer commission history is not checked
    // beyond it.
    page.addQueryItem(QStringLiteral("current"), QStringLiteral("1"));
    page.addQueryItem(QStringLiteral("page_size"), QStringLiteral("50"));
    const auto details = co_await fetchData(detailsCall, page);
    if (details) {
        if (!details->is_array())
            m_report.problem(detailsCall, QStringLiteral("data"), QStringLiteral("not a list"));
        // With an answer that is not a list, the loop below does not run and the "commission"
        // section is written as an empty list.
        const auto records = wallet::readCommissionRecords(*details);
        Json list = Json::array();
        // Counts the parsed records, while `i` counts the raw entries. The parsed list has no
        // place for entries that are not objects, so `index` advances only for objects: with
        // [object, 5, object] the last entry is raw number 2 but record number 1.
        int index = 0;
        // The list check has to come first: the size of an object is its number of keys, and its
        // values cannot be fetched by position.
        for (int i = 0; details->is_array() && i < int(details->size()); ++i) {
            const Json& raw = (*details)[std::size_t(i)];
            if (!raw.is_object()) {
                m_report.problem(detailsCall, where(i), QStringLiteral("not an object, left out"));
                continue;
            }
            // at() throws if the reader and this loop ever disagree about which entries count,
            // where plain indexing would read past the end.
            const wallet::CommissionRecord& record = records.at(std::size_t(index++));
            m_report.checkNumber(detailsCall, where(i), raw, "get_amount", record.amountFen);
            m_report.checkNumber(detailsCall, where(i), raw, "created_at", record.createdAt);
            list.push_back({{"amount_fen", record.amountFen},
                            {"amount_text", text(wallet::commissionAmount(record.amountFen))},
                            {"date_text", text(wallet::commissionTime(record.createdAt))}});
        }
        m_report.set("commission", std::move(list));
    }

    const QString configCall = QStringLiteral("user/comm/config");
    const auto config = co_await fetchData(configCall);
    if (config) {
        Json methods = Json::array();
        for (const QString& method : wallet::withdrawMethods(*config))
            methods.push_back(text(method));
        // The methods are listed even when withdrawals are closed, so both settings can be checked
        // in one run.
        m_report.set("withdraw", {{"closed", wallet::withdrawClosed(*config)},
                                  {"methods", std::move(methods)}});
    }
}

QCoro::Task<> PanelWalk::tickets() {
    const QString call = QStringLiteral("user/ticket/fetch");
    const auto data = co_await fetchData(call);
    if (!data)
        co_return;
    if (!data->is_array()) {
        m_report.problem(call, QStringLiteral("data"), QStringLiteral("not a list"));
        co_return;
    }
    Json list = Json::array();
    for (int i = 0; i < int(data->size()); ++i) {
        const Json& raw = (*data)[std::size_t(i)];
        // This reader checks the type itself and returns nothing for an entry that is not an
        // object, so there is no separate test before it.
        const auto ticket = TicketRecord::fromJson(raw);
        if (!ticket) {
            m_report.problem(call, where(i), QStringLiteral("not an object, left out"));
            continue;
        }
        m_report.checkNumber(call, where(i), raw, "id", ticket->id);
        m_report.checkNumber(call, where(i), raw, "status", ticket->status);
        m_report.checkNumber(call, where(i), raw, "reply_status", ticket->replyStatus);
        m_report.checkNumber(call, where(i), raw, "updated_at", ticket->updatedAt);
        // The label depends on both values: the reply flag separates tickets that `status` alone
        // would show alike.
        const TicketStatusLook look = ticketStatusLook(ticket->status, ticket->replyStatus);
        const QVariantMap item = ticketListItem(*ticket);
        Json entry = {{"id", ticket->id},
                      {"subject", text(item.value(QStringLiteral("subject")).toString())},
                      {"status_key", look.label},
                      {"status_text", text(item.value(QStringLiteral("statusLabel")).toString())},
                      {"updated_text", text(item.value(QStringLiteral("updatedText")).toString())}};
        // An id that was not read as a positive number cannot be asked for, so such a ticket is
        // listed without its conversation. The limit counts raw positions, as it does for orders.
        if (i < kDetailLimit && ticket->id > 0) {
            // The conversation page.
            const QString detailCall = QStringLiteral("user/ticket/fetch?id=%1").arg(ticket->id);
            QUrlQuery query;
            // The same path serves the list and a single ticket; the `id` parameter is what makes
            // the panel answer with one object in place of a list. `detailCall` only names the
            // place in problems found in the conversation.
            query.addQueryItem(QStringLiteral("id"), QString::number(ticket->id));
            const auto detail = co_await fetchData(call, query);
            if (detail && detail->is_object()) {
                const Json& messages = json_read::field(*detail, "message");
                if (!messages.is_array())
                    m_report.problem(detailCall, QStringLiteral("data.message"),
                                     QStringLiteral("not a list, no conversation shown"));
                const QList<TicketMessage> shown = TicketRecord::messagesOf(*detail);
                // The same pairing as for commission records: `shown` holds the object entries
                // only, so this counter moves on only when one is met.
                int index = 0;
                for (int m = 0; messages.is_array() && m < int(messages.size()); ++m) {
                    const Json& message = messages[std::size_t(m)];
                    if (!message.is_object())
                        continue;
                    m_report.checkNumber(detailCall, QStringLiteral("data.message[%1]").arg(m),
                                         message, "updated_at", shown.at(index++).updatedAt);
                }
                // These two keys exist only when the conversation was read. An empty conversation
                // gives 0 messages and false, so false alone does not mean that the user wrote
                // last.
                entry["messages"] = shown.size();
                entry["last_from_staff"] = !shown.isEmpty() && !shown.last().isMe;
            } else if (detail) {
                m_report.problem(detailCall, QStringLiteral("data"),
                                 QStringLiteral("not an object"));
            }
        }
        list.push_back(std::move(entry));
    }
    m_report.set("tickets", std::move(list));
}

QCoro::Task<> PanelWalk::trafficLog() {
    const QString call = QStringLiteral("user/stat/getTrafficLog");
    const auto data = co_await fetchData(call);
    if (!data)
        co_return;
    if (!data->is_array()) {
        m_report.problem(call, QStringLiteral("data"), QStringLiteral("not a list"));
        co_return;
    }
    const auto records = settings::readTrafficLog(*data);
    Json list = Json::array();
    // Follows the parsed records while `i` follows the raw list. An entry that is not an object is
    // passed over without a problem here and takes no record, so the two can drift apart.
    std::size_t index = 0;
    for (int i = 0; i < int(data->size()); ++i) {
        const Json& raw = (*data)[std::size_t(i)];
        if (!raw.is_object())
            continue;
        const settings::TrafficRecord& record = records.at(index++);
        m_report.checkNumber(call, where(i), raw, "record_at", record.recordAt);
        m_report.checkNumber(call, where(i), raw, "u", record.upload);
        m_report.checkNumber(call, where(i), raw, "d", record.download);
        // Only a null rate is reported. The row is still listed, with the rate text the reader
        // fell back to.
        if (json_read::field(raw, "server_rate").is_null())
            m_report.problem(call, where(i, "server_rate"), QStringLiteral("missing, shown as 1x"));
        list.push_back({{"date_text", text(settings::formatRecordDate(record.recordAt))},
                        {"rate_text", text(record.rate + QLatin1Char('x'))},
                        {"upload_text", text(formatTraffic(record.upload))},
                        {"download_text", text(formatTraffic(record.download))}});
    }
    m_report.set("traffic_log", std::move(list));
}

QCoro::Task<> PanelWalk::version() {
    // The update check's panel call, with the subscription's token.
    const QString call = QStringLiteral("client/app/getVersion");
    QUrlQuery query;
    // Empty when the subscription could not be read. The call is made all the same, and a refusal
    // then shows up as a problem of this call.
    query.addQueryItem(QStringLiteral("token"), m_subscribeToken);
    const auto data = co_await fetchData(call, query);
    if (!data)
        co_return;
    if (!data->is_object()) {
        m_report.problem(call, QStringLiteral("data"), QStringLiteral("not an object"));
        co_return;
    }
    // An answer that is an object can still lack what the extraction needs; the exception then
    // becomes a problem, and the walk can go on to its end.
    try {
        const UpdateChecker::PlatformInfo platform = UpdateChecker::_extractPlatformInfo(*data);
        const QString current = clientVersion();
        // An update counts as offered only with a version, a download address and a version that
        // needsUpdate() accepts against this client's. A newer version with an empty address
        // therefore gives false.
        m_report.set("version", {{"client", text(current)},
                                 {"offered", text(platform.version)},
                                 {"download_url", text(platform.downloadUrl)},
                                 {"update_offered",
                                  !platform.version.isEmpty() && !platform.downloadUrl.isEmpty() &&
                                      UpdateChecker::needsUpdate(current, platform.version)}});
    } catch (const std::exception& e) {
        m_report.problem(call, QStringLiteral("data"), QString::fromUtf8(e.what()));
    }
}

QCoro::Task<int> PanelWalk::run() {
    // Written first, so that a report of a failed sign-in still tells which panel was asked and
    // how. The secret itself is left out, with only a flag for its presence, and neither the
    // e-mail address nor the password is copied in.
    m_report.set("panel", {{"api", text(m_options.api)},
                           {"backend", text(m_options.backend)},
                           {"locale", text(m_options.locale)},
                           {"encrypted", m_options.encryptSecret.has_value()}});
    co_await guestConfig();
    try {
        // The token must be stored before the steps below, which ask for the account's own data. A
        // failure to store it is treated like a refused sign-in.
        const QString token = co_await signIn(m_options.email, m_options.password);
        co_await saveAuthToken(token);
        m_report.set("sign_in", {{"ok", true}});
    } catch (const std::exception& e) {
        // C++ forbids co_await inside a catch handler, so a step added for this case would have to
        // run after the block. Problems noted by guestConfig() stay in the report, but the exit
        // code is 2 either way.
        m_report.set("sign_in",
                     {{"ok", false},
                      {"message", text(extractErrorMessage(e, QString::fromUtf8(e.what())))}});
        co_return 2;
    }
    co_await userInfo();
    co_await subscribe();
    co_await notices();
    co_await plans();
    co_await paymentMethods();
    co_await orders();
    co_await invite();
    co_await tickets();
    co_await trafficLog();
    co_await version();
    // Reached even when steps have noted problems, because they return early and do not throw for
    // a call that failed.
    co_await logout();
    co_return m_report.hasProblems() ? 1 : 0;
}

// Works on its own copy of the arguments and takes the known options out of it, so what is left at
// the end is something it does not know. On failure it returns nothing and puts the reason in
// `problem`.
std::optional<Options> parse(QStringList args, QString& problem) {
    Options o;
    const auto api = tool::takeOption(args, QStringLiteral("api"));
    const auto backend = tool::takeOption(args, QStringLiteral("backend"));
    const auto email = tool::takeOption(args, QStringLiteral("email"));
    // An explicit --password wins. The flag below is then not taken out of `args`, so giving both
    // ends with "unexpected argument" and not with a quiet choice between them.
    auto password = tool::takeOption(args, QStringLiteral("password"));
    // A password on the command line is visible to every local user (ps); this reads it
    // from the first line of standard input instead.
    if (!password && tool::takeFlag(args, QStringLiteral("password-stdin"))) {
        const auto input = tool::readInput(QStringLiteral("-"));
        if (input) {
            // Keeps the first line without its line ending, whether that is "\n" or "\r\n":
            // "abc\r\nrest" gives "abc". Other spaces stay, as they may belong to the password.
            QString line = QString::fromUtf8(*input).section(QLatin1Char('\n'), 0, 0);
            if (line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            // An empty line leaves the password unset, so the check for required options below
            // refuses it.
            if (!line.isEmpty())
                password = line;
        }
    }
    const auto locale = tool::takeOption(args, QStringLiteral("locale"));
    o.encryptSecret = tool::takeOption(args, QStringLiteral("encrypt-secret"));
    o.apiPrefix = tool::takeOption(args, QStringLiteral("api-prefix"));
    if (!api || !backend || !email || !password) {
        problem = QStringLiteral("--api, --backend, --email and --password (or --password-stdin) "
                                 "are required");
        return std::nullopt;
    }
    const QUrl url(*api);
    // The host test catches an address typed without its scheme: QUrl takes a bare name as a
    // relative path, which is valid but has no host.
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https"))) {
        problem = QStringLiteral("--api must be an http or https URL with a host");
        return std::nullopt;
    }
    // The comparison is exact, so "xboard" is refused. The name goes unchanged into the
    // `backend_type` setting.
    if (*backend != QLatin1String("V2Board") && *backend != QLatin1String("XiaoV2Board") &&
        *backend != QLatin1String("XBoard")) {
        problem = QStringLiteral("--backend must be V2Board, XiaoV2Board or XBoard");
        return std::nullopt;
    }
    if (locale && !Localization::supportedLocales().contains(*locale)) {
        problem = QStringLiteral("--locale must be one of ") +
                  Localization::supportedLocales().join(QStringLiteral(", "));
        return std::nullopt;
    }
    // An empty secret would still count as present, and runCheckPanel() would switch encryption on
    // with it.
    if (o.encryptSecret && o.encryptSecret->isEmpty()) {
        problem = QStringLiteral("--encrypt-secret must not be empty");
        return std::nullopt;
    }
    // Has to stay after the last takeOption() call, or a valid option not yet taken would be
    // refused here.
    if (!args.isEmpty()) {
        problem = QStringLiteral("unexpected argument: ") + args.first();
        return std::nullopt;
    }
    // Removes one trailing slash only.
    o.api = api->endsWith(QLatin1Char('/')) ? api->chopped(1) : *api;
    o.backend = *backend;
    o.email = *email;
    o.password = *password;
    // Without the option, the default set in Options stays.
    if (locale)
        o.locale = *locale;
    return o;
}

// Prepares the client's global settings, then runs the walk. The settings come first because the
// walk uses the shared API client, which is set up from them. The report goes to standard output
// for both good and bad results; wrong options end the command before there is a report.
int runCheckPanel(const QStringList& args) {
    QString problem;
    auto options = parse(args, problem);
    if (!options) {
        tool::err() << "check-panel: " << problem << "\n" << kUsage;
        return 2;
    }
    // The panel is read as a build for this family would read it; the operator's own
    // keychain and preferences are never touched.
    config::overrideValue(QStringLiteral("backend_type"), options->backend);
    // `api_encrypt` is set in both branches, so the outcome depends on the command line and not on
    // a value the build carries.
    if (options->encryptSecret) {
        config::overrideValue(QStringLiteral("api_secret"), *options->encryptSecret);
        config::overrideValue(QStringLiteral("api_encrypt"), QStringLiteral("true"));
    } else {
        config::overrideValue(QStringLiteral("api_encrypt"), QStringLiteral("false"));
    }
    if (options->apiPrefix)
        config::overrideValue(QStringLiteral("api_prefix"), *options->apiPrefix);
    // Must be in place before the sign-in, whose token would otherwise be saved in the store used
    // by default.
    useSecretStore(std::make_shared<MemorySecretStore>());
    Localization::instance()->useForThisRun(options->locale);
    buildUserAgent();
    _setupApiClient(options->api);

    // The options are moved away here, so they must not be read below this line.
    PanelWalk walk(std::move(*options));
    // Blocks until the walk ends while an event loop keeps running, which the network replies need
    // in order to arrive.
    const int code = QCoro::waitFor(walk.run());
    // Indents by two spaces and leaves non-ASCII text unescaped, so Chinese names stay readable.
    // Invalid UTF-8 from the panel is replaced; with the default handler dump() would throw and
    // the whole report would be lost.
    const std::string doc = walk.document().dump(2, ' ', false, Json::error_handler_t::replace);
    // Text waiting in the stream has to go out first, as the report is written past it, directly
    // to stdout.
    tool::out().flush();
    std::fwrite(doc.data(), 1, doc.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return code;
}

// The variable exists for its initialiser, which adds the command to the tool's list before main()
// starts; nothing in this file calls runCheckPanel() itself.
const bool registered = ovelin::tool::registerCommand(
    {"check-panel",
     "check-panel --api URL --backend B --email E --password P [--locale L] "
     "[--encrypt-secret S]\n"
     "                                      read the panel as the screens do (JSON report)",
     runCheckPanel});

} // namespace
