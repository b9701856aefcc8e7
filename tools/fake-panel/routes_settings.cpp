// Calls of the settings pages: auto-renewal, password change, the quick-login link of the
// website entry and the per-day traffic log, with the rules and wording of the real panels.
#include "envelopes.h"
#include "panel_server.h"
#include "routes.h"
#include "signed_in.h"

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// V2Board keeps one record per day and node rate; the newest day comes first. A day is
// stamped at its 00:00 on the panel's clock, Asia/Shanghai (UTC+8): strtotime('today').
Json trafficLog(const Account& account, qint64 now) {
    Json records = Json::array();
    if (!account.planId)
        return records;
    constexpr qint64 kShanghai = 8 * 3600;
    const qint64 today = (now + kShanghai) - (now + kShanghai) % 86400 - kShanghai;
    const struct {
        int daysAgo;
        qint64 u;
        qint64 d;
        Json rate;
    } days[] = {
        {0, 12'345'678, 456'789'012, "1.00"},
        {1, 3'221'225, 1'288'490'188, "0.80"},
        {3, 524'288, 73'400'320, "2.00"},
    };
    for (const auto& day : days) {
        records.push_back({{"u", day.u},
                           {"d", day.d},
                           {"record_at", today - qint64(day.daysAgo) * 86400},
                           {"user_id", account.id},
                           {"server_rate", day.rate}});
    }
    return records;
}

// Changes only what the body names: without "auto_renewal" the call succeeds and leaves the
// account as it was.
Reply update(PanelState& state, Account& account, const Call& call) {
    const Flavour f = state.switches.flavour;
    const auto it = call.body.find("auto_renewal");
    if (it != call.body.end()) {
        // Only the XiaoV2Board flavour knows this field; the others refuse it before looking at
        // its value.
        if (f != Flavour::XiaoV2Board)
            return businessError(f, QStringLiteral("参数错误"), 422);
        // The type is tested first because get<int>() throws on a string. True, "1" and 1.0 are
        // refused along with integers such as 2.
        if (!it->is_number_integer() || (it->get<int>() != 0 && it->get<int>() != 1))
            return validationError(QStringLiteral("auto_renewal"),
                                   QStringLiteral("自动续费参数有误"));
        account.autoRenewal = it->get<int>();
    }
    return success(f, true);
}

// Checks the fields first and compares the old password last, so a new password that is too short
// is reported even if the old one is wrong. The account is written only after every check has
// passed.
Reply changePassword(PanelState& state, Account& account, const Call& call) {
    const Flavour f = state.switches.flavour;
    const QString oldPassword = call.param("old_password");
    const QString newPassword = call.param("new_password");
    if (oldPassword.isEmpty())
        return validationError(QStringLiteral("old_password"), QStringLiteral("旧密码不能为空"));
    if (newPassword.isEmpty())
        return validationError(QStringLiteral("new_password"), QStringLiteral("新密码不能为空"));
    if (newPassword.size() < 8)
        return validationError(QStringLiteral("new_password"),
                               QStringLiteral("密码必须大于 8 个字符"));
    if (account.password != oldPassword)
        return businessError(f, QStringLiteral("旧密码有误"));
    account.password = newPassword;
    return success(f, true);
}

} // namespace

// signedIn() supplies the Account that the handlers work on. The first two take it by non-const
// reference because they change it; the other two only read it.
void registerSettingsRoutes(PanelServer& server) {
    PanelState& state = server.state();
    server.api(
        "POST", QStringLiteral("user/update"),
        signedIn(state, [&state](Account& a, const Call& c) { return update(state, a, c); }));
    server.api("POST", QStringLiteral("user/changePassword"),
               signedIn(state, [&state](Account& a, const Call& c) {
                   return changePassword(state, a, c);
               }));
    // The panel's own page, signed in for a while through the "verify" code.
    server.api("POST", QStringLiteral("passport/auth/getQuickLoginUrl"),
               signedIn(state, [&state](const Account& a, const Call&) {
                   // The parameters come after the "#", so a browser does not send them to the
                   // server; the page itself has to read them. The account's passwordStamp serves
                   // as the verify code.
                   const QString url = state.baseUrl + QStringLiteral("/#/login?verify=") +
                                       a.passwordStamp + QStringLiteral("&redirect=dashboard");
                   return success(state.switches.flavour, url.toStdString());
               }));
    server.api("GET", QStringLiteral("user/stat/getTrafficLog"),
               signedIn(state, [&state](const Account& a, const Call&) {
                   // The clock is read on each request, so the records always count back from the
                   // current day.
                   return success(state.switches.flavour, trafficLog(a, nowSeconds()));
               }));
}

} // namespace fakepanel
