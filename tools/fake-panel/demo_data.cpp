/*
 * Creates the seeded accounts and turns an account, a plan or the panel's switches into the JSON a
 * given flavour would send. Accounts carry the state, and the user info, subscription and header
 * functions each render the same account, so their numbers agree. The subscription record embeds
 * the plan record that the shop's catalogue also lists. Where wrong types can be asked for, the
 * normal record is built first and chosen values are then overwritten, which keeps the keys and
 * their order. Times are taken relative to the `now` passed in.
 */
#include "demo_data.h"

#include <QRandomGenerator>
#include <QUuid>

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// The LL makes the product 64-bit; the quotas built from it, such as 100 GiB = 107374182400, do
// not fit in 32 bits.
constexpr qint64 kGiB = 1024LL * 1024 * 1024;

Json optionalInt(const std::optional<qint64>& v) {
    return v ? Json(*v) : Json(nullptr);
}

// The days until the next monthly reset on the expiry day, as V2Board computes it.
Json resetDay(const Account& account, qint64 now) {
    // An account without an expiry, or one whose expiry has been reached, has no reset day.
    if (!account.expiredAt || *account.expiredAt <= now)
        return nullptr;
    // Counts down a fixed 30-day cycle of day numbers, giving 30 to 1. For 1700000000 the day
    // number is 19675, 19675 % 30 is 25, and the result is 5. The expiry date does not enter into
    // it, so at a given time all running accounts get the same value.
    return 30 - int((now / 86400) % 30);
}

} // namespace

QString randomHex(int bytes) {
    // The bytes can start uninitialized because the loop overwrites each one. The text is twice as
    // long as `bytes`: 16 gives 32 characters.
    QByteArray raw(bytes, Qt::Uninitialized);
    for (auto& c : raw)
        c = char(QRandomGenerator::global()->bounded(256));
    return QString::fromLatin1(raw.toHex());
}

QString randomUuid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// The account starts with no plan, no expiry and zero traffic; callers add those. The uuid, token
// and password stamp are random on each call.
Account newAccount(int id, const QString& email, const QString& password, qint64 now) {
    Account a;
    a.id = id;
    a.email = email;
    a.password = password;
    a.uuid = randomUuid();
    a.token = randomHex(16);
    a.passwordStamp = randomHex(12);
    a.createdAt = now;
    return a;
}

std::vector<Account> seedAccounts(qint64 now) {
    Account demo = newAccount(1, kDemoEmail, kDemoPassword, now - 90 * 86400);
    // Fixed credentials, so that the demo's share links and tests stay the same.
    demo.uuid = QStringLiteral("3b1e0e46-2b0c-4f0c-9d5e-6f6b2c1a9e01");
    demo.token = QStringLiteral("0a1b2c3d4e5f60718293a4b5c6d7e8f9");
    demo.planId = kDemoPlanId;
    demo.expiredAt = now + 30 * 86400;
    // 1.5 GiB up and 10.25 GiB down, so 11.75 of 100 GiB are used.
    demo.u = 1536LL * 1024 * 1024;
    demo.d = qint64(10.25 * kGiB);
    demo.transferEnable = 100 * kGiB;
    demo.balance = 1250;
    demo.commissionBalance = 300;

    Account noPlan = newAccount(2, kNoPlanEmail, kDemoPassword, now - 10 * 86400);
    noPlan.uuid = QStringLiteral("8c4f2a1e-5d3b-4e6a-9f70-1b2c3d4e5f60");
    noPlan.token = QStringLiteral("f9e8d7c6b5a403928170f6e5d4c3b2a1");

    // This account and the two after it keep the random uuid and token from newAccount, so theirs
    // change with each seeding.
    Account expiring = newAccount(3, kExpiringEmail, kDemoPassword, now - 30 * 86400);
    expiring.planId = kDemoPlanId;
    expiring.expiredAt = now + 23 * 3600;
    expiring.d = 42 * kGiB;
    expiring.transferEnable = 100 * kGiB;

    Account overQuota = newAccount(4, kOverQuotaEmail, kDemoPassword, now - 20 * 86400);
    overQuota.planId = kDemoPlanId;
    overQuota.expiredAt = now + 12 * 86400;
    // 6 + 90 = 96 of 100 GiB.
    overQuota.u = 6 * kGiB;
    overQuota.d = 90 * kGiB;
    overQuota.transferEnable = 100 * kGiB;

    Account pack = newAccount(5, kTrafficPackEmail, kDemoPassword, now - 5 * 86400);
    // expiredAt stays unset, so this account gets a null expired_at and reset_day, and expire=0 in
    // the header value.
    pack.planId = kTrafficPackPlanId;
    pack.d = 61 * kGiB;
    pack.transferEnable = 200 * kGiB;
    return {demo, noPlan, expiring, overQuota, pack};
}

// The traffic pack: one price, no renewal, no reset.
Json trafficPackRecord(Flavour flavour) {
    Json plan = {{"id", kTrafficPackPlanId},
                 {"group_id", 1},
                 {"transfer_enable", 200},
                 {"name", "流量包 200G"},
                 {"speed_limit", nullptr},
                 {"show", 1},
                 {"sort", 2},
                 {"renew", 0},
                 {"content", "200 GB，永久有效"}};
    if (flavour == Flavour::XBoard) {
        // Assigning to an existing key keeps its place in the ordered object, so just the type
        // changes from number to boolean.
        plan["show"] = true;
        plan["renew"] = false;
        // The same price as the 5000 fen below, written in yuan as text.
        plan["prices"] = {{"onetime", "50.00"}};
    } else {
        // onetime_price is left out of this list because it gets its value right after.
        for (const char* key : {"month_price", "quarter_price", "half_year_price", "year_price",
                                "two_year_price", "three_year_price", "reset_price"})
            plan[key] = nullptr;
        plan["onetime_price"] = 5000;
    }
    plan["created_at"] = 1700000000;
    plan["updated_at"] = 1700000000;
    return plan;
}

Json planRecord(Flavour flavour, int planId) {
    // Every other id gets the "Pro 月付" body with that id put in. Plans 3, 4 and 5 of the catalogue
    // are therefore not available here: asking for 3 does not give Lite.
    if (planId == kTrafficPackPlanId)
        return trafficPackRecord(flavour);
    Json plan = {{"id", planId},
                 {"group_id", 1},
                 {"transfer_enable", 100},
                 {"name", "Pro 月付"},
                 {"speed_limit", nullptr}};
    const char* content = "<ul><li>100 GB 每月流量</li><li>全部地区节点</li><li>不限设备</li></ul>";
    if (flavour == Flavour::XBoard) {
        plan["show"] = true;
        plan["sell"] = true;
        plan["renew"] = true;
        plan["content"] = content;
        // Periods without a price are left out here, while the other branch lists them as null.
        // "15.00" and the 1500 below are the same price and must be changed together.
        plan["prices"] = {{"monthly", "15.00"},
                          {"quarterly", "40.00"},
                          {"half_yearly", "75.00"},
                          {"yearly", "140.00"},
                          {"reset_traffic", "10.00"}};
        plan["sort"] = 1;
        plan["reset_traffic_method"] = nullptr;
        plan["capacity_limit"] = nullptr;
        plan["device_limit"] = nullptr;
    } else {
        plan["show"] = 1;
        plan["sort"] = 1;
        plan["renew"] = 1;
        plan["content"] = content;
        plan["month_price"] = 1500;
        plan["quarter_price"] = 4000;
        plan["half_year_price"] = 7500;
        plan["year_price"] = 14000;
        plan["two_year_price"] = nullptr;
        plan["three_year_price"] = nullptr;
        plan["onetime_price"] = nullptr;
        plan["reset_price"] = 1000;
        plan["reset_traffic_method"] = nullptr;
        plan["capacity_limit"] = nullptr;
    }
    plan["created_at"] = 1700000000;
    plan["updated_at"] = 1700000000;
    return plan;
}

Json userInfoRecord(const Account& a, Flavour flavour, bool wrongTypes) {
    Json info = {
        {"email", a.email.toStdString()},
        {"transfer_enable", a.transferEnable},
        {"last_login_at", a.createdAt},
        {"created_at", a.createdAt},
        {"banned", 0},
        {"remind_expire", 1},
        {"remind_traffic", 1},
        {"expired_at", optionalInt(a.expiredAt)},
        {"balance", a.balance},
        {"commission_balance", a.commissionBalance},
        {"plan_id", a.planId ? Json(*a.planId) : Json(nullptr)},
        {"discount", nullptr},
        {"commission_rate", nullptr},
        {"telegram_id", nullptr},
        {"uuid", a.uuid.toStdString()},
        {"avatar_url",
         "https://cdn.v2ex.com/gravatar/00000000000000000000000000000000?s=64&d=identicon"}};
    if (flavour == Flavour::XiaoV2Board)
        info["auto_renewal"] = a.autoRenewal;
    if (flavour == Flavour::XBoard)
        info["banned"] = false;
    // This must come after the flavour's own changes: it replaces `banned` whether that was 0 or
    // false.
    if (wrongTypes) {
        info["transfer_enable"] = std::to_string(a.transferEnable);
        info["balance"] = std::to_string(a.balance);
        info["plan_id"] = a.planId ? Json(std::to_string(*a.planId)) : Json("");
        // Sent even when the account has an expiry, so that the field cannot be read as a time.
        info["expired_at"] = "never";
        info["banned"] = "0";
    }
    return info;
}

Json subscribeRecord(const Account& a, Flavour flavour, bool wrongTypes,
                     const QString& subscribeUrl, qint64 now) {
    Json sub = {{"id", a.id},
                {"plan_id", a.planId ? Json(*a.planId) : Json(nullptr)},
                {"token", a.token.toStdString()},
                {"expired_at", optionalInt(a.expiredAt)},
                {"u", a.u},
                {"d", a.d},
                {"transfer_enable", a.transferEnable},
                {"email", a.email.toStdString()},
                {"uuid", a.uuid.toStdString()}};
    if (flavour == Flavour::XBoard) {
        sub["device_limit"] = nullptr;
        sub["speed_limit"] = nullptr;
        sub["next_reset_at"] = nullptr;
    }
    // Without a plan the "plan" key is missing altogether, while plan_id is present as null.
    if (a.planId)
        sub["plan"] = planRecord(flavour, *a.planId);
    sub["subscribe_url"] = subscribeUrl.toStdString();
    sub["reset_day"] = resetDay(a, now);
    if (wrongTypes) {
        sub["plan_id"] = a.planId ? Json(std::to_string(*a.planId)) : Json(false);
        sub["expired_at"] = a.expiredAt ? Json(std::to_string(*a.expiredAt)) : Json("");
        // Adds a fraction to a byte count: 1610612736 becomes 1610612736.75.
        sub["u"] = double(a.u) + 0.75;
        sub["d"] = std::to_string(a.d);
        sub["transfer_enable"] = std::to_string(a.transferEnable);
        sub["email"] = nullptr;
        sub["reset_day"] = "soon";
        // The plan object turns into plain text, but an account without a plan still gets no
        // "plan" key.
        if (a.planId)
            sub["plan"] = "Pro 月付";
    }
    return sub;
}

Json commConfigRecord(const PanelSwitches& s, bool wrongTypes) {
    // The field changes type with the switch: the number 0 when no suffix is set, otherwise an
    // array of suffixes.
    Json whitelist = Json(0);
    if (!s.emailWhitelist.isEmpty()) {
        whitelist = Json::array();
        for (const auto& d : s.emailWhitelist)
            whitelist.push_back(d.toStdString());
    }
    Json config = {{"tos_url", nullptr},
                   {"is_email_verify", s.emailVerify ? 1 : 0},
                   {"is_invite_force", s.inviteForce ? 1 : 0},
                   {"email_whitelist_suffix", whitelist},
                   {"is_recaptcha", 0},
                   {"recaptcha_site_key", nullptr},
                   {"app_description", "Ovelin 演示面板"},
                   {"app_url", nullptr},
                   {"logo", nullptr}};
    if (wrongTypes) {
        config["is_email_verify"] = s.emailVerify ? "1" : "0";
        config["is_invite_force"] = s.inviteForce ? "1" : "0";
        // The array becomes one comma-separated text, so two suffixes arrive as a single string.
        config["email_whitelist_suffix"] = s.emailWhitelist.join(QLatin1Char(',')).toStdString();
    }
    return config;
}

Json demoNotices(qint64 now) {
    // `show` is taken as Json so that each notice can carry a number, a boolean or text. The dates
    // lie `id` days back, so rising ids run from newest to oldest.
    const auto notice = [now](int id, Json show, const char* title, const char* content) {
        return Json{{"id", id},
                    {"title", title},
                    {"content", content},
                    {"show", std::move(show)},
                    {"img_url", nullptr},
                    {"tags", nullptr},
                    {"created_at", now - id * 86400},
                    {"updated_at", now - id * 86400}};
    };
    // Notices 1 to 4 are the ones meant to be seen, the fourth with a blank title. The last one is
    // built by hand because the helper always writes `show`.
    return Json::array({
        notice(1, 1, "春节假期客服安排与节点维护通知",
               "## 假期安排\n\n客服在 **2 月 9 日至 2 月 17 日** 期间只处理工单。\n\n"
               "- 香港节点 2 月 10 日凌晨维护\n- 日本节点不受影响\n* 其余节点 *照常* 运行"),
        notice(2, true, "新套餐上线",
               R"([{"feature":"全部节点","support":true},{"feature":"流媒体解锁","support":true},)"
               R"({"feature":"专线加速","support":false}])"),
        notice(3, 1, "这是一个很长很长的公告标题，用来看看一行放不下的时候轮播卡片会不会好好地截断",
               "<p>客户端已更新到 <b>1.2.0</b>，请前往 "
               "<a href=\"https://example.com/download\">下载页</a> 更新。</p>"
               "<img src=\"https://example.com/banner.png\">"),
        notice(4, 1, "  ", "只有内容、没有标题的公告。"),
        notice(5, 0, "已隐藏：show 为 0", "不应出现"),
        notice(6, false, "已隐藏：show 为 false", "不应出现"),
        notice(7, "1", "已隐藏：show 为文本 \"1\"", "不应出现"),
        Json{{"id", 8}, {"title", "已隐藏：没有 show"}, {"content", "不应出现"}},
    });
}

QByteArray subscriptionUserInfo(const Account& a) {
    // The demo account gives "upload=1610612736; download=11005853696; total=107374182400" and its
    // expiry; an account without an expiry reports 0.
    return QStringLiteral("upload=%1; download=%2; total=%3; expire=%4")
        .arg(a.u)
        .arg(a.d)
        .arg(a.transferEnable)
        .arg(a.expiredAt.value_or(0))
        .toLatin1();
}

} // namespace fakepanel
