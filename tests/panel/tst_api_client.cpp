// The shared panel client against the fake panel on 127.0.0.1: base URL and prefix, the
// User-Agent, the token and encryption stages, answers, errors and their messages.
#include "panel_test_support.h"

#include "panel/api_client.h"
#include "panel/auth_token_store.h"
#include "panel/crypto_helper.h"
#include "panel/memory_secret_store.h"
#include "panel/user_agent.h"
#include "shell/app_config.h"
#include "shell/localization.h"
#include "support/test_support.h"

#include <QCoro/QCoroTask>

#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace ovelin;
using namespace ovelin::test;
using Json = nlohmann::ordered_json;

namespace {

// Rethrowing is the only portable way to learn what an exception_ptr holds, so the error must not
// be null. An HttpError comes back as a pointer to a copy; any other type gives nullptr, which the
// tests treat as a failed check.
const HttpError* asHttpError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const HttpError& e) {
        // The copy outlives the catch block, so callers may read kind, status and response after
        // the return. There is one slot per thread: the next HttpError passed in replaces it, so
        // do not hold a pointer from one call across another.
        static thread_local std::optional<HttpError> kept;
        kept.emplace(e);
        return &*kept;
    } catch (...) {
        return nullptr;
    }
}

// The nested pairs become a JSON object, not an array, because each inner list has two elements
// and starts with a string.
Json loginBody(const char* password) {
    return {{"email", "demo@ovelin.test"}, {"password", password}};
}

// Streams an answer far larger than any panel answer may be.
class FloodServer {
public:
    // Port 0 lets the system pick a free port, which baseUrl() then reads back, so parallel test
    // runs do not collide.
    FloodServer() {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = m_server.nextPendingConnection();
            // The status line and headers are those of a normal success, so only the size can make
            // the request fail. 104857600 bytes is 100 MiB.
            s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\n"
                     "Content-Length: 104857600\r\n\r\n");
            // Tops the socket up by 1 MiB whenever less than that is waiting, so the pending data
            // stays below 2 MiB instead of holding the whole answer in memory. It does not count
            // what it sent; the stream ends when the client closes the connection. The socket is
            // also the context of the connect, so pump cannot run after the socket is gone.
            auto pump = [s] {
                if (s->bytesToWrite() < 1 << 20)
                    s->write(QByteArray(1 << 20, ' '));
            };
            QObject::connect(s, &QTcpSocket::bytesWritten, s, pump);
            pump();
        });
    }
    QString baseUrl() const {
        return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
    }

private:
    QTcpServer m_server;
};

} // namespace

// Each test points the one shared client at a local server through _setupApiClient, awaits calls,
// and then checks either the answer or what the fake panel recorded. The client, the config
// overrides, the token cache and the secret store are shared by the whole process, so the tests
// depend on init() to start from a clean state.
class TstApiClient : public QObject {
    Q_OBJECT

    TestEnvironment m_env{0.05};

private slots:
    // QtTest runs this before every test function and again before every data row. Without it, a
    // token or an override from one row would leak into the next. The memory store keeps the tests
    // away from the real keychain.
    void init() {
        config::resetForTest();
        resetApiClientForTest();
        resetAuthTokenCacheForTest();
        useSecretStore(std::make_shared<MemorySecretStore>());
        buildUserAgent();
    }

    // The rule behind the rows: slashes at both ends are dropped, inner ones stay, and one slash
    // is added at the end if anything is left.
    void prefixNormalisation_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("default form") << "api/v1/"
                                      << "api/v1/";
        QTest::newRow("leading slash") << "/api/v1/"
                                       << "api/v1/";
        QTest::newRow("no trailing slash") << "api/v1"
                                           << "api/v1/";
        QTest::newRow("two slashes at both ends") << "//api/v1//"
                                                  << "api/v1/";
        QTest::newRow("inner slashes kept") << "/panel/api/v2/"
                                            << "panel/api/v2/";
        // Nothing is left here, so no slash is added either. A prefix of "/" would make the base
        // URL end in two slashes.
        QTest::newRow("only slashes") << "///"
                                      << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void prefixNormalisation() {
        QFETCH(QString, configured);
        QFETCH(QString, prefix);
        config::overrideForTest(QStringLiteral("api_prefix"), configured);
        QCOMPARE(apiPrefix(), prefix);
        _setupApiClient(QStringLiteral("http://panel.test"));
        QCOMPARE(apiClient().baseUrl(), QStringLiteral("http://panel.test/") + prefix);
    }

    void absentPrefixIsTheDefault() {
        // nullopt means the key is absent, which differs from the empty string in the table above:
        // an empty value gives an empty prefix, an absent one the default. The fake panel finding
        // the route is the proof.
        config::overrideForTest(QStringLiteral("api_prefix"), std::nullopt);
        FakePanel panel;
        _setupApiClient(panel.baseUrl());
        const Json body = await(apiClient().get(QStringLiteral("guest/comm/config")));
        QVERIFY(extractData(body).has_value());
    }

    // The version sent is the first number with a dot in it. In the Windows text the 10 of the
    // product name is passed over and 10.0 taken; in the Debian text 12 is passed over and 6.1.0
    // taken, up to the hyphen. With no such number the whole text is sent.
    void userAgent_data() {
        QTest::addColumn<QString>("osVersion");
        QTest::addColumn<QString>("expected");
        QTest::newRow("windows") << "\"Windows 10 Pro\" 10.0 (Build 19045)"
                                 << "OvelinClient/v1.2.3 windows 10.0";
        QTest::newRow("three parts") << "Debian GNU/Linux 12 (bookworm) 6.1.0-13-amd64"
                                     << "OvelinClient/v1.2.3 windows 6.1.0";
        QTest::newRow("no dotted number")
            << "Windows 11 Home Insider Preview"
            << "OvelinClient/v1.2.3 windows Windows 11 Home Insider Preview";
    }

    void userAgent() {
        QFETCH(QString, osVersion);
        QFETCH(QString, expected);
        // Name, version, platform and OS text are all passed in, so the expected strings hold on
        // whatever system runs the test.
        QCOMPARE(userAgentFor(QStringLiteral("OvelinClient"), QStringLiteral("1.2.3"),
                              QStringLiteral("windows"), osVersion),
                 expected);
    }

    // The headers every call carries: the User-Agent, and the token as stored, without
    // a scheme word; after logout no Authorization header at all.
    void tokenHeaderUntilLogout() {
        FakePanel panel({QStringLiteral("--flavour"), QStringLiteral("V2Board")});
        _setupApiClient(panel.baseUrl());
        const Json login =
            await(apiClient().post(QStringLiteral("passport/auth/login"), loginBody("demo123456")));
        const QString authData =
            QString::fromStdString(login["data"]["auth_data"].get<std::string>());
        // The save must be finished before the next request, which is expected to carry this
        // token.
        await(saveAuthToken(authData));

        const Json info = await(apiClient().get(QStringLiteral("user/info")));
        QCOMPARE(QString::fromStdString(info["data"]["email"].get<std::string>()),
                 QStringLiteral("demo@ovelin.test"));
        // Read from the panel's record, so this checks what really went over the wire. The empty
        // default turns a missing header into a failed comparison instead of an exception.
        Json seen = panel.lastRequestTo(QStringLiteral("/api/v1/user/info"));
        QCOMPARE(QString::fromStdString(seen["headers"].value("authorization", std::string())),
                 authData);
        QCOMPARE(QString::fromStdString(seen["headers"].value("user-agent", std::string())),
                 buildUserAgent());

        logout(); // the header goes at once, before the keychain has answered
        // The request is still sent after logout, only without a token, so the 403 is the panel's
        // own answer and not a refusal by the client.
        const auto refused = failureOf(apiClient().get(QStringLiteral("user/info")));
        QVERIFY(refused);
        QCOMPARE(asHttpError(refused)->status(), 403);
        // Fetched again because the earlier value is a copy that describes the request made before
        // logout.
        seen = panel.lastRequestTo(QStringLiteral("/api/v1/user/info"));
        QVERIFY(!seen["headers"].contains("authorization"));
    }

    // Each flavour's success envelope reaches the caller; extractData finds the payload.
    void flavoursSignIn_data() {
        // XBoard's token already has "Bearer " inside the string, while the other two send a bare
        // one. The token is saved exactly as received, so the client must not add or strip a
        // scheme word for either kind.
        QTest::addColumn<QString>("flavour");
        QTest::addColumn<bool>("bearer");
        QTest::newRow("V2Board") << "V2Board" << false;
        QTest::newRow("XiaoV2Board") << "XiaoV2Board" << false;
        QTest::newRow("XBoard") << "XBoard" << true;
    }

    void flavoursSignIn() {
        QFETCH(QString, flavour);
        QFETCH(bool, bearer);
        FakePanel panel({QStringLiteral("--flavour"), flavour});
        _setupApiClient(panel.baseUrl());
        const Json login =
            await(apiClient().post(QStringLiteral("passport/auth/login"), loginBody("demo123456")));
        const auto data = extractData(login);
        QVERIFY(data && (*data)["auth_data"].is_string());
        const QString token = QString::fromStdString((*data)["auth_data"].get<std::string>());
        QCOMPARE(token.startsWith(QLatin1String("Bearer ")), bearer);
        await(saveAuthToken(token));
        // The namespace is needed: this class has a slot of the same name, which would otherwise
        // hide the free function.
        QVERIFY(await(ovelin::checkLogin()));
        const auto subscribe =
            extractData(await(apiClient().get(QStringLiteral("user/getSubscribe"))));
        QVERIFY(subscribe && (*subscribe)["plan"].is_object());
    }

    // A status of 0 marks the rows where the request ends without a usable HTTP answer. The kind
    // travels as an int so that the enum need not be registered as a meta type.
    void failures_data() {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message"); // "" = the fallback
        const QString wrong = QStringLiteral("邮箱或密码错误");
        QTest::newRow("V2Board business error")
            << "v2board-wrong-password" << int(HttpErrorKind::BadStatus) << 500 << wrong;
        QTest::newRow("XBoard fail envelope")
            << "xboard-wrong-password" << int(HttpErrorKind::BadStatus) << 400 << wrong;
        QTest::newRow("not signed in") << "no-token" << int(HttpErrorKind::BadStatus) << 403
                                       << QStringLiteral("未登录或登陆已过期");
        // The panel sends the number 123 as its message. It is not text, so it is not shown and
        // the fallback is used.
        QTest::newRow("numeric message")
            << "numeric-message" << int(HttpErrorKind::BadStatus) << 500 << QString();
        QTest::newRow("receive time-out")
            << "slow-panel" << int(HttpErrorKind::ReceiveTimeout) << 0 << trId("network.timeout");
        QTest::newRow("connect time-out")
            << "stuck-port" << int(HttpErrorKind::ConnectTimeout) << 0 << trId("network.timeout");
        QTest::newRow("send time-out") << "silent-large-upload" << int(HttpErrorKind::SendTimeout)
                                       << 0 << trId("network.timeout");
        QTest::newRow("refused") << "refused" << int(HttpErrorKind::ConnectionError) << 0
                                 << trId("network.unreachable");
        // The server does send a 200, yet the error reports status 0 and kind Other, because the
        // answer is abandoned for its size.
        QTest::newRow("oversized answer") << "flood" << int(HttpErrorKind::Other) << 0 << QString();
    }

    void failures() {
        QFETCH(QString, scenario);
        QFETCH(int, kind);
        QFETCH(int, status);
        QFETCH(QString, message);
        const QString fallback = QStringLiteral("fallback text");

        // One server is made per scenario. They are declared out here so that the chosen one lives
        // until the request has failed; destroyed inside its branch, its row would end as a
        // refused connection.
        std::unique_ptr<FakePanel> panel;
        std::unique_ptr<SilentServer> silent;
        std::unique_ptr<StuckPort> stuck;
        std::unique_ptr<FloodServer> flood;
        QString base;
        QString path = QStringLiteral("guest/comm/config");
        std::optional<Json> body;
        // Matches both wrong-password rows; the start of the name then picks the flavour, which
        // decides between status 500 and 400.
        if (scenario.endsWith(QLatin1String("wrong-password"))) {
            panel = std::make_unique<FakePanel>(QStringList{
                QStringLiteral("--flavour"), scenario.startsWith(QLatin1String("xboard"))
                                                 ? QStringLiteral("XBoard")
                                                 : QStringLiteral("V2Board")});
            path = QStringLiteral("passport/auth/login");
            body = loginBody("wrong-password");
        } else if (scenario == QLatin1String("no-token")) {
            panel = std::make_unique<FakePanel>();
            path = QStringLiteral("user/info");
        } else if (scenario == QLatin1String("numeric-message")) {
            panel = std::make_unique<FakePanel>();
            panel->control({{"error_status", 500}, {"error_message", 123}});
        } else if (scenario == QLatin1String("slow-panel")) {
            // The answer is held back for 5000 ms, and the row counts on the receive time-out
            // coming first. A longer time-out setting would need a longer delay here.
            panel = std::make_unique<FakePanel>(
                QStringList{QStringLiteral("--delay-ms"), QStringLiteral("5000")});
        } else if (scenario == QLatin1String("stuck-port")) {
            stuck = std::make_unique<StuckPort>();
            base = stuck->baseUrl();
        } else if (scenario == QLatin1String("silent-large-upload")) {
            silent = std::make_unique<SilentServer>();
            base = silent->baseUrl();
            // 64 << 20 is 67108864 bytes, or 64 MiB. The body has to be large enough that sending
            // is still unfinished when the time-out comes; a small one would be sent whole and the
            // client would then be waiting for an answer instead.
            body = Json{{"blob", std::string(64 << 20, 'x')}};
        } else if (scenario == QLatin1String("flood")) {
            flood = std::make_unique<FloodServer>();
            base = flood->baseUrl();
        } else {
            // Taken by "refused", but also by any name without a branch of its own, so a new row
            // needs its branch above.
            base = refusedUrl();
        }
        _setupApiClient(panel ? panel->baseUrl() : base);

        // The presence of a body chooses the method: POST with one, GET without.
        const auto error = failureOf(body ? apiClient().post(path, *body) : apiClient().get(path));
        QVERIFY(error);
        const HttpError* http = asHttpError(error);
        QVERIFY2(http, "not an HttpError");
        QCOMPARE(int(http->kind()), kind);
        QCOMPARE(http->status(), status);
        QCOMPARE(extractErrorMessage(error, fallback), message.isEmpty() ? fallback : message);
    }

    // Three errors that carry no panel message: an ordinary exception, a thrown int that is no
    // std::exception, and a request made with no client set up. The text "disk full" must not
    // reach the user.
    void otherErrorsGiveTheFallback() {
        const QString fallback = QStringLiteral("fallback text");
        QCOMPARE(extractErrorMessage(std::runtime_error("disk full"), fallback), fallback);
        QCOMPARE(extractErrorMessage(std::make_exception_ptr(42), fallback), fallback);
        resetApiClientForTest();
        const auto early = failureOf(apiClient().get(QStringLiteral("user/info")));
        // Calling too early is reported as an HttpError like other failures, so callers need no
        // separate handling for it.
        QVERIFY(asHttpError(early));
        QCOMPARE(extractErrorMessage(early, fallback), fallback);
    }

    // Only a token the panel accepts counts as signed in. A missing client and an unreachable
    // panel must also end in false, not in an exception, since the test awaits the call without
    // catching.
    void checkLogin_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("signedIn");
        QTest::newRow("valid token") << "valid" << true;
        QTest::newRow("no token") << "none" << false;
        QTest::newRow("expired sign-in") << "expired" << false;
        QTest::newRow("no client yet") << "no-client" << false;
        QTest::newRow("panel down") << "down" << false;
    }

    void checkLogin() {
        QFETCH(QString, situation);
        QFETCH(bool, signedIn);
        // Replaces the store from init() with one the test holds itself, so that it can plant a
        // token and look inside afterwards.
        auto store = std::make_shared<MemorySecretStore>();
        useSecretStore(store);
        auto panel = std::make_unique<FakePanel>();
        _setupApiClient(panel->baseUrl());
        if (situation != QLatin1String("none")) {
            const Json login = await(
                apiClient().post(QStringLiteral("passport/auth/login"), loginBody("demo123456")));
            // Written straight to the store and not through saveAuthToken, so checkLogin has to
            // find the token there, as after a restart of the program.
            store->put(QStringLiteral("auth_token"),
                       QString::fromStdString(login["data"]["auth_data"].get<std::string>()));
        }
        // These three changes come after the sign-in because the sign-in itself needs a live
        // session, a client and a running panel.
        if (situation == QLatin1String("expired"))
            panel->control({{"expire_sessions", true}});
        if (situation == QLatin1String("no-client"))
            resetApiClientForTest();
        if (situation == QLatin1String("down"))
            panel.reset();

        QCOMPARE(await(ovelin::checkLogin()), signedIn);
        // A rejected token stays stored until the next sign-in or logout.
        QCOMPARE(store->contents().contains(QStringLiteral("auth_token")),
                 situation != QLatin1String("none"));
    }

    // With encryption on, bodies leave as payloads and answers are opened; an error
    // answer reaches the caller raw, so its message is not read.
    void encryptedGateway() {
        // The tick is not ASCII, so the test also shows that client and panel turn the secret into
        // the same bytes.
        const QString secret = QStringLiteral("shared secret ✓");
        config::overrideForTest(QStringLiteral("api_encrypt"), QStringLiteral("true"));
        config::overrideForTest(QStringLiteral("api_secret"), secret);
        FakePanel panel({QStringLiteral("--secret"), secret, QStringLiteral("--encrypt")});
        _setupApiClient(panel.baseUrl());

        const Json login =
            await(apiClient().post(QStringLiteral("passport/auth/login"), loginBody("demo123456")));
        QVERIFY(login["data"]["auth_data"].is_string());
        // Two checks on the recorded body belong together: the address is not readable in it, and
        // decrypting it with the secret brings the address back. The first alone would also pass
        // for a damaged body.
        const Json sent = panel.lastRequestTo(QStringLiteral("/api/v1/passport/auth/login"));
        QVERIFY(QString::fromStdString(sent["headers"]["content-type"].get<std::string>())
                    .startsWith(QLatin1String("text/plain")));
        const QString payload = QString::fromStdString(sent["body"].get<std::string>());
        QVERIFY(!payload.contains(QLatin1String("demo@ovelin.test")));
        QVERIFY(CryptoHelper::decrypt(payload, secret).contains(QLatin1String("demo@ovelin.test")));

        const auto error = failureOf(
            apiClient().post(QStringLiteral("passport/auth/login"), loginBody("wrong-password")));
        const HttpError* http = asHttpError(error);
        // The body is kept as text and not as parsed JSON, so there is no message field to read.
        // In the clear, the same wrong password gives the panel's own words, as the failures()
        // rows show.
        QVERIFY(http && http->status() == 500 && http->response()->bodyIsText);
        QCOMPARE(extractErrorMessage(error, QStringLiteral("fallback")),
                 QStringLiteral("fallback"));
    }

    void clearAnswersThroughAnEncryptingClient() {
        config::overrideForTest(QStringLiteral("api_encrypt"), QStringLiteral("true"));
        config::overrideForTest(QStringLiteral("api_secret"), QStringLiteral("secret"));
        FakePanel panel; // answers in clear JSON
        _setupApiClient(panel.baseUrl());
        // The client expects encrypted answers but must still accept plain JSON, so a panel
        // without the gateway stays readable.
        const Json body = await(apiClient().get(QStringLiteral("guest/comm/config")));
        const auto data = extractData(body);
        QVERIFY(data && (*data)["is_email_verify"] == 1);
    }

    // A switch left off by an empty secret: nothing is encrypted.
    void encryptionNeedsASecret() {
        // Both settings are needed for encryption. With the switch on and the secret empty, the
        // sign-in leaves as clear JSON, which the address found in the recorded body proves.
        config::overrideForTest(QStringLiteral("api_encrypt"), QStringLiteral("true"));
        config::overrideForTest(QStringLiteral("api_secret"), QString());
        FakePanel panel;
        _setupApiClient(panel.baseUrl());
        await(apiClient().post(QStringLiteral("passport/auth/login"), loginBody("demo123456")));
        const Json sent = panel.lastRequestTo(QStringLiteral("/api/v1/passport/auth/login"));
        QVERIFY(QString::fromStdString(sent["body"].get<std::string>())
                    .contains(QLatin1String("demo@ovelin.test")));
    }
};

// Runs the slots under a QCoreApplication, so the sockets have an event loop but no display is
// needed. The moc include must follow, as the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TstApiClient)
#include "tst_api_client.moc"
