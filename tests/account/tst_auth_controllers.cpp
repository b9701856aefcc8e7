// The sign-in, registration and reset controllers against the fake panel on 127.0.0.1.
#include "account/auth_test_fixture.h"
#include "account/forgot_password_controller.h"
#include "account/login_controller.h"
#include "account/passport_calls.h"
#include "account/register_controller.h"
#include "demo_data.h"
#include "panel/api_client.h"
#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "shell/app_config.h"
#include "shell/localization.h"
#include "shell/timings.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace ovelin;
using namespace ovelin::test;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Lets a test data column hold a Json value; the macro has to stand outside every namespace.
Q_DECLARE_METATYPE(Json)

namespace {

// Routes are relative: AuthPanel::bodies() turns them into the panel's full path before comparing.
const QString kLoginRoute = QStringLiteral("passport/auth/login");
const QString kRegisterRoute = QStringLiteral("passport/auth/register");
const QString kSendCodeRoute = QStringLiteral("passport/comm/sendEmailVerify");
const QString kForgetRoute = QStringLiteral("passport/auth/forget");
const QString kDashboard = QStringLiteral("replaceAll:DashboardScreen");

// A missing key and a value that is not text both give an empty string. Where the difference
// matters, tests ask contains() as well.
QString text(const Json& body, const char* key) {
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>())
                                               : QString();
}

// A screen with every field filled so that its checks pass.
std::unique_ptr<QObject> filledScreen(const QString& which) {
    // Returns the plain QObject base, so one test body can drive all three screens through busy()
    // and submit() below. Any name other than "login" and "register" gives the reset screen.
    if (which == QLatin1String("login")) {
        auto login = std::make_unique<LoginController>();
        login->setEmail(fakepanel::kDemoEmail);
        login->setPassword(fakepanel::kDemoPassword);
        return login;
    }
    if (which == QLatin1String("register")) {
        auto reg = std::make_unique<RegisterController>();
        // Must not be the demo address, which the panel already knows and would refuse.
        reg->setEmail(QStringLiteral("fresh@ovelin.test"));
        reg->setCode(QStringLiteral("123456"));
        reg->setPassword(QStringLiteral("fresh-pass-1"));
        reg->setConfirmation(QStringLiteral("fresh-pass-1"));
        reg->setInviteCode(fakepanel::kDemoInviteCode);
        return reg;
    }
    auto reset = std::make_unique<ForgotPasswordController>();
    reset->setEmail(fakepanel::kDemoEmail);
    reset->setCode(QStringLiteral("123456"));
    reset->setPassword(QStringLiteral("other-pass-1"));
    reset->setConfirmation(QStringLiteral("other-pass-1"));
    return reset;
}

// Takes the same names as filledScreen(), so the two have to be kept in step.
QString routeOf(const QString& which) {
    if (which == QLatin1String("login"))
        return kLoginRoute;
    return which == QLatin1String("register") ? kRegisterRoute : kForgetRoute;
}

bool busy(QObject* screen) {
    return screen->property("busy").toBool();
}

// Called by name because the three controllers are held as QObject. Within one thread the call is
// direct, so `busy` can be checked as soon as it returns.
void submit(QObject* screen) {
    QMetaObject::invokeMethod(screen, "submit");
}

} // namespace

// A test makes its panel first, then the recorder, then the controller. The controller reads the
// announced rules when it is built, the recorder has to be listening before the first toast, and
// destruction in reverse order leaves the server running until the controller is gone.
class TstAuthControllers : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    // Kept here besides being handed to the client, so that a test can look at what was really
    // stored.
    std::shared_ptr<MemorySecretStore> m_store;

    // Waits come scaled down; panel calls keep generous time-outs for a loaded machine.
    static void panelTimeouts(std::chrono::milliseconds timeout) {
        // Changes global timings. A test that shortens them later has to set up the API client
        // again, as signInFailureMessages() does.
        auto& t = mutableTimingsForTest();
        t.apiConnectTimeout = t.apiSendTimeout = t.apiReceiveTimeout = timeout;
    }

private slots:
    // Runs before each data row. The time-outs come after the environment so that its factor of
    // 0.01 does not apply to them, and the token cache is emptied so that no row starts signed in.
    void init() {
        m_env = std::make_unique<TestEnvironment>(0.01);
        panelTimeouts(10s);
        m_store = std::make_shared<MemorySecretStore>();
        useSecretStore(m_store);
        resetAuthTokenCacheForTest();
    }

    // The rules and the client are global and would otherwise carry over into the next test.
    void cleanup() {
        resetApiClientForTest();
        resetRemoteConfigForTest();
        m_env.reset();
    }

    void readsTheTokenOfASignInAnswer_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("token");
        QTest::newRow("auth_data before token")
            << QByteArray(R"({"data":{"token":"sub","auth_data":"Bearer 1|x"}})") << "Bearer 1|x";
        QTest::newRow("token only") << QByteArray(R"({"data":{"token":"abc"}})") << "abc";
        QTest::newRow("auth_data not text")
            << QByteArray(R"({"data":{"auth_data":12345,"token":"abc"}})") << "abc";
        // An empty text is still text: it wins over `token`, so the answer has no token at all.
        // Only an `auth_data` of another type, like 12345 above, falls through to `token`.
        QTest::newRow("empty auth_data")
            << QByteArray(R"({"data":{"auth_data":"","token":"abc"}})") << "";
        QTest::newRow("neither") << QByteArray(R"({"data":{"is_admin":false}})") << "";
        QTest::newRow("wrong types")
            << QByteArray(R"({"data":{"auth_data":1,"token":true}})") << "";
        QTest::newRow("data not an object") << QByteArray(R"({"data":"abc"})") << "";
        QTest::newRow("no data") << QByteArray(R"({"message":"ok"})") << "";
        QTest::newRow("not an object") << QByteArray(R"(["abc"])") << "";
    }

    void readsTheTokenOfASignInAnswer() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, token);
        // The raw bytes are parsed here, so rows can hold answers of any shape, even an array at
        // the top.
        const auto found = ovelin::tokenFromSignInAnswer(Json::parse(answer.toStdString()));
        QCOMPARE(found.value_or(QString()), token);
        // "No token" has to be an empty optional, not an optional that holds an empty string.
        QCOMPARE(found.has_value(), !token.isEmpty());
    }

    // What the panel answers decides whether the user gets in; an answer without a token
    // must not count as a sign-in.
    void signInAnswers_data() {
        QTest::addColumn<Json>("switches");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("auth_data") << Json{{"login_answer", "auth_data"}} << "auth_data";
        QTest::newRow("token only") << Json{{"login_answer", "token"}} << "token";
        // Here both fields are present but neither is text, so the panel's success still has to
        // end as a failed sign-in.
        QTest::newRow("neither is text") << Json{{"wrong_types", true}} << "refused";
    }

    void signInAnswers() {
        QFETCH(Json, switches);
        QFETCH(QString, outcome);
        AuthPanel panel(switches);
        ScreenRecorder rec;
        LoginController login;
        login.setEmail(fakepanel::kDemoEmail);
        login.setPassword(fakepanel::kDemoPassword);
        login.submit();
        // submit() only starts the call. The answer can arrive no earlier than the next run of the
        // event loop, so `busy` is certain here.
        QVERIFY(login.busy());

        if (outcome == QLatin1String("refused")) {
            // The panel sent no error text in this case, so the toast is the screen's own. The
            // form becomes usable again, nothing is cached and the failure is logged once.
            QTRY_VERIFY(!login.busy());
            QCOMPARE(rec.errorTexts(), QStringList{trId("auth.login_check_credentials")});
            QVERIFY(rec.moves.isEmpty());
            QVERIFY(!cachedAuthToken());
            QCOMPARE(ScreenRecorder::logLines(QStringLiteral("[Auth] login failed: ")).size(), 1);
            return;
        }
        // Comparing the whole list also proves that there was exactly one move.
        QTRY_COMPARE(rec.moves, QStringList{kDashboard});
        QVERIFY(login.busy()); // the screen is leaving; a second tap must not sign in again
        QVERIFY(rec.errorTexts().isEmpty());
        const auto token = cachedAuthToken();
        QVERIFY(token && !token->isEmpty());
        // The token has to reach the secret store too; in the cache alone it would be lost with
        // the process.
        QVERIFY(m_store->contents().values().contains(*token));
        const QString subscriptionToken = panel.state().findByEmail(fakepanel::kDemoEmail)->token;
        // Compares two truths. In the "token" row the cached token must equal the account's
        // `token`, and in the "auth_data" row it must differ, which shows that the right field was
        // taken.
        QCOMPARE(*token == subscriptionToken, outcome == QLatin1String("token"));
        if (outcome == QLatin1String("auth_data")) {
            QVERIFY(runTask(checkLogin()));
        }
    }

    void signInSendsTrimmedEmailAndPasswordAsTyped() {
        AuthPanel panel;
        // The account's password really has blanks at both ends, so the sign-in works only if they
        // are sent unchanged.
        panel.state().addAccount(QStringLiteral("spaced@ovelin.test"),
                                 QStringLiteral("  two words  "));
        ScreenRecorder rec;
        LoginController login;
        login.setEmail(QStringLiteral(" \tspaced@ovelin.test  "));
        login.setPassword(QStringLiteral("  two words  "));
        login.submit();
        QTRY_COMPARE(rec.moves, QStringList{kDashboard});
        const auto bodies = panel.bodies(kLoginRoute);
        QCOMPARE(bodies.size(), size_t(1));
        QCOMPARE(text(bodies[0], "email"), QStringLiteral("spaced@ovelin.test"));
        QCOMPARE(text(bodies[0], "password"), QStringLiteral("  two words  "));
        const QStringList attempts =
            ScreenRecorder::logLines(QStringLiteral("[Auth] attempting login, account: "));
        QCOMPARE(attempts.size(), 1);
        // endsWith() proves two things: the address is logged trimmed, and nothing follows it, the
        // password least of all.
        QVERIFY(attempts[0].endsWith(
            QStringLiteral("[Auth] attempting login, account: spaced@ovelin.test")));
    }

    void loginChecksStopBeforeThePanel_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        QTest::newRow("no e-mail") << ""
                                   << "secret-1";
        // Blanks and a tab count as no address, because the check looks at the trimmed text.
        QTest::newRow("blank e-mail") << " \t "
                                      << "secret-1";
        QTest::newRow("no password") << "demo@ovelin.test"
                                     << "";
    }

    void loginChecksStopBeforeThePanel() {
        QFETCH(QString, email);
        QFETCH(QString, password);
        AuthPanel panel;
        ScreenRecorder rec;
        LoginController login;
        login.setEmail(email);
        login.setPassword(password);
        login.submit();
        // No waiting is needed: the check fails inside submit(), so its toast is already recorded.
        QCOMPARE(rec.errorTexts(), QStringList{trId("auth.enter_email_password")});
        QVERIFY(!login.busy());
        // A request sent by mistake needs a moment to arrive; without the pause, a count of 0
        // would prove nothing.
        QTest::qWait(50);
        QCOMPARE(panel.count(kLoginRoute), 0);
    }

    // The toast says what the panel said; without a usable message, the network texts or
    // the screen's own fallback.
    void signInFailureMessages_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<Json>("switches");
        QTest::addColumn<QString>("panelAt"); // "panel", "timeout", "nowhere"
        QTest::addColumn<QString>("toast");
        // The panel's own words are shown as they came, untranslated.
        QTest::newRow("panel's message")
            << "wrong-pass-1" << Json::object() << "panel" << QStringLiteral("邮箱或密码错误");
        // The message is the number 42, which is no usable text, so the screen's fallback appears.
        // `error_path` confines the failure to the passport routes.
        QTest::newRow("message not text") << fakepanel::kDemoPassword
                                          << Json{{"error_status", 500},
                                                  {"error_message", 42},
                                                  {"error_path", "/api/v1/passport"}}
                                          << "panel" << trId("auth.login_check_credentials");
        // The panel answers after 3000 ms, while the test cuts the time-outs to 300 ms.
        QTest::newRow("time-out") << fakepanel::kDemoPassword << Json{{"delay_ms", 3000}}
                                  << "timeout" << trId("network.timeout");
        QTest::newRow("unreachable") << fakepanel::kDemoPassword << Json::object() << "nowhere"
                                     << trId("network.unreachable");
    }

    void signInFailureMessages() {
        QFETCH(QString, password);
        QFETCH(Json, switches);
        QFETCH(QString, panelAt);
        QFETCH(QString, toast);
        AuthPanel panel;
        // Applied after construction, so that the errors and delays do not touch the reading of
        // the rules.
        panel.set(switches);
        // The client is set up again after the change so that it works with the short time-outs.
        if (panelAt == QLatin1String("timeout")) {
            panelTimeouts(300ms);
            _setupApiClient(panel.baseUrl());
        } else if (panelAt == QLatin1String("nowhere")) {
            // The panel keeps running, but the client now talks to another loopback port where
            // nothing answers.
            _setupApiClient(QStringLiteral("http://127.0.0.1:%1").arg(freeLoopbackPort()));
        }
        ScreenRecorder rec;
        LoginController login;
        login.setEmail(fakepanel::kDemoEmail);
        login.setPassword(password);
        login.submit();
        // Allows 10 s instead of the macro's usual 5, enough for the slowest of these failures on
        // a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(!login.busy(), 10000);
        QCOMPARE(rec.errorTexts(), QStringList{toast});
        QVERIFY(rec.moves.isEmpty());
        QCOMPARE(login.email(), fakepanel::kDemoEmail); // kept for another try
        QCOMPARE(ScreenRecorder::logLines(QStringLiteral("[Auth] login failed: ")).size(), 1);
    }

    // These rows also serve screenClosedDuringTheCall().
    void secondSubmitSendsNoSecondRequest_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("sign-in") << "login";
        QTest::newRow("registration") << "register";
        QTest::newRow("reset") << "reset";
    }

    void secondSubmitSendsNoSecondRequest() {
        QFETCH(QString, screen);
        // Both rules are off, so the filled registration passes without a code that the panel has
        // really sent.
        AuthPanel panel({{"email_verify", false}, {"invite_force", false}});
        panel.set({{"delay_ms", 300}});
        ScreenRecorder rec;
        const auto controller = filledScreen(screen);
        submit(controller.get());
        // The event loop has not run since the first submit(), so this one meets a screen that is
        // still busy.
        submit(controller.get());
        QVERIFY(busy(controller.get()));
        // The end looks different on each screen: sign-in and registration move on, while the
        // reset is refused with a toast because its code was never sent.
        QTRY_VERIFY_WITH_TIMEOUT(!rec.toasts.isEmpty() || !rec.moves.isEmpty(), 10000);
        QTest::qWait(100);
        // Only the screen's own route is counted, because a registration that succeeds also calls
        // the sign-in route.
        QCOMPARE(panel.count(routeOf(screen)), 1);
    }

    // The order is: e-mail and password filled, code, matching passwords, invitation. Most rows
    // break several rules at once, and the toast tells which check came first.
    void registrationChecksInOrder_data() {
        QTest::addColumn<bool>("codeRequired");
        QTest::addColumn<bool>("inviteForced");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("invite");
        QTest::addColumn<QString>("toastKey");
        // Everything is wrong here: blank address, no code, "pass-1234" against "other", no
        // invitation. The empty fields are reported first.
        QTest::newRow("blank e-mail first") << true << true << "  "
                                            << ""
                                            << "pass-1234"
                                            << "other"
                                            << ""
                                            << "auth.fill_all_fields";
        QTest::newRow("no password before the code") << true << true << "a@b.test"
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << ""
                                                     << "auth.fill_all_fields";
        // The code is blank and the passwords differ, so the toast shows that the code is checked
        // before the passwords.
        QTest::newRow("blank code before the mismatch") << true << false << "a@b.test"
                                                        << "  "
                                                        << "pass-1234"
                                                        << "pass-9999"
                                                        << ""
                                                        << "auth.code_hint";
        // The code is just as empty, but the rules do not ask for one, so the check moves on to
        // the passwords.
        QTest::newRow("no code asked") << false << false << "a@b.test"
                                       << ""
                                       << "pass-1234"
                                       << "pass-9999"
                                       << ""
                                       << "auth.password_mismatch";
        // " pass-1234" and "pass-1234" differ by one blank. The comparison must not trim, because
        // the password is sent as typed.
        QTest::newRow("blanks around the password count") << false << false << "a@b.test"
                                                          << ""
                                                          << " pass-1234"
                                                          << "pass-1234"
                                                          << ""
                                                          << "auth.password_mismatch";
        QTest::newRow("mismatch before the invitation") << false << true << "a@b.test"
                                                        << ""
                                                        << "pass-1234"
                                                        << "pass-123"
                                                        << ""
                                                        << "auth.password_mismatch";
        // All the earlier checks pass here, and an invitation of two blanks counts as missing.
        QTest::newRow("blank forced invitation") << true << true << "a@b.test"
                                                 << "1234"
                                                 << "pass-1234"
                                                 << "pass-1234"
                                                 << "  "
                                                 << "auth.invite_code_required";
    }

    void registrationChecksInOrder() {
        QFETCH(bool, codeRequired);
        QFETCH(bool, inviteForced);
        QFETCH(QString, email);
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, invite);
        QFETCH(QString, toastKey);
        AuthPanel panel({{"email_verify", codeRequired}, {"invite_force", inviteForced}});
        ScreenRecorder rec;
        RegisterController reg;
        // Makes sure the controller really took over the row's rules; otherwise a wrong toast
        // could have another cause.
        QCOMPARE(reg.codeRequired(), codeRequired);
        QCOMPARE(reg.inviteForced(), inviteForced);
        reg.setEmail(email);
        reg.setCode(code);
        reg.setPassword(password);
        reg.setConfirmation(confirmation);
        reg.setInviteCode(invite);
        reg.submit();
        // Exactly one toast: the first failed check ends submit().
        QCOMPARE(rec.errorTexts(), QStringList{trId(toastKey)});
        QVERIFY(!reg.busy());
        // Time for a request that should not exist to arrive before counting.
        QTest::qWait(50);
        QCOMPARE(panel.count(kRegisterRoute), 0);
    }

    // The body follows the announced rules: the code only when asked for, the invitation
    // only when typed; texts trimmed, the password as typed. Success signs in at once.
    void registrationBodyFollowsTheRules_data() {
        QTest::addColumn<bool>("codeRequired");
        QTest::addColumn<bool>("inviteForced");
        QTest::addColumn<QString>("invite");
        QTest::addColumn<QString>("sentInvite"); // empty: left out
        QTest::newRow("code, no invitation") << true << false << ""
                                             << "";
        QTest::newRow("neither") << false << false << ""
                                 << "";
        // The blanks around the invitation must be gone from the body; the next optional one has a
        // leading tab for the same reason.
        QTest::newRow("forced invitation") << false << true << " OVELIN2024 "
                                           << "OVELIN2024";
        QTest::newRow("optional invitation given") << false << false << "\tOVELIN2024"
                                                   << "OVELIN2024";
    }

    void registrationBodyFollowsTheRules() {
        QFETCH(bool, codeRequired);
        QFETCH(bool, inviteForced);
        QFETCH(QString, invite);
        QFETCH(QString, sentInvite);
        AuthPanel panel({{"email_verify", codeRequired}, {"invite_force", inviteForced}});
        ScreenRecorder rec;
        RegisterController reg;
        // Blanks before, within and after, so any trimming or squeezing would change what the
        // panel receives.
        const QString password = QStringLiteral("  pass phrase 1 ");
        reg.setEmail(QStringLiteral("  newbie@ovelin.test "));
        reg.setPassword(password);
        reg.setConfirmation(password);
        reg.setInviteCode(invite);
        QString code;
        if (codeRequired) {
            reg.sendCode();
            // emailCode() is empty until the panel has handled the request. Asking for the trimmed
            // address also shows that the code was not requested for the blanks around it.
            QTRY_VERIFY(!panel.emailCode(QStringLiteral("newbie@ovelin.test")).isEmpty());
            code = panel.emailCode(QStringLiteral("newbie@ovelin.test"));
            // Typed with a blank on each side, while the body below must hold the bare code.
            reg.setCode(QLatin1Char(' ') + code + QLatin1Char(' '));
        }
        reg.submit();
        // Reached only after two calls in a row, the registration and the sign-in that follows it.
        QTRY_COMPARE(rec.moves, QStringList{kDashboard});
        QVERIFY(rec.errorTexts().isEmpty());

        const auto bodies = panel.bodies(kRegisterRoute);
        QCOMPARE(bodies.size(), size_t(1));
        const Json& body = bodies[0];
        QCOMPARE(text(body, "email"), QStringLiteral("newbie@ovelin.test"));
        QCOMPARE(text(body, "password"), password);
        // text() cannot tell a missing field from an empty one, so the presence of the key is
        // checked separately. When no code is required, `code` is still empty and the next line
        // expects the same.
        QCOMPARE(body.contains("email_code"), codeRequired);
        QCOMPARE(text(body, "email_code"), code);
        QCOMPARE(body.contains("invite_code"), !sentInvite.isEmpty());
        QCOMPARE(text(body, "invite_code"), sentInvite);

        // The automatic sign-in has to use the same trimmed address and the same untouched
        // password as the registration.
        const auto signIns = panel.bodies(kLoginRoute);
        QCOMPARE(signIns.size(), size_t(1));
        QCOMPARE(text(signIns[0], "email"), QStringLiteral("newbie@ovelin.test"));
        QCOMPARE(text(signIns[0], "password"), password);
        QVERIFY(cachedAuthToken());
    }

    void whitelistedDomainCompletesTheAddress() {
        AuthPanel panel({{"email_whitelist", Json::array({"first.test", "second.test"})},
                         {"email_verify", true},
                         {"invite_force", false}});
        ScreenRecorder rec;
        RegisterController reg;
        // The inner parentheses keep the comma of the list from being read as one between macro
        // arguments.
        QCOMPARE(reg.domains(), (QStringList{"first.test", "second.test"}));
        QCOMPARE(reg.selectedDomain(), QStringLiteral("first.test"));
        reg.setEmail(QStringLiteral("  alice "));
        reg.sendCode();
        QTRY_COMPARE(panel.count(kSendCodeRoute), 1);
        QCOMPARE(text(panel.bodies(kSendCodeRoute)[0], "email"),
                 QStringLiteral("alice@first.test"));

        // Created before the refused choice, so the single signal counted below also proves that
        // the refused one sent none.
        QSignalSpy picked(&reg, &RegisterController::selectedDomainChanged);
        reg.selectDomain(QStringLiteral("elsewhere.test")); // not offered by the panel
        QCOMPARE(reg.selectedDomain(), QStringLiteral("first.test"));
        reg.selectDomain(QStringLiteral("second.test"));
        QCOMPARE(picked.size(), 1);
        QCOMPARE(reg.address(), QStringLiteral("alice@second.test"));

        // sendCode() does nothing while the countdown runs, so the second send has to wait for 0.
        QTRY_COMPARE_WITH_TIMEOUT(reg.cooldownSeconds(), 0, 10000);
        reg.sendCode();
        QTRY_COMPARE(panel.count(kSendCodeRoute), 2);
        QCOMPARE(text(panel.bodies(kSendCodeRoute)[1], "email"),
                 QStringLiteral("alice@second.test"));
        // The panel keeps codes by address, so this has to be the one for the second domain and
        // not the first code sent.
        reg.setCode(panel.emailCode(QStringLiteral("alice@second.test")));
        reg.setPassword(QStringLiteral("alice-pass-1"));
        reg.setConfirmation(QStringLiteral("alice-pass-1"));
        reg.submit();
        QTRY_COMPARE(rec.moves, QStringList{kDashboard});
        // The completed address has to be used for registering too, not only for sending the code.
        QCOMPARE(text(panel.bodies(kRegisterRoute)[0], "email"),
                 QStringLiteral("alice@second.test"));
        QVERIFY(panel.state().findByEmail(QStringLiteral("alice@second.test")));
    }

    // Only these two screens send codes; the sign-in screen is no EmailCodeForm.
    void cooldownAfterASentCode_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("registration") << "register";
        QTest::newRow("reset") << "reset";
    }

    // 60 right after the send, one less per tick down to 0, no sending meanwhile, and
    // sending allowed again at 0.
    void cooldownAfterASentCode() {
        QFETCH(QString, screen);
        AuthPanel panel;
        ScreenRecorder rec;
        const auto controller = filledScreen(screen);
        // Gives access to the cooldown that both screens inherit, while `controller` keeps
        // ownership.
        auto* form = qobject_cast<EmailCodeForm*>(controller.get());
        // Replaces the address from filledScreen() with one that has blanks around it, so both
        // rows expect the same body.
        controller->setProperty("email", QStringLiteral(" demo@ovelin.test "));
        QList<int> seen;
        // Records each change as it happens; polling could miss values, because the ticks are
        // short here. The second press comes from inside the first change, at 60, the earliest
        // moment at which it must be refused.
        connect(form, &EmailCodeForm::cooldownSecondsChanged, this, [&] {
            seen << form->cooldownSeconds();
            if (seen.size() == 1)
                form->sendCode(); // pressed again while the button is disabled
        });
        form->sendCode();
        // From 60 down to 0 there are 61 values, the starting one included.
        QTRY_COMPARE_WITH_TIMEOUT(seen.size(), 61, 15000);
        QList<int> countdown;
        for (int s = 60; s >= 0; --s)
            countdown << s;
        // Compares the whole sequence, so a skipped, repeated or extra value fails.
        QCOMPARE(seen, countdown);
        QCOMPARE(rec.successTexts(), QStringList{trId("auth.code_sent")});
        // Still one request, so the press during the cooldown sent nothing.
        QCOMPARE(panel.count(kSendCodeRoute), 1);
        QCOMPARE(text(panel.bodies(kSendCodeRoute)[0], "email"), fakepanel::kDemoEmail);

        form->sendCode();
        QTRY_COMPARE(panel.count(kSendCodeRoute), 2);
        // At least 62 rather than exactly, because the new countdown may already have ticked on.
        // Indexes 0 to 60 belong to the first countdown, so index 61 is the start of the second.
        QTRY_VERIFY(seen.size() >= 62);
        QCOMPARE(seen.at(61), 60);
    }

    void failedSendStartsNoCooldown_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("requests");
        // A blank address is stopped in the form, so no request goes out. The next row passes that
        // check, and the panel turns it down.
        QTest::newRow("no e-mail yet") << " " << trId("auth.email_first") << 0;
        QTest::newRow("panel refuses") << "not-an-email" << QStringLiteral("邮箱格式不正确") << 1;
    }

    void failedSendStartsNoCooldown() {
        QFETCH(QString, email);
        QFETCH(QString, toast);
        QFETCH(int, requests);
        AuthPanel panel;
        ScreenRecorder rec;
        RegisterController reg;
        QSignalSpy cooldown(&reg, &EmailCodeForm::cooldownSecondsChanged);
        reg.setEmail(email);
        reg.sendCode();
        QTRY_COMPARE(rec.toasts.size(), 1);
        QCOMPARE(rec.errorTexts(), QStringList{toast});
        QCOMPARE(reg.cooldownSeconds(), 0);
        // The value never changed, not even briefly, which a look at the final 0 alone would not
        // show.
        QCOMPARE(cooldown.size(), 0);
        QCOMPARE(panel.count(kSendCodeRoute), requests);
        // Only a call that failed is logged, so the number of log lines equals the number of
        // requests: 0 for the blank address, 1 for the refused one.
        QCOMPARE(ScreenRecorder::logLines(QStringLiteral("[Auth] send verification code failed: "))
                     .size(),
                 requests);
    }

    void registrationFailureKeepsTheForm_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("codeRequired");
        QTest::addColumn<QString>("toast");
        // The typed code plays no part here: with the rule off it is left out of the body, so the
        // refusal is about the address alone.
        QTest::newRow("address taken")
            << fakepanel::kDemoEmail << false << QStringLiteral("邮箱已在系统中存在");
        QTest::newRow("wrong code")
            << "late@ovelin.test" << true << QStringLiteral("邮箱验证码有误");
    }

    void registrationFailureKeepsTheForm() {
        QFETCH(QString, email);
        QFETCH(bool, codeRequired);
        QFETCH(QString, toast);
        AuthPanel panel({{"email_verify", codeRequired}, {"invite_force", false}});
        ScreenRecorder rec;
        RegisterController reg;
        reg.setEmail(email);
        // No code was requested for the address, so this one is wrong wherever it is sent.
        reg.setCode(QStringLiteral("000000"));
        reg.setPassword(QStringLiteral("some-pass-1"));
        reg.setConfirmation(QStringLiteral("some-pass-1"));
        reg.submit();
        QVERIFY(reg.busy());
        QTRY_VERIFY(!reg.busy());
        QCOMPARE(rec.errorTexts(), QStringList{toast});
        QVERIFY(rec.moves.isEmpty());
        // What the user typed stays in the form for another try.
        QCOMPARE(reg.email(), email);
        // The automatic sign-in must not follow a registration that failed.
        QCOMPARE(panel.count(kLoginRoute), 0);
        QCOMPARE(ScreenRecorder::logLines(QStringLiteral("[Auth] register failed: ")).size(), 1);
    }

    void failedAutoSignInReturnsToSignIn() {
        AuthPanel panel({{"email_verify", false}, {"invite_force", false}});
        // `error_path` names the sign-in route only: the registration goes through and just the
        // sign-in after it fails.
        panel.set({{"error_status", 500},
                   {"error_path", panel.state().apiPath(kLoginRoute).toStdString()}});
        ScreenRecorder rec;
        RegisterController reg;
        reg.setEmail(QStringLiteral("manual@ovelin.test"));
        reg.setPassword(QStringLiteral("manual-pass-1"));
        reg.setConfirmation(QStringLiteral("manual-pass-1"));
        reg.submit();
        // The account exists, so the user goes back to sign in by hand and reads a success, not an
        // error.
        QTRY_COMPARE(rec.moves, QStringList{QStringLiteral("pop")});
        QCOMPARE(rec.successTexts(), QStringList{trId("auth.register_success")});
        QVERIFY(rec.errorTexts().isEmpty());
        QVERIFY(!cachedAuthToken());
        QVERIFY(panel.state().findByEmail(QStringLiteral("manual@ovelin.test")));
        // The failed sign-in leaves its trace only in the log.
        QCOMPARE(
            ScreenRecorder::logLines(QStringLiteral("[Auth] auto-login after register failed: "))
                .size(),
            1);
    }

    void resetThenSignInWithTheNewPassword() {
        AuthPanel panel;
        ScreenRecorder rec;
        ForgotPasswordController reset;
        reset.setEmail(QStringLiteral(" demo@ovelin.test\t"));
        reset.sendCode();
        // The code is filed under the bare address, so this also shows that the blank and the tab
        // were trimmed before sending.
        QTRY_VERIFY(!panel.emailCode(fakepanel::kDemoEmail).isEmpty());
        const QString code = panel.emailCode(fakepanel::kDemoEmail);
        const QString password = QStringLiteral(" new secret 9 ");
        reset.setCode(QLatin1Char(' ') + code);
        reset.setPassword(password);
        reset.setConfirmation(password);
        reset.submit();
        QTRY_COMPARE(rec.moves, QStringList{QStringLiteral("pop")});
        // In order: the toast for the sent code, then the one for the new password.
        QCOMPARE(rec.successTexts(),
                 (QStringList{trId("auth.code_sent"), trId("auth.password_reset_ok")}));
        // at() throws if the request never came, instead of reading past the end.
        const Json body = panel.bodies(kForgetRoute).at(0);
        QCOMPARE(text(body, "email"), fakepanel::kDemoEmail);
        QCOMPARE(text(body, "password"), password);
        QCOMPARE(text(body, "email_code"), code);

        // A second controller proves that the panel really took the new password, blanks included.
        LoginController login;
        login.setEmail(fakepanel::kDemoEmail);
        login.setPassword(password);
        login.submit();
        // The recorder still holds the "pop" of the reset, so the sign-in adds the second move.
        QTRY_COMPARE(rec.moves.size(), 2);
        QCOMPARE(rec.moves.last(), kDashboard);
    }

    // The first four rows stop in the form, without a request. The last passes every check there,
    // and the panel refuses it.
    void resetChecksAndFailures_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<int>("requests");
        const QString fill = trId("auth.fill_all_fields");
        QTest::newRow("blank e-mail") << " "
                                      << "1234"
                                      << "pass-1234"
                                      << "pass-1234" << fill << 0;
        // Unlike registration, the reset needs a code whatever the rules say, and a blank one gets
        // the same toast as the other empty fields.
        QTest::newRow("blank code") << "demo@ovelin.test"
                                    << "  "
                                    << "pass-1234"
                                    << "pass-1234" << fill << 0;
        QTest::newRow("no password") << "demo@ovelin.test"
                                     << "1234"
                                     << ""
                                     << "" << fill << 0;
        // The two passwords differ only in their last digit, 4 against 5.
        QTest::newRow("mismatch") << "demo@ovelin.test"
                                  << "1234"
                                  << "pass-1234"
                                  << "pass-1235" << trId("auth.password_mismatch") << 0;
        QTest::newRow("wrong code") << "demo@ovelin.test"
                                    << "1234"
                                    << "pass-1234"
                                    << "pass-1234" << QStringLiteral("邮箱验证码有误") << 1;
    }

    void resetChecksAndFailures() {
        QFETCH(QString, email);
        QFETCH(QString, code);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, toast);
        QFETCH(int, requests);
        AuthPanel panel;
        ScreenRecorder rec;
        ForgotPasswordController reset;
        reset.setEmail(email);
        reset.setCode(code);
        reset.setPassword(password);
        reset.setConfirmation(confirmation);
        reset.submit();
        // Waits for the panel's answer in the last row; in the others the toast is there at once.
        QTRY_COMPARE(rec.toasts.size(), 1);
        QCOMPARE(rec.errorTexts(), QStringList{toast});
        QVERIFY(!reset.busy());
        QVERIFY(rec.moves.isEmpty());
        QCOMPARE(panel.count(kForgetRoute), requests);
        // As with sending codes, a check that fails in the form writes no log line, so the count
        // equals the requests.
        QCOMPARE(ScreenRecorder::logLines(QStringLiteral("[Auth] reset password failed: ")).size(),
                 requests);
    }

    void screenClosedDuringTheCall_data() { secondSubmitSendsNoSecondRequest_data(); }

    // A screen left while its call runs is gone: nothing may touch it or speak for it.
    void screenClosedDuringTheCall() {
        QFETCH(QString, screen);
        AuthPanel panel({{"email_verify", false}, {"invite_force", false}});
        panel.set({{"delay_ms", 200}});
        ScreenRecorder rec;
        auto controller = filledScreen(screen);
        submit(controller.get());
        // Lets the call get under way; the panel's 200 ms delay keeps its answer pending.
        QTest::qWait(20);
        // Destroys the controller in the middle of its call, as closing the screen does.
        controller.reset();
        // Proves that the request was really out; otherwise the silence checked below would mean
        // nothing.
        QTRY_COMPARE_WITH_TIMEOUT(panel.count(routeOf(screen)), 1, 5000);
        // Well past the 200 ms delay, so the answer has come in and found no screen.
        QTest::qWait(500);
        QVERIFY(rec.toasts.isEmpty());
        QVERIFY(rec.moves.isEmpty());
    }
};

// A core application is enough, because the controllers run here without any view.
QTEST_GUILESS_MAIN(TstAuthControllers)
#include "tst_auth_controllers.moc"
