// The fake core's control API: node switching, delay tests, urltest choice, modes, the
// secret and the traffic feed, answered the way the core answers.
#include "api_client.h"
#include "fake_core_process.h"
#include "origin_server.h"
#include "sample_config.h"

#include "support/test_support.h"

#include <QElapsedTimer>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QWebSocket>

#include <csignal>

#include <memory>

using namespace fakecore::test;
using Json = nlohmann::ordered_json;

namespace {

// Each test starts its own core process, sends it HTTP requests or raw socket traffic, and
// compares the status, the body and the state read back afterwards. startCore comes first in every
// test: it writes the configuration, launches the process and copies the ports the core chose into
// m_options, where the request helpers find them. A change is judged by a second request, not by
// the answer to the first alone. One origin server lives through the whole run as the target of
// delay tests and of the relayed upload. After each row cleanup stops the core and expects exit
// code 0.
QString proxyPath(const QString& name, const QString& rest = {}) {
    return QStringLiteral("/proxies/") + segment(name) + rest;
}

// Strings come out without quotes and every other value as compact JSON, so a whole array or
// object can be compared with one literal, such as ["Rule","global"]. Json is the ordered variant,
// so keys keep the order the core sent them in. A null turns into the text null and fails the
// comparison instead of throwing.
QString text(const Json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>())
                             : QString::fromStdString(value.dump());
}

// The status line a WebSocket handshake on /traffic gets.
QByteArray handshakeStatus(quint16 port, const QByteArray& query, const QByteArray& authorization) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // An empty result equals none of the expected status lines, so a core that can't be reached
    // fails the caller's comparison.
    if (!socket.waitForConnected(2000))
        return {};
    QByteArray request =
        "GET /traffic" + query +
        " HTTP/1.1\r\nHost: 127.0.0.1\r\n"
        "Upgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n";
    // With an empty value the header is left out altogether, which is a different request from one
    // with a blank Authorization header.
    if (!authorization.isEmpty())
        request += "Authorization: " + authorization + "\r\n";
    // The extra line break ends the header block. Each header above must bring its own line
    // ending, or the core would go on waiting for the rest of the request.
    socket.write(request + "\r\n");
    QByteArray answer;
    // The status line may arrive in pieces, so reading goes on until one line ending is there or 3
    // seconds pass without new data.
    while (!answer.contains("\r\n") && socket.waitForReadyRead(3000))
        answer += socket.readAll();
    return answer.left(answer.indexOf("\r\n"));
}

} // namespace

// Qt Test runs each private slot, once per row where a slot of the same name ending in _data
// supplies rows. The helpers sit outside the slots section so that they aren't run as tests. One
// object serves all rows: the directory and the origin server carry over, the options and the core
// are replaced.
class TstFakeCoreApi : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    OriginServer m_origin;
    // The ports here are 0 until startCore has succeeded, so a request made earlier has no core to
    // go to.
    SampleOptions m_options;
    std::unique_ptr<FakeCoreProcess> m_core;

    // Starts a core on fresh ports with the sample configuration and extra environment.
    bool startCore(const QList<QPair<QString, QString>>& environment = {}) {
        // Going back to the defaults sets both ports to 0 again. Otherwise the configuration would
        // pin the new core to the ports of the previous row.
        m_options = SampleOptions();
        m_options.baseDir = m_dir.path();
        // The delay tables in the tests refer to these exact names, and the list checks rely on
        // their order.
        m_options.nodes = {QStringLiteral("node a"), QStringLiteral("US / West 2"),
                           QStringLiteral("node c")};
        m_core = std::make_unique<FakeCoreProcess>();
        // A process receives its environment at launch, so the variables have to be in place
        // before startAndWait.
        for (const auto& [name, value] : environment)
            m_core->environment().insert(name, value);
        // The directory is shared by all rows and the cache keeps the chosen node and mode. Left
        // in place, it would let one row's switch decide the starting state of the next, and the
        // checks for the automatic group as first choice would fail.
        QFile::remove(m_dir.filePath(QStringLiteral("cache.db")));
        if (!m_core->startAndWait(writeSampleConfig(m_options)))
            return false;
        // The written file says port 0, so the real numbers are known only once the core has
        // reported them.
        m_options.apiPort = m_core->apiPort();
        m_options.mixedPort = m_core->mixedPort();
        return true;
    }

    // Adds the current port and the right secret to a request. Tests of wrong or absent secrets
    // call apiRequest directly instead.
    ApiAnswer api(const QByteArray& method, const QString& path, const QByteArray& body = {}) {
        return apiRequest(m_options.apiPort, method, path, m_options.secret, body);
    }

    // Every call is a new request, so a QTRY macro around it polls the core until the value
    // changes.
    Json proxy(const QString& name) { return api("GET", proxyPath(name)).json(); }

private slots:
    // Qt Test calls this after every row, including failed ones. The check makes each API test
    // also prove that the core ends with code 0 on SIGTERM, whatever requests it has served.
    void cleanup() {
        if (m_core)
            QCOMPARE(m_core->stopWith(SIGTERM), 0);
        m_core.reset();
    }

    void switchesSelectorMember() {
        QVERIFY(startCore());
        QCOMPARE(text(proxy(kSelector)["now"]), kAutoGroup);

        const ApiAnswer put = api("PUT", proxyPath(kSelector), R"({"name":"US / West 2"})");
        QCOMPARE(put.status, 204);
        QCOMPARE(put.body, QByteArray());
        QCOMPARE(text(proxy(kSelector)["now"]), QStringLiteral("US / West 2"));

        // The same group is read through a second route, to show that the switch is visible there
        // too and not only under /proxies.
        const Json group = api("GET", QStringLiteral("/group/") + segment(kSelector)).json();
        QCOMPARE(text(group["type"]), QStringLiteral("Selector"));
        QCOMPARE(text(group["now"]), QStringLiteral("US / West 2"));
        // The order counts: the automatic group, the region group, then the nodes as startCore
        // listed them.
        QCOMPARE(
            text(group["all"]),
            QStringLiteral(R"(["自动选择（推荐）","香港优选","node a","US / West 2","node c"])"));
    }

    void routes_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("bodyStart");
        QTest::newRow("root") << QByteArray("GET") << "/" << 200
                              << QByteArray(R"({"hello":"clash"})");
        // Only the start of the body is compared, which leaves the version number after the
        // product name open.
        QTest::newRow("version") << QByteArray("GET") << "/version" << 200
                                 << QByteArray("{\"version\":\"sing-box ");
        QTest::newRow("trailing slash")
            << QByteArray("GET") << "/proxies/" << 200 << QByteArray("{\"proxies\":{\"GLOBAL\":");
        QTest::newRow("groups") << QByteArray("GET") << "/group" << 200
                                << QByteArray("{\"proxies\":[{\"type\":\"Selector\"");
        // The outbound exists but isn't a group, and the answer is the JSON message. An unknown
        // path gets a plain text 404, so the two kinds of 404 can be told apart by their body.
        QTest::newRow("not a group") << QByteArray("GET") << "/group/direct" << 404
                                     << QByteArray(R"({"message":"Resource not found"})");
        QTest::newRow("unknown path")
            << QByteArray("GET") << "/rules/x" << 404 << QByteArray("404 page not found");
        // Nothing stands between the two slashes, so the path counts as unknown and gets the plain
        // text answer, not the JSON one for a missing proxy.
        QTest::newRow("empty name")
            << QByteArray("GET") << "/proxies//delay" << 404 << QByteArray("404 page not found");
        // An empty expected start matches any body, so this row checks the status alone.
        QTest::newRow("wrong method") << QByteArray("DELETE") << "/version" << 405 << QByteArray();
    }

    void routes() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, bodyStart);
        QVERIFY(startCore());
        const ApiAnswer answer = api(method, path);
        QCOMPARE(answer.status, status);
        QVERIFY2(answer.body.startsWith(bodyStart), answer.body.constData());
    }

    void refusesBadSwitches_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("urltest group") << kAutoGroup << QByteArray(R"({"name":"node a"})") << 400
                                       << QStringLiteral("Must be a Selector");
        QTest::newRow("node") << QStringLiteral("node a") << QByteArray(R"({"name":"node a"})")
                              << 400 << QStringLiteral("Must be a Selector");
        // An outbound called direct does exist, but the selector doesn't list it. Membership in
        // the group decides, not existence.
        QTest::newRow("name outside the group")
            << kSelector << QByteArray(R"({"name":"direct"})") << 400
            << QStringLiteral("Selector update error: not found");
        // This is the selector's name without its last character, so a lookup by prefix would
        // wrongly find the group.
        QTest::newRow("unknown group")
            << QStringLiteral("节点选") << QByteArray(R"({"name":"node a"})") << 404
            << QStringLiteral("Resource not found");
        QTest::newRow("body not JSON")
            << kSelector << QByteArray("node a") << 400 << QStringLiteral("Body invalid");
        // The body is valid JSON here. The type of the name is what gets it refused, with the same
        // message as text that can't be parsed.
        QTest::newRow("name not a string")
            << kSelector << QByteArray(R"({"name":7})") << 400 << QStringLiteral("Body invalid");
    }

    void refusesBadSwitches() {
        QFETCH(QString, group);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(QString, message);
        QVERIFY(startCore());
        const ApiAnswer answer = api("PUT", proxyPath(group), body);
        QCOMPARE(answer.status, status);
        QCOMPARE(text(answer.json()["message"]), message);
        // Whatever group the row addressed, the selector must still be at its starting choice, so
        // a refusal that had already changed something would show here.
        QCOMPARE(text(proxy(kSelector)["now"]), kAutoGroup);
    }

    void namesInPathsArePercentEncoded_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        // Sent as it is, the slash would split the name into two path parts and no proxy would
        // match.
        QTest::newRow("slash and spaces")
            << QStringLiteral("US / West 2") << QStringLiteral("Trojan");
        QTest::newRow("chinese group") << kAutoGroup << QStringLiteral("URLTest");
        QTest::newRow("block") << QStringLiteral("block") << QStringLiteral("Reject");
    }

    void namesInPathsArePercentEncoded() {
        QFETCH(QString, name);
        QFETCH(QString, type);
        QVERIFY(startCore());
        const Json info = proxy(name);
        QCOMPARE(text(info["name"]), name);
        QCOMPARE(text(info["type"]), type);
        // The list has to be an array even when nothing has been measured yet, since clients index
        // into it.
        QVERIFY(info["history"].is_array());
    }

    // Failures clear what an earlier success stored.
    void delayTests_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("timeout");
        QTest::addColumn<int>("originDelayMs");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString origin = m_origin.url(QStringLiteral("/generate_204"));
        // The port was free a moment ago and nobody listens on it, so the connection is refused
        // quickly and gives 503 instead of running into the time-out.
        const QString closed = QStringLiteral("http://127.0.0.1:%1/generate_204")
                                   .arg(ovelin::test::freeLoopbackPort());
        QTest::newRow("measured") << "node a" << origin << "3000" << 0 << 200 << QString();
        QTest::newRow("origin slower than timeout")
            << "node a" << origin << "300" << 2000 << 504 << "Timeout";
        QTest::newRow("nothing listens")
            << "node a" << closed << "3000" << 0 << 503 << "An error occurred in the delay test";
        // The origin answers without delay in this row, so the failure can only come from the
        // table in FAKE_CORE_DELAYS.
        QTest::newRow("table: error")
            << "node c" << origin << "3000" << 0 << 503 << "An error occurred in the delay test";
        QTest::newRow("table: timeout")
            << "US / West 2" << origin << "400" << 0 << 504 << "Timeout";
        QTest::newRow("timeout not a number")
            << "node a" << origin << "soon" << 0 << 400 << "Body invalid";
        // 40000 would fit an unsigned 16-bit number, but it lies above the signed limit of 32767
        // and is refused.
        QTest::newRow("timeout above 16 bits")
            << "node a" << origin << "40000" << 0 << 400 << "Body invalid";
        // The query still contains the timeout key, with nothing after the equals sign.
        QTest::newRow("timeout missing") << "node a" << origin << "" << 0 << 400 << "Body invalid";
    }

    void delayTests() {
        QFETCH(QString, node);
        QFETCH(QString, url);
        QFETCH(QString, timeout);
        QFETCH(int, originDelayMs);
        QFETCH(int, status);
        QFETCH(QString, message);
        QVERIFY(startCore({{QStringLiteral("FAKE_CORE_DELAYS"),
                            QStringLiteral(R"({"node c":"error","US / West 2":"timeout"})")}}));
        // Let the urltest group's own first round settle, so it cannot overwrite results.
        QTRY_COMPARE(proxy(QStringLiteral("node a"))["history"].size(), size_t(1));
        const QString goodUrl = segment(m_origin.url(QStringLiteral("/generate_204")));
        // Only this node has no entry in the table, so only it can be given a success first. That
        // stored result is what makes the later check for an empty history mean something.
        if (node == QLatin1String("node a")) {
            QCOMPARE(api("GET", proxyPath(node, "/delay?timeout=3000&url=" + goodUrl)).status, 200);
            QCOMPARE(proxy(node)["history"].size(), size_t(1));
        }
        // The delay is set after the good measurement, which must not be slowed by it.
        m_origin.setDelayMs(originDelayMs);
        QElapsedTimer clock;
        clock.start();
        const ApiAnswer answer =
            api("GET", proxyPath(node, "/delay?timeout=" + timeout + "&url=" + segment(url)));
        // Reset before the first comparison, because a failed QCOMPARE leaves the function and the
        // next rows use the same origin.
        m_origin.setDelayMs(0);
        QCOMPARE(answer.status, status);
        const Json history = proxy(node)["history"];
        if (status == 200) {
            const int delay = answer.json()["delay"].get<int>();
            QVERIFY(delay >= 1 && delay < 3000);
            QCOMPARE(history.size(), size_t(1));
            QCOMPARE(history[0]["delay"].get<int>(), delay);
            QVERIFY(history[0]["time"].is_string());
            return;
        }
        QCOMPARE(text(answer.json()["message"]), message);
        // The lower bound allows 50 ms of timer slack, so a time-out of 300 must take at least 250
        // ms. The upper bound of 1500 stays below the 2000 ms the slow origin needs.
        if (status == 504) // it waited for the time-out, not for the slow answer
            QVERIFY(clock.elapsed() >= timeout.toInt() - 50 && clock.elapsed() < 1500);
        // 503 and 504 must have emptied the history. For 400 nothing is claimed about it.
        if (status != 400)
            QCOMPARE(history.size(), size_t(0));
    }

    // A table delay answers after that long, and the urltest group takes the fastest
    // member that answers.
    void urltestTakesFastestMember() {
        QVERIFY(
            startCore({{QStringLiteral("FAKE_CORE_DELAYS"),
                        QStringLiteral(R"({"node a":300,"US / West 2":60,"node c":"error"})")}}));
        QTRY_COMPARE_WITH_TIMEOUT(text(proxy(kAutoGroup)["now"]), QStringLiteral("US / West 2"),
                                  3000);
        // This node answers after 300 ms, later than the 60 ms of the winner, so its result may
        // still be outstanding when the group has already chosen.
        QTRY_COMPARE_WITH_TIMEOUT(proxy(QStringLiteral("node a"))["history"].size(), size_t(1),
                                  3000);
        QCOMPARE(proxy(QStringLiteral("node a"))["history"][0]["delay"].get<int>(), 300);
        QCOMPARE(proxy(QStringLiteral("node c"))["history"].size(), size_t(0));
        // A group shows the history of the member it uses.
        QCOMPARE(proxy(kAutoGroup)["history"][0]["delay"].get<int>(), 60);

        QElapsedTimer clock;
        clock.start();
        // The url x can't be fetched, so a delay of 300 shows that the table answers without
        // contacting any server.
        const ApiAnswer answer =
            api("GET", proxyPath(QStringLiteral("node a"), "/delay?timeout=2000&url=x"));
        QCOMPARE(answer.json()["delay"].get<int>(), 300);
        QVERIFY(clock.elapsed() >= 290);
    }

    void modes() {
        QVERIFY(startCore());
        Json config = api("GET", QStringLiteral("/configs")).json();
        QCOMPARE(text(config["mode"]), QStringLiteral("Rule"));
        QCOMPARE(text(config["mode-list"]), QStringLiteral(R"(["Rule","global"])"));

        // The mode is matched without regard to case and stored in the spelling of the mode list:
        // GLOBAL is read back as global, and rule further down as Rule.
        const ApiAnswer patch = api("PATCH", QStringLiteral("/configs"), R"({"mode":"GLOBAL"})");
        QCOMPARE(patch.status, 204);
        QCOMPARE(patch.body, QByteArray());
        QCOMPARE(text(api("GET", QStringLiteral("/configs")).json()["mode"]),
                 QStringLiteral("global"));

        // This mode isn't in the list. The request still gets 204, but the mode stays as it was,
        // so a client can't take the status as proof of a change.
        QCOMPARE(api("PATCH", QStringLiteral("/configs"), R"({"mode":"direct"})").status, 204);
        QCOMPARE(text(api("GET", QStringLiteral("/configs")).json()["mode"]),
                 QStringLiteral("global"));

        const ApiAnswer bad = api("PATCH", QStringLiteral("/configs"), R"({"mode":1})");
        QCOMPARE(bad.status, 400);
        QCOMPARE(text(bad.json()["message"]), QStringLiteral("Body invalid"));

        QCOMPARE(api("PATCH", QStringLiteral("/configs"), R"({"mode":"rule"})").status, 204);
        QCOMPARE(text(api("GET", QStringLiteral("/configs")).json()["mode"]),
                 QStringLiteral("Rule"));
    }

    void requestsNeedTheSecret_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("secret");
        QTest::addColumn<int>("status");
        QTest::newRow("no secret")
            << QByteArray("GET") << QStringLiteral("/proxies") << QString() << 401;
        // The right secret without its last character, so comparing only a prefix would let it
        // through.
        QTest::newRow("wrong secret")
            << QByteArray("GET") << QStringLiteral("/version") << QStringLiteral("s3cre") << 401;
        QTest::newRow("switch without secret")
            << QByteArray("PUT") << proxyPath(kSelector) << QString() << 401;
        // The token in the query is right, yet it counts only for a WebSocket handshake. An
        // ordinary request needs the header.
        QTest::newRow("token outside a websocket")
            << QByteArray("GET") << QStringLiteral("/configs?token=s3cret") << QString() << 401;
        QTest::newRow("right secret")
            << QByteArray("GET") << QStringLiteral("/version") << QStringLiteral("s3cret") << 200;
    }

    void requestsNeedTheSecret() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QString, secret);
        QFETCH(int, status);
        QVERIFY(startCore());
        // The body is the same for every row but matters for the PUT: if that were let through,
        // the selector would move to this node and the last check would notice.
        const ApiAnswer answer =
            apiRequest(m_options.apiPort, method, path, secret, R"({"name":"node a"})");
        QCOMPARE(answer.status, status);
        if (status == 401)
            QCOMPARE(answer.body, QByteArray("{\"message\":\"Unauthorized\"}\n"));
        QCOMPARE(text(proxy(kSelector)["now"]), kAutoGroup);
    }

    void trafficSocketNeedsTheSecret_data() {
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("authorization");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("nothing") << QByteArray() << QByteArray()
                                 << QByteArray("HTTP/1.1 401 Unauthorized");
        QTest::newRow("wrong token")
            << QByteArray("?token=nope") << QByteArray() << QByteArray("HTTP/1.1 401 Unauthorized");
        // A token in the query is judged first, and a correct header doesn't make up for a wrong
        // one.
        QTest::newRow("wrong token beats header")
            << QByteArray("?token=nope") << QByteArray("Bearer s3cret")
            << QByteArray("HTTP/1.1 401 Unauthorized");
        QTest::newRow("token") << QByteArray("?token=s3cret") << QByteArray()
                               << QByteArray("HTTP/1.1 101 Switching Protocols");
        QTest::newRow("header") << QByteArray() << QByteArray("Bearer s3cret")
                                << QByteArray("HTTP/1.1 101 Switching Protocols");
    }

    void trafficSocketNeedsTheSecret() {
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, authorization);
        QFETCH(QByteArray, status);
        QVERIFY(startCore());
        QCOMPARE(handshakeStatus(m_options.apiPort, query, authorization), status);
    }

    // The first message comes a second after connecting and holds what went through the
    // proxy in that second; the next one only what came after.
    void trafficCountsRelayedBytes() {
        QVERIFY(startCore());
        QWebSocket socket;
        // Keeps an application-wide or system proxy from getting between the test and the loopback
        // port.
        socket.setProxy(QNetworkProxy::NoProxy);
        QList<Json> messages;
        QList<qint64> arrivals;
        QElapsedTimer clock;
        // Time and message are added together, so the same index in both lists belongs to one
        // message. Parsing without exceptions yields a discarded value for bad text, as nothing
        // may be thrown through a Qt signal.
        connect(&socket, &QWebSocket::textMessageReceived, this, [&](const QString& message) {
            arrivals.append(clock.elapsed());
            messages.append(Json::parse(message.toStdString(), nullptr, false));
        });
        QNetworkRequest request(
            QUrl(QStringLiteral("ws://127.0.0.1:%1/traffic").arg(m_options.apiPort)));
        request.setRawHeader("Authorization", "Bearer s3cret");
        QSignalSpy connected(&socket, &QWebSocket::connected);
        socket.open(request);
        QVERIFY(connected.wait(3000));
        clock.start();

        const QByteArray upload = OriginServer::patternBytes(150000);
        QTcpSocket through;
        // The upload has to pass through the core's mixed port, or the traffic feed would have
        // nothing to count.
        through.setProxy(QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("127.0.0.1"),
                                       m_options.mixedPort));
        QByteArray received;
        connect(&through, &QTcpSocket::readyRead, this, [&] { received += through.readAll(); });
        // With a SOCKS5 proxy set, this signal comes once the tunnel to the origin stands, so the
        // request isn't written into the proxy handshake.
        connect(&through, &QTcpSocket::connected, this, [&] {
            through.write("POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: 150000\r\n\r\n" +
                          upload);
        });
        through.connectToHost(QStringLiteral("127.0.0.1"), m_origin.port());
        // The echo is complete when the other side closes the connection. The state has already
        // left Unconnected when connectToHost returns, so this can't succeed too early.
        QTRY_VERIFY_WITH_TIMEOUT(through.state() == QAbstractSocket::UnconnectedState, 5000);
        QVERIFY(received.endsWith(upload));

        QTRY_VERIFY_WITH_TIMEOUT(messages.size() >= 2, 4000);
        QVERIFY2(arrivals[0] >= 900, qPrintable(QString::number(arrivals[0])));
        // These are lower bounds because headers are relayed too: the upload holds more than its
        // 150000 bytes of body.
        QVERIFY(messages[0]["up"].get<qint64>() >= upload.size());
        QVERIFY(messages[0]["down"].get<qint64>() >= received.size());
        // The transfer was over before the first message, so exact zeros show that the counts
        // start again for each message and aren't running totals.
        QCOMPARE(text(messages[1]), QStringLiteral(R"({"up":0,"down":0})"));
        socket.close();
    }
};

QTEST_GUILESS_MAIN(TstFakeCoreApi)
#include "tst_fake_core_api.moc"
