// The fake panel's rules that other tests and the demo rely on, driven through the
// client's own API client: registration, e-mail codes, sign-in answers, password reset
// and the node switch.
#include "panel_test_support.h"

#include "panel/api_client.h"
#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "shell/app_config.h"
#include "support/test_support.h"

#include <QTest>

#include <set>

using namespace ovelin;
using namespace ovelin::test;
using Json = nlohmann::ordered_json;

namespace {

// The status and message of a call that fails, or (200, "") when it succeeds.
std::pair<int, QString> outcome(const QString& path, const Json& body) {
    // Any call that does not throw is reported as 200, so the exact success status is not seen
    // here. An HttpError becomes the pair. Any other exception, for instance from a broken answer,
    // is not caught and fails the test.
    try {
        await(apiClient().post(path, body));
        return {200, QString()};
    } catch (const HttpError& e) {
        return {e.status(), extractErrorMessage(e, QString())};
    }
}

// The result is empty when the answer carries no data or auth_data is not a string. Callers pass
// it straight to saveAuthToken, so a failed sign-in shows up in the checks that follow rather than
// here.
QString authData(const Json& answer) {
    const auto data = extractData(answer);
    return data && (*data)["auth_data"].is_string()
               ? QString::fromStdString((*data)["auth_data"].get<std::string>())
               : QString();
}

} // namespace

// Each test starts its own FakePanel, points the client at its base URL and then speaks to it
// through apiClient(). Panel state such as accounts, codes and switches therefore starts anew with
// each panel, while the client's state is shared between tests and has to be reset in init().
class TstFakePanel : public QObject {
    Q_OBJECT

    TestEnvironment m_env{0.05};

private slots:
    // Qt Test runs this before every test function and, for the table-driven ones, before every
    // row.
    void init() {
        config::resetForTest();
        // The cached token is separate from the secret store, so both are replaced. With only one
        // of them reset, a token saved by an earlier test could still sign the next one in.
        resetAuthTokenCacheForTest();
        useSecretStore(std::make_shared<MemorySecretStore>());
    }

    // The switches column is a whole JSON object. The body column holds only the members of one,
    // without braces, so that a row can append further fields to the shared text.
    void registrationRules_data() {
        QTest::addColumn<QString>("switches");
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString fresh = R"("email": "new@ovelin.test", "password": "password1")";
        QTest::newRow("code missing") << "{}" << fresh << 500 << "邮箱验证码不能为空";
        // No code was requested from this panel, so whatever code is sent has to be refused.
        QTest::newRow("code wrong")
            << "{}" << fresh + R"(, "email_code": "000000")" << 500 << "邮箱验证码有误";
        // The invitation rows turn the e-mail code off. Their body carries none, and the
        // invitation rule alone is meant to decide the answer.
        QTest::newRow("invitation forced") << R"({"email_verify": 0, "invite_force": 1})" << fresh
                                           << 500 << "必须使用邀请码才可以注册";
        QTest::newRow("invitation unknown")
            << R"({"email_verify": 0, "invite_force": 1})" << fresh + R"(, "invite_code": "NOPE")"
            << 500 << "邀请码无效";
        QTest::newRow("invitation known")
            << R"({"email_verify": 0, "invite_force": 1})"
            << fresh + R"(, "invite_code": "OVELIN2024")" << 200 << "";
        // The address is outside both listed domains, and the rest of the body is acceptable.
        QTest::newRow("domain not allowed")
            << R"({"email_verify": 0, "email_whitelist": ["ovelin.test", "example.test"]})"
            << R"("email": "new@elsewhere.test", "password": "password1")" << 500
            << "邮箱后缀不处于白名单中";
        // The demo account exists as soon as the panel starts, so nothing has to be registered
        // first.
        QTest::newRow("e-mail taken") << R"({"email_verify": 0})"
                                      << R"("email": "demo@ovelin.test", "password": "password1")"
                                      << 500 << "邮箱已在系统中存在";
        // The password has 5 characters. This refusal is expected as 422, where the other refusals
        // in the table give 500.
        QTest::newRow("password too short") << R"({"email_verify": 0})"
                                            << R"("email": "new@ovelin.test", "password": "short")"
                                            << 422 << "密码必须大于 8 个字符";
    }

    void registrationRules() {
        QFETCH(QString, switches);
        QFETCH(QString, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        FakePanel panel({QStringLiteral("--flavour"), QStringLiteral("V2Board")});
        // The switches must be set before the request. An empty object leaves the panel as it
        // started.
        panel.control(Json::parse(switches.toStdString()));
        _setupApiClient(panel.baseUrl());
        // The braces left out of the table are added here, which turns the members into a complete
        // object.
        const auto [gotStatus, gotMessage] = outcome(QStringLiteral("passport/auth/register"),
                                                     Json::parse("{" + body.toStdString() + "}"));
        QCOMPARE(gotStatus, status);
        QCOMPARE(gotMessage, message);
    }

    void registerWithAMailedCode() {
        FakePanel panel({QStringLiteral("--flavour"), QStringLiteral("XBoard")});
        _setupApiClient(panel.baseUrl());
        const Json address = {{"email", "new@ovelin.test"}};
        QCOMPARE(outcome(QStringLiteral("passport/comm/sendEmailVerify"), address).first, 200);
        // The second request follows at once for the same address and must meet the panel's resend
        // limit.
        const auto again = outcome(QStringLiteral("passport/comm/sendEmailVerify"), address);
        QCOMPARE(again.first, 429);
        QCOMPARE(again.second, QStringLiteral("验证码已发送，请过一会儿再请求"));

        // The code is read after the refused request and then used to register, so this also shows
        // that the refusal leaves a usable code behind.
        const QString code = panel.emailCode(QStringLiteral("new@ovelin.test"));
        QCOMPARE(code.size(), 6);
        const Json answer = await(apiClient().post(QStringLiteral("passport/auth/register"),
                                                   {{"email", "new@ovelin.test"},
                                                    {"password", "password1"},
                                                    {"email_code", code.toStdString()}}));
        const QString token = authData(answer);
        // The token is saved exactly as received, prefix included, and the next request depends on
        // it.
        QVERIFY(token.startsWith(QLatin1String("Bearer ")));
        await(saveAuthToken(token));
        const auto subscribe =
            extractData(await(apiClient().get(QStringLiteral("user/getSubscribe"))));
        // An account without a plan has plan_id present but null, while the plan member is missing
        // altogether.
        QVERIFY(subscribe && (*subscribe)["plan_id"].is_null() && !subscribe->contains("plan"));
    }

    // This sign-in answer has a token but no auth_data. The bare token is saved instead, and
    // checkLogin() must accept it.
    void tokenOnlySignIn() {
        FakePanel panel({QStringLiteral("--login-answer"), QStringLiteral("token")});
        _setupApiClient(panel.baseUrl());
        const auto data = extractData(
            await(apiClient().post(QStringLiteral("passport/auth/login"),
                                   {{"email", "demo@ovelin.test"}, {"password", "demo123456"}})));
        QVERIFY(data && !data->contains("auth_data") && (*data)["token"].is_string());
        await(saveAuthToken(QString::fromStdString((*data)["token"].get<std::string>())));
        QVERIFY(await(checkLogin()));
    }

    void passwordResetEndsSignIns_data() {
        QTest::addColumn<QString>("flavour");
        QTest::newRow("V2Board") << "V2Board";
        QTest::newRow("XBoard") << "XBoard";
    }

    // The token saved at the first sign-in is never replaced here, so the later checkLogin() asks
    // about that same token after the password has changed.
    void passwordResetEndsSignIns() {
        QFETCH(QString, flavour);
        FakePanel panel({QStringLiteral("--flavour"), flavour});
        _setupApiClient(panel.baseUrl());
        const Json signIn = {{"email", "demo@ovelin.test"}, {"password", "demo123456"}};
        await(saveAuthToken(
            authData(await(apiClient().post(QStringLiteral("passport/auth/login"), signIn)))));
        QVERIFY(await(checkLogin()));

        await(apiClient().post(QStringLiteral("passport/comm/sendEmailVerify"),
                               {{"email", "demo@ovelin.test"}}));
        const QString code = panel.emailCode(QStringLiteral("demo@ovelin.test"));
        await(apiClient().post(QStringLiteral("passport/auth/forget"),
                               {{"email", "demo@ovelin.test"},
                                {"password", "new-password"},
                                {"email_code", code.toStdString()}}));
        // Nothing in the test clears the token on the client, so a false answer has to come from
        // the reset.
        QVERIFY(!await(checkLogin()));
        QCOMPARE(outcome(QStringLiteral("passport/auth/login"), signIn).second,
                 QStringLiteral("邮箱或密码错误"));
        QCOMPARE(outcome(QStringLiteral("passport/auth/login"),
                         {{"email", "demo@ovelin.test"}, {"password", "new-password"}})
                     .first,
                 200);
    }

    void nodeListSwitchesBetweenFetches() {
        FakePanel panel;
        _setupApiClient(panel.baseUrl());
        await(saveAuthToken(authData(
            await(apiClient().post(QStringLiteral("passport/auth/login"),
                                   {{"email", "demo@ovelin.test"}, {"password", "demo123456"}})))));
        const auto first = extractData(await(apiClient().get(QStringLiteral("user/server/fetch"))));
        // The running panel is switched between two fetches, without a restart or a new sign-in.
        panel.control({{"node_variant", 1}});
        const auto second =
            extractData(await(apiClient().get(QStringLiteral("user/server/fetch"))));
        QVERIFY(first && second && first->is_array() && second->is_array());
        QVERIFY(*first != *second);

        // A large account: that many nodes after the information lines, names all different.
        panel.control({{"node_variant", 250}});
        const auto many = extractData(await(apiClient().get(QStringLiteral("user/server/fetch"))));
        QVERIFY(many && many->is_array());
        // Three information lines come before the nodes, so 250 nodes give 253 entries.
        QCOMPARE(many->size(), std::size_t(3 + 250));
        // A set drops repeats, so two entries with the same name, or two without a name, would
        // make it smaller than the list.
        std::set<std::string> names;
        for (const auto& node : *many)
            names.insert(node.value("name", std::string()));
        QCOMPARE(names.size(), many->size());
    }
};

QTEST_GUILESS_MAIN(TstFakePanel)
#include "tst_fake_panel.moc"
