// passport/*: sign-in, registration, e-mail codes and password reset, with the rules and
// the wording (zh-CN) of the real panels.
#include "envelopes.h"
#include "panel_server.h"
#include "routes.h"

#include <QRegularExpression>

#include <cstdio>

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// Runs the account calls in a fixed order: field checks first, then the panel's business rules,
// then the change to the state and the answer. The checks hand back an optional Reply, where an
// empty one means "go on" and a filled one is returned to the client as it is. A code made by
// sendEmailVerify is kept in the shared PanelState under the address, compared by registration and
// password reset, and forgotten once either succeeds. Login and registration build their answer
// with the same signInData.
bool looksLikeEmail(const QString& email) {
    static const QRegularExpression pattern(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    return pattern.match(email).hasMatch();
}

std::optional<Reply> checkEmailField(const QString& email) {
    if (email.isEmpty())
        return validationError(QStringLiteral("email"), QStringLiteral("邮箱不能为空"));
    if (!looksLikeEmail(email))
        return validationError(QStringLiteral("email"), QStringLiteral("邮箱格式不正确"));
    return std::nullopt;
}

std::optional<Reply> checkPasswordField(const QString& password) {
    if (password.isEmpty())
        return validationError(QStringLiteral("password"), QStringLiteral("密码不能为空"));
    // Exactly 8 characters pass and 7 are refused. size() counts UTF-16 units, so a character
    // outside the basic plane, such as many emoji, counts as two.
    if (password.size() < 8)
        return validationError(QStringLiteral("password"), QStringLiteral("密码必须大于 8 个字符"));
    return std::nullopt;
}

// What a successful sign-in (or registration) answers, by the answer switch.
Json signInData(PanelState& state, Account& account) {
    const auto& s = state.switches;
    // Keeps the expected keys but gives them a boolean and a number, to test a client that expects
    // strings. This switch takes precedence over loginAnswer.
    if (s.wrongTypes)
        return {{"token", true}, {"auth_data", 12345}};
    // Returns before issueAuthData is called, so this form of answer issues no auth data at all.
    if (s.loginAnswer == QLatin1String("token"))
        return {{"token", account.token.toStdString()}};
    Json data = {{"token", account.token.toStdString()},
                 {"auth_data", state.issueAuthData(account).toStdString()}};
    if (s.flavour == Flavour::XBoard)
        data["is_admin"] = false;
    return data;
}

// An empty whitelist admits every suffix. Otherwise the whole part after the "@" must equal an
// entry, ignoring case: "example.com" admits Example.COM but not mail.example.com.
bool suffixAllowed(const PanelSwitches& s, const QString& email) {
    if (s.emailWhitelist.isEmpty())
        return true;
    const QString suffix = email.section(QLatin1Char('@'), 1).toLower();
    for (const auto& allowed : s.emailWhitelist) {
        if (suffix == allowed.toLower())
            return true;
    }
    return false;
}

Reply login(PanelState& state, const Call& call) {
    const Flavour f = state.switches.flavour;
    const QString email = call.param("email");
    const QString password = call.param("password");
    if (auto invalid = checkEmailField(email))
        return *invalid;
    // Only a missing password is refused here; the length rule applies when a password is set, so
    // a short one simply fails the comparison below.
    if (password.isEmpty())
        return validationError(QStringLiteral("password"), QStringLiteral("密码不能为空"));
    Account* account = state.findByEmail(email);
    // An unknown address and a wrong password get the same answer, so a client cannot tell them
    // apart.
    if (!account || account->password != password)
        return businessError(f, QStringLiteral("邮箱或密码错误"));
    return success(f, signInData(state, *account));
}

// Decides whether a well-formed registration is turned down. The order of the tests matters when
// several rules are broken, as the client sees only the first refusal: suffix, missing invitation,
// e-mail code, existing account, unknown invitation.
std::optional<Reply> registrationRefusal(PanelState& state, const Call& call,
                                         const QString& email) {
    const auto& s = state.switches;
    const Flavour f = s.flavour;
    if (!suffixAllowed(s, email))
        return businessError(f, QStringLiteral("邮箱后缀不处于白名单中"));
    const QString invite = call.param("invite_code");
    if (s.inviteForce && invite.isEmpty())
        return businessError(f, QStringLiteral("必须使用邀请码才可以注册"), 422);
    if (s.emailVerify) {
        const QString code = call.param("email_code");
        if (code.isEmpty())
            return businessError(f, QStringLiteral("邮箱验证码不能为空"), 422);
        // emailCode() returns an optional, and an empty one differs from any string, so an address
        // that was never sent a code is refused here too.
        if (state.emailCode(email) != code)
            return businessError(f, QStringLiteral("邮箱验证码有误"));
    }
    if (state.findByEmail(email))
        return businessError(f, QStringLiteral("邮箱已在系统中存在"));
    // A wrong invitation code matters only while invitations are compulsory; otherwise it is
    // ignored and the registration goes on.
    if (!invite.isEmpty() && invite != kDemoInviteCode && s.inviteForce)
        return businessError(f, QStringLiteral("邀请码无效"));
    return std::nullopt;
}

Reply registerUser(PanelState& state, const Call& call) {
    const QString email = call.param("email");
    const QString password = call.param("password");
    if (auto invalid = checkEmailField(email))
        return *invalid;
    if (auto invalid = checkPasswordField(password))
        return *invalid;
    if (auto refusal = registrationRefusal(state, call, email))
        return *refusal;
    Account& account = state.addAccount(email, password);
    // Forgotten only after the account exists: a refused attempt leaves the code usable for
    // another try, while a successful one uses it up.
    state.forgetEmailCode(email);
    return success(state.switches.flavour, signInData(state, account));
}

Reply sendEmailVerify(PanelState& state, const Call& call) {
    const auto& s = state.switches;
    const QString email = call.param("email");
    if (auto invalid = checkEmailField(email))
        return *invalid;
    const qint64 now = nowSeconds();
    // With a cooldown of 60 seconds and a code sent at second 1000, a request at 1059 is refused
    // and one at 1060 goes through. A cooldown of 0 turns the limit off.
    if (const auto sentAt = state.emailCodeSentAt(email);
        sentAt && now - *sentAt < s.emailCodeCooldownSeconds)
        return businessError(s.flavour, QStringLiteral("验证码已发送，请过一会儿再请求"), 429);
    const QString code = state.sendEmailCode(email, now);
    // The demo's "mail": the code is printed, and tests read it from /__test/email-code.
    std::fprintf(stderr, "[mail] verification code for %s: %s\n", qPrintable(email),
                 qPrintable(code));
    return success(s.flavour, true);
}

Reply forget(PanelState& state, const Call& call) {
    const Flavour f = state.switches.flavour;
    const QString email = call.param("email");
    const QString password = call.param("password");
    const QString code = call.param("email_code");
    if (auto invalid = checkEmailField(email))
        return *invalid;
    if (auto invalid = checkPasswordField(password))
        return *invalid;
    // A missing code is reported as a field error here, while registration reports it as a
    // business error with status 422.
    if (code.isEmpty())
        return validationError(QStringLiteral("email_code"), QStringLiteral("邮箱验证码不能为空"));
    if (state.emailCode(email) != code)
        return businessError(f, QStringLiteral("邮箱验证码有误"));
    Account* account = state.findByEmail(email);
    // Can happen even with a correct code, because sendEmailVerify does not ask whether the
    // address has an account.
    if (!account)
        return businessError(f, QStringLiteral("该邮箱不存在系统中"));
    account->password = password;
    state.revokeSessionsOf(*account); // a new password ends every sign-in
    state.forgetEmailCode(email);
    return success(f, true);
}

} // namespace

void registerPassportRoutes(PanelServer& server) {
    PanelState& state = server.state();
    server.api("POST", QStringLiteral("passport/auth/login"),
               [&state](const Call& c) { return login(state, c); });
    server.api("POST", QStringLiteral("passport/auth/register"),
               [&state](const Call& c) { return registerUser(state, c); });
    server.api("POST", QStringLiteral("passport/comm/sendEmailVerify"),
               [&state](const Call& c) { return sendEmailVerify(state, c); });
    server.api("POST", QStringLiteral("passport/auth/forget"),
               [&state](const Call& c) { return forget(state, c); });
}

} // namespace fakepanel
