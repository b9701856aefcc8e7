// SingboxSubscription's two roads against the fake panel running in this process on
// 127.0.0.1, and the subscription download against small raw servers for what a panel
// would never send (HTML, bytes that are not UTF-8, an endless body).
#include "demo_nodes.h"
#include "links/singbox_subscription.h"
#include "links_test_helpers.h"
#include "panel/api_client.h"
#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "panel/user_agent.h"
#include "panel_server.h"
#include "shell/app_config.h"
#include "shell/log_buffer.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <functional>
#include <memory>

using namespace ovelin;
using ovelin::test::runTask;
using Json = nlohmann::ordered_json;

namespace {

// Messages logged at `level` since the buffer was last cleared, without their symbol.
QStringList logged(LogLevel level) {
    QStringList out;
    for (const auto& entry : LogBuffer::instance().entries()) {
        // Drops everything up to the first space. Without a space indexOf gives -1, so mid(0)
        // keeps the whole message.
        if (entry.level == level)
            out << entry.message.mid(entry.message.indexOf(QLatin1Char(' ')) + 1);
    }
    return out;
}

// The fake panel with the demo account signed in through the shared API client.
class Panel {
public:
    // Brings up the whole signed-in state in order: the server listens, the API client is pointed
    // at its port, then a token issued for the demo account is saved. The switches are applied
    // inside the initializer because the server takes them when it is constructed.
    explicit Panel(const Json& switches)
        : m_server([&] {
            fakepanel::PanelSwitches s;
            s.apply(switches);
            return s;
        }()) {
        // Port 0 lets the system pick a free port, so tests do not collide; the returned number is
        // the real one.
        const quint16 port = m_server.listen(0);
        Q_ASSERT(port != 0);
        _setupApiClient(QStringLiteral("http://127.0.0.1:%1").arg(port));
        fakepanel::Account* demo = m_server.state().findByEmail(QStringLiteral("demo@ovelin.test"));
        Q_ASSERT(demo);
        // A copy, so changes the server later makes to its own account do not show up here.
        account = *demo;
        runTask(saveAuthToken(m_server.state().issueAuthData(*demo)));
    }

    fakepanel::PanelState& state() { return m_server.state(); }
    QString subscribeUrl() { return state().subscribeUrl(account); }
    // Requests that reached `route` below the API prefix.
    std::vector<Json> requests(const QString& route) {
        std::vector<Json> out;
        // Whole paths are compared, so a longer path that merely starts with the route does not
        // count. A request without a path reads as empty and is passed over.
        const std::string path = state().apiPath(route).toStdString();
        for (const auto& r : state().recentRequests()) {
            if (r.value("path", std::string()) == path)
                out.push_back(r);
        }
        return out;
    }

    fakepanel::Account account;

private:
    fakepanel::PanelServer m_server;
};

// A one-answer-per-connection HTTP server: `answer` writes to the socket once the request
// head has arrived.
class RawServer {
public:
    // The request text and the answered flag belong to the server object and not to a connection,
    // so one object serves one download. A second connection would get no answer; tests create a
    // new RawServer for each fetch.
    explicit RawServer(std::function<void(QTcpSocket*)> answer)
        : m_answer(std::move(answer)) {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            QTcpSocket* socket = m_server.nextPendingConnection();
            // The socket is also the context object, so this handler goes away with it.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                m_request += socket->readAll();
                // The head may arrive in several pieces, so they are collected until the blank
                // line that ends it. The flag keeps later pieces from triggering a second answer.
                if (m_request.contains("\r\n\r\n") && !m_answered) {
                    m_answered = true;
                    m_answer(socket);
                }
            });
        });
    }
    QString url() const {
        return QStringLiteral("http://127.0.0.1:%1/sub").arg(m_server.serverPort());
    }
    QByteArray request() const { return m_request; }

private:
    QTcpServer m_server;
    std::function<void(QTcpSocket*)> m_answer;
    QByteArray m_request;
    bool m_answered = false;
};

void answerWith(QTcpSocket* socket, const QByteArray& body) {
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\nContent-Length: " +
                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes only after the pending bytes are written, so the body is not cut short.
    socket->disconnectFromHost();
}

NodeList fetchSubscription(const QString& url) {
    return runTask(SingboxSubscription::fetchNodesFromSubscription(url));
}

QStringList names(const NodeList& records) {
    QStringList out;
    for (const auto& r : records)
        out << node::name(r);
    return out;
}

} // namespace

// The tests share process-wide state: the configuration, the User-Agent, the log buffer, the
// secret store and the API client's address. init() resets the first three before every test row,
// and constructing a Panel sets the address again, so rows do not depend on each other's order.
class TstSubscriptionFetch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { useSecretStore(std::make_shared<MemorySecretStore>()); }
    void init() {
        config::resetForTest();
        resetUserAgentForTest();
        // Tests count log lines and look at the first one, so leftovers from an earlier row would
        // break them.
        LogBuffer::instance().clear();
    }

    void panelRoadFirst_data();
    void panelRoadFirst();
    void fallsBackToTheSubscription_data();
    void fallsBackToTheSubscription();
    void downloadFailuresReachTheCaller();
    void panelMetaEveryFlavour_data();
    void panelMetaEveryFlavour();
    void emptyUrl_data();
    void emptyUrl();
    void userAgent();
    void unusableBodies();
    void receiveTimeout();
    void bodyTooLarge();

private:
    test::TestEnvironment m_env;
};

void TstSubscriptionFetch::panelRoadFirst_data() {
    QTest::addColumn<QString>("flavour");
    QTest::addColumn<QString>("backend");
    // The enum crosses the data table as an int and is cast back in the test.
    QTest::addColumn<int>("shape");
    QTest::newRow("XiaoV2Board") << "XiaoV2Board"
                                 << "XiaoV2Board" << int(fakepanel::NodeShape::V2BoardFork);
    QTest::newRow("V2Board 1.7") << "V2Board"
                                 << "V2Board" << int(fakepanel::NodeShape::V2Board17);
    QTest::newRow("XBoard full nodes") << "XBoard"
                                       << "XBoard" << int(fakepanel::NodeShape::XBoardFull);
}

void TstSubscriptionFetch::panelRoadFirst() {
    QFETCH(QString, flavour);
    QFETCH(QString, backend);
    QFETCH(int, shape);
    // The override also governs the panelForm() call that builds the expected list, so both sides
    // convert for the same brand.
    config::overrideForTest(QStringLiteral("backend_type"), backend);
    Panel panel(Json{{"flavour", flavour.toStdString()}});
    const NodeList records =
        runTask(SingboxSubscription::fetchNodes(panel.subscribeUrl(), panel.account.uuid));

    // The panel's own list, converted in the brand's form, without the information lines;
    // the subscription link is never fetched.
    const Json nodes = fakepanel::demoNodes(static_cast<fakepanel::NodeShape>(shape));
    // The demo list holds three information lines, which the name filter removes.
    QCOMPARE(records.size(), nodes.size() - 3);
    // The expected records come from the same conversion and filter functions, so this test proves
    // which road and which steps fetchNodes uses, not that the conversion itself is right.
    const NodeList expected =
        SingboxSubscription::_applyNameFilter(SingboxSubscription::convertPanelNodes(
            nodes, panel.account.uuid.toStdString(), ProtoUtils::panelForm()));
    for (std::size_t i = 0; i < records.size(); ++i)
        QCOMPARE(test::shown(records[i]), test::shown(expected[i]));
    QCOMPARE(panel.requests(QStringLiteral("client/subscribe")).size(), std::size_t(0));
    QVERIFY(logged(LogLevel::Debug)
                .contains(QStringLiteral("[节点获取] 原生接口返回 %1 个节点").arg(nodes.size())));
    QVERIFY(logged(LogLevel::Debug)
                .contains(QStringLiteral("[订阅解析] 节点过滤: %1 → %2 (过滤 3 个)")
                              .arg(nodes.size())
                              .arg(nodes.size() - 3)));
}

void TstSubscriptionFetch::fallsBackToTheSubscription_data() {
    QTest::addColumn<QByteArray>("switches");
    QTest::addColumn<QString>("reason");      // the debug line, up to its error text
    QTest::addColumn<int>("skippedWarnings"); // nodes skipped on the panel road
    // Every summary node is skipped with a warning, 20 in all. The panel road then ends with
    // nothing, which is logged as no data and not as a failure.
    QTest::newRow("XBoard node summaries")
        << QByteArray(R"({"flavour":"XBoard","xboard_node_shape":"summary"})")
        << "[节点获取] 原生接口无数据，回退订阅链接" << 20;
    QTest::newRow("data not a list")
        << QByteArray(R"({"wrong_types":true})") << "[节点获取] 原生接口无数据，回退订阅链接" << 0;
    // The error is tied to the node list's path, so the subscription link still answers.
    QTest::newRow("node list fails")
        << QByteArray(R"({"error_status":500,"error_path":"/api/v1/user/server/fetch"})")
        << "[节点获取] 原生接口失败，回退订阅链接: " << 0;
}

void TstSubscriptionFetch::fallsBackToTheSubscription() {
    QFETCH(QByteArray, switches);
    QFETCH(QString, reason);
    QFETCH(int, skippedWarnings);
    Panel panel(Json::parse(switches.toStdString()));
    const NodeList records =
        runTask(SingboxSubscription::fetchNodes(panel.subscribeUrl(), panel.account.uuid));

    // The records of the subscription body the panel serves, information lines filtered.
    const NodeList body =
        SingboxSubscription::_applyNameFilter(SingboxSubscription::parseNodesFromSubscriptionText(
            fakepanel::demoSubscriptionBody(panel.account.uuid.toUtf8()).toStdString()));
    QVERIFY(!body.empty());
    QCOMPARE(names(records), names(body));
    QCOMPARE(panel.requests(QStringLiteral("client/subscribe")).size(), std::size_t(1));

    const QStringList debug = logged(LogLevel::Debug);
    // Only the start is compared, because the failure line goes on with the error text.
    QVERIFY2(std::any_of(debug.begin(), debug.end(),
                         [&](const QString& l) { return l.startsWith(reason); }),
             qPrintable(debug.join('\n')));
    QVERIFY(debug.contains(QStringLiteral("[订阅解析] 下载订阅指定订阅链接")));
    // The expected body above was parsed in this process too, and its warnings would land in the
    // same buffer. The count therefore holds only while that body parses without a warning.
    QCOMPARE(logged(LogLevel::Warning).size(), skippedWarnings);
}

// Rate and online state as each panel sends them reach the caller keyed by node name, also
// when the nodes themselves come from the subscription body (current XBoard lists nodes
// without addresses); when the panel's list fails there is nothing to show.
void TstSubscriptionFetch::panelMetaEveryFlavour_data() {
    QTest::addColumn<QByteArray>("switches");
    QTest::addColumn<bool>("withMeta");
    QTest::newRow("V2Board 1.7 (rate as text)") << QByteArray(R"({"flavour":"V2Board"})") << true;
    QTest::newRow("XiaoV2Board") << QByteArray(R"({"flavour":"XiaoV2Board"})") << true;
    QTest::newRow("XBoard (rate as float)") << QByteArray(R"({"flavour":"XBoard"})") << true;
    QTest::newRow("XBoard summaries, nodes from the body")
        << QByteArray(R"({"flavour":"XBoard","xboard_node_shape":"summary"})") << true;
    QTest::newRow("node list fails")
        << QByteArray(R"({"error_status":500,"error_path":"/api/v1/user/server/fetch"})") << false;
}

void TstSubscriptionFetch::panelMetaEveryFlavour() {
    QFETCH(QByteArray, switches);
    QFETCH(bool, withMeta);
    const Json control = Json::parse(switches.toStdString());
    // The failing row names no flavour, so it runs with XiaoV2Board as the client's backend type.
    const QString flavour = QString::fromStdString(control.value("flavour", "XiaoV2Board"));
    config::overrideForTest(QStringLiteral("backend_type"), flavour);
    Panel panel(control);
    const auto fetched =
        runTask(SingboxSubscription::fetchNodesAndMeta(panel.subscribeUrl(), panel.account.uuid));
    // Checked before the early return: a failed panel list costs the rates and online states, but
    // the nodes still arrive from the subscription.
    QVERIFY(!fetched.nodes.empty());
    if (!withMeta) {
        QVERIFY(fetched.meta.isEmpty());
        return;
    }
    const auto meta = [&](const char* name) {
        return panel_meta::lookup(fetched.meta, QString::fromUtf8(name));
    };
    const auto badge = [&](const char* name) {
        const auto m = meta(name);
        // "(none)" keeps a missing entry apart from the empty badge of a rate of one, so the empty
        // text expected for 香港 01 proves that its entry was found.
        return m ? panel_meta::rateText(m->rate) : QStringLiteral("(none)");
    };
    QCOMPARE(badge("日本 02 VMess"), QStringLiteral("×0.5"));
    // The badge check just before would have failed on a missing entry, so the dereference has a
    // value.
    QCOMPARE(meta("日本 02 VMess")->online, std::optional<bool>(true));
    QCOMPARE(badge("香港 01 | VMess WS"), QString());
    QCOMPARE(badge("美国 14 SS obfs"), QStringLiteral("×3"));
    QCOMPARE(meta("美国 14 SS obfs")->online, std::optional<bool>(false));
    // Every node the client shows has its entry.
    for (const NodeRecord& record : fetched.nodes)
        QVERIFY2(meta(node::name(record).trimmed().toUtf8().constData()),
                 qPrintable(node::name(record)));
}

void TstSubscriptionFetch::downloadFailuresReachTheCaller() {
    // With this switch both roads fail: the panel road's error ends up in the log, and the
    // download's own error is the one thrown.
    Panel panel(Json{{"fail_nodes", true}});
    try {
        runTask(SingboxSubscription::fetchNodes(panel.subscribeUrl(), panel.account.uuid));
        QFAIL("a failed download must fail the call");
    } catch (const HttpError& e) {
        QVERIFY(e.kind() == HttpErrorKind::BadStatus);
        QCOMPARE(e.status(), 500);
    }
    // The panel road's failure was logged and not raised.
    QVERIFY(logged(LogLevel::Debug)
                .first()
                .startsWith(QStringLiteral("[节点获取] 原生接口失败，回退订阅链接: ")));
}

void TstSubscriptionFetch::emptyUrl_data() {
    QTest::addColumn<QString>("url");
    QTest::newRow("empty") << "";
    // Whitespace alone counts as empty and must give the same message.
    QTest::newRow("blank") << " \t ";
}

void TstSubscriptionFetch::emptyUrl() {
    QFETCH(QString, url);
    try {
        fetchSubscription(url);
        QFAIL("an empty address must fail");
    } catch (const SubscriptionError& e) {
        QCOMPARE(e.message(), QStringLiteral("订阅地址为空"));
    }
}

void TstSubscriptionFetch::userAgent() {
    // Before the panel client has built its User-Agent the download names the product.
    RawServer first([](QTcpSocket* s) { answerWith(s, "x"); });
    // Must run before buildUserAgent() below, since init() has just cleared the built value. The
    // body "x" holds no node, which is no error; only the request head matters here.
    fetchSubscription(first.url());
    // The line breaks on both sides make this match the complete header line and not just a part
    // of it.
    QVERIFY2(first.request().contains("\r\nUser-Agent: OvelinClient\r\n"),
             first.request().constData());

    const QString ua = buildUserAgent();
    RawServer second([](QTcpSocket* s) { answerWith(s, "x"); });
    fetchSubscription(second.url());
    QVERIFY2(second.request().contains("\r\nUser-Agent: " + ua.toUtf8() + "\r\n"),
             second.request().constData());
}

void TstSubscriptionFetch::unusableBodies() {
    const QByteArray html = "<html><head><title>502 Bad Gateway</title></head></html>";
    RawServer page([&](QTcpSocket* s) { answerWith(s, html); });
    // An HTML page sent with status 200 is no failure: the result is an empty list and exactly one
    // warning. The page is shorter than 100 characters, so the warning quotes it in full.
    QVERIFY(fetchSubscription(page.url()).empty());
    QCOMPARE(logged(LogLevel::Warning),
             QStringList{QStringLiteral("[订阅解析] 未识别到任何节点 (内容前100字: ") +
                         QString::fromUtf8(html) + QStringLiteral(")")});

    // The link is well formed up to its name, but the two bytes after # are not valid UTF-8, and
    // the whole body is refused with an exception.
    RawServer bytes([](QTcpSocket* s) { answerWith(s, "trojan://pw@h:1#\xff\xfe"); });
    QVERIFY_THROWS_EXCEPTION(SubscriptionError, fetchSubscription(bytes.url()));
}

void TstSubscriptionFetch::receiveTimeout() {
    // A panel that takes longer than the (scaled) 20 s receive time-out.
    Panel panel(Json{{"delay_ms", 3000}, {"delay_path", "/api/v1/client/subscribe"}});
    QElapsedTimer clock;
    // Started after the panel is up and signed in, so only the download is timed.
    clock.start();
    try {
        fetchSubscription(panel.subscribeUrl());
        QFAIL("a silent server must time out");
    } catch (const HttpError& e) {
        QVERIFY2(e.kind() == HttpErrorKind::ReceiveTimeout, qPrintable(e.message()));
    }
    // The panel would answer after 3000 ms, so returning before 2500 ms shows that the client gave
    // up by itself.
    QVERIFY(clock.elapsed() < 2500);
}

void TstSubscriptionFetch::bodyTooLarge() {
    // A server that never stops sending: the download is cut off just past the bound.
    qint64 sent = 0;
    // Both variables are declared before the server because its handlers hold references to them
    // and the server must be destroyed first.
    bool closed = false;
    RawServer endless([&](QTcpSocket* s) {
        // No Content-Length is sent, so the client cannot refuse the body in advance and has to
        // count what arrives.
        s->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
        const QByteArray chunk(1 << 20, 'A');
        // The chunk is captured by value because this lambda outlives the handler that creates it.
        auto more = [s, &sent, chunk] {
            // Keeps less than 1 MiB waiting before each write, so `sent` stays close to what the
            // client has accepted. The 200 MiB ceiling ends the sending if the client never cuts
            // it off.
            while (s->state() == QAbstractSocket::ConnectedState && s->bytesToWrite() < (1 << 20) &&
                   sent < (200LL << 20)) {
                s->write(chunk);
                sent += chunk.size();
            }
        };
        // Each time the socket passes data on, the queue is refilled; the direct call below starts
        // the cycle.
        QObject::connect(s, &QTcpSocket::bytesWritten, s, more);
        QObject::connect(s, &QTcpSocket::disconnected, s, [&closed] { closed = true; });
        more();
    });
    try {
        fetchSubscription(endless.url());
        QFAIL("an endless body must fail");
    } catch (const SubscriptionError& e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("订阅内容超过 64 MiB 上限，已中止下载")),
                 qPrintable(e.message()));
    }
    // The server side learns of the cut-off only through its event loop, possibly after the
    // exception, so this waits for it before `sent` is judged.
    QTRY_VERIFY(closed);
    // The 16 MiB margin covers bytes the server has written but the client has not yet counted,
    // such as those in socket buffers.
    QVERIFY2(sent < SingboxSubscription::maxBodyBytes + (16 << 20),
             qPrintable(QString::number(sent)));
}

QTEST_GUILESS_MAIN(TstSubscriptionFetch)
#include "tst_subscription_fetch.moc"
