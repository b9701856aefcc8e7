// The public-location lookup against two loopback services standing in for the public
// ones (both plain HTTP here: the fallback's scheme comes with its address from the
// endpoints table), and a loopback HTTP proxy that records what reaches it.
#include "panel_server.h"
#include "proxy/ip_location_service.h"
#include "proxy/raw_http_server.h"
#include "shell/endpoints.h"
#include "shell/log_buffer.h"
#include "shell/timings.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;
using namespace std::chrono_literals;

namespace {

// Compared with the request target byte for byte, so the order of the parameters and the unescaped
// commas count too.
const QByteArray kPrimaryTarget = "/json/?fields=query,lat,lon,country,city&lang=zh-CN";
const QByteArray kPrimaryBody =
    R"({"query":"203.0.113.7","lat":35.68,"lon":139.69,"country":"日本","city":"东京"})";
// The same kind of answer under other names: ip, latitude and longitude instead of query, lat and
// lon. The values differ from the primary's as well, so a result shows which service it came from.
const QByteArray kFallbackBody =
    R"({"ip":"198.51.100.9","latitude":1.29,"longitude":103.85,"country":"Singapore","city":"Singapore"})";
const IpLocation kFromPrimary{QStringLiteral("203.0.113.7"), 35.68, 139.69, QStringLiteral("日本"),
                              QStringLiteral("东京")};
const IpLocation kFromFallback{QStringLiteral("198.51.100.9"), 1.29, 103.85,
                               QStringLiteral("Singapore"), QStringLiteral("Singapore")};

// Both loopback services, answering well by default and entered in the endpoints table. A test
// builds one first and then changes whichever part it wants to fail.
struct Services {
    Services() {
        // Roomy limits, so that a slow machine does not turn a good answer into a time-out. A test
        // that needs shorter ones must set them after constructing Services, or they are
        // overwritten here.
        auto& t = mutableTimingsForTest();
        t.ipLocationConnectTimeout = 5s;
        t.ipLocationTimeout = 5s;
        primary.answer(200, kPrimaryBody);
        fallback.answer(200, kFallbackBody);
        endpoints::setForTest(QStringLiteral("ip_location_primary"),
                              QStringLiteral("http://") + primary.address());
        // This address ends in a slash while the primary's does not; the targets checked below
        // have a single leading slash in both cases.
        endpoints::setForTest(QStringLiteral("ip_location_fallback"),
                              QStringLiteral("http://") + fallback.address() + QLatin1Char('/'));
        // The log is shared by the whole process, so earlier lines could otherwise satisfy a test
        // that searches it.
        LogBuffer::instance().clear();
    }
    ~Services() { endpoints::resetForTest(); }

    // Passes neither proxy host nor port. It is static because the addresses come from the global
    // endpoints table, which lets a test without a Services object use it too.
    static std::optional<IpLocation> direct() {
        return runTask(IpLocationService::fetch(std::nullopt, std::nullopt));
    }

    // Declared first, so it is built before the servers and before the constructor body changes
    // the timings, and is destroyed after the servers.
    TestEnvironment env{1.0};
    RawHttpServer primary;
    RawHttpServer fallback;
};

// Turns a result into text so that a failed comparison prints both places, with "none" for an
// empty optional.
QString shown(const std::optional<IpLocation>& location) {
    return location ? location->toString() : QStringLiteral("none");
}

} // namespace

// Lets the response travel through a QVariant, which addColumn and QFETCH need. The macro has to
// stand at global scope, outside any namespace.
Q_DECLARE_METATYPE(RawHttpServer::Response)

class TstIpLocationService : public QObject {
    Q_OBJECT

private slots:
    // The primary service's answer, read field by field; it asks nothing that names the
    // user or the client.
    void primaryAnswer_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("every field") << kPrimaryBody << kFromPrimary.toString();
        // Both values lie exactly on a limit and still count as valid. The missing texts come out
        // empty, which leaves the two spaces in the expected string: one after the comma, one
        // between country and city.
        QTest::newRow("only coordinates, integers")
            << QByteArray(R"({"lat":-90,"lon":180})") << QStringLiteral("IpLocation(,  , -90/180)");
        // A number, null or an array in a text field reads as empty; only the coordinates decide
        // whether the answer is usable.
        QTest::newRow("texts of the wrong type")
            << QByteArray(R"({"query":7,"lat":1.5,"lon":2.5,"country":null,"city":["x"]})")
            << QStringLiteral("IpLocation(,  , 1.5/2.5)");
    }
    void primaryAnswer() {
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        Services s;
        s.primary.answer(200, body);
        QCOMPARE(shown(Services::direct()), expected);
        QCOMPARE(s.primary.requests.size(), 1);
        const RawHttpServer::Request& request = s.primary.requests.constFirst();
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.target, kPrimaryTarget);
        // The server stores header names in lower case, so these lookups match however the client
        // spelled them.
        for (const char* header : {"cookie", "authorization", "proxy-authorization"})
            QVERIFY2(!request.headers.contains(header), header);
        QCOMPARE(s.fallback.requests.size(), 0);
    }

    // Whatever keeps the primary service from giving a usable location moves on to the
    // fallback, whose answer is then read with its own field names.
    void primaryFailureAsksTheFallback_data() {
        QTest::addColumn<RawHttpServer::Response>("response");
        QTest::addColumn<QString>("logged");
        const auto answer = [](int status, const QByteArray& body) {
            return RawHttpServer::Response{status, body};
        };
        // The body is a complete, valid answer, so the status alone must cause the rejection.
        QTest::newRow("429") << answer(429, kPrimaryBody) << "HTTP status 429";
        QTest::newRow("500") << answer(500, kPrimaryBody) << "HTTP status 500";
        QTest::newRow("lat without lon")
            << answer(200, R"({"query":"1.2.3.4","lat":35.6})") << "no usable latitude";
        QTest::newRow("coordinates as text")
            << answer(200, R"({"lat":"35.6","lon":"139.6"})") << "no usable latitude";
        // Converted to numbers these would be 1 and 0, both within range, so the type has to be
        // checked before the value.
        QTest::newRow("coordinates as booleans")
            << answer(200, R"({"lat":true,"lon":false})") << "no usable latitude";
        QTest::newRow("latitude beyond 90")
            << answer(200, R"({"lat":90.5,"lon":10})") << "no usable latitude";
        QTest::newRow("longitude beyond -180")
            << answer(200, R"({"lat":10,"lon":-180.01})") << "no usable latitude";
        // 1e400 exceeds the largest double, about 1.8e308. The row expects the general failure
        // message, not the one for unusable coordinates.
        QTest::newRow("infinite latitude")
            << answer(200, R"({"lat":1e400,"lon":10})") << "lookup failed";
        QTest::newRow("NaN latitude") << answer(200, R"({"lat":NaN,"lon":10})") << "not JSON";
        QTest::newRow("bad JSON") << answer(200, R"({"lat":1,"lon":)") << "not JSON";
        QTest::newRow("empty body") << answer(200, "") << "not JSON";
        // The bytes 0xff and 0xfe never occur in UTF-8. The coordinates are fine, so the bad text
        // alone spoils the whole answer.
        QTest::newRow("invalid UTF-8")
            << answer(200, "{\"city\":\"\xff\xfe\",\"lat\":1,\"lon\":2}") << "not JSON";
        // The 200 brackets are balanced and the JSON is otherwise valid with good coordinates, so
        // only the depth can be the cause.
        QTest::newRow("nested past the bound")
            << answer(200, R"({"lat":1,"lon":2,"city":)" + QByteArray(200, '[') +
                               QByteArray(200, ']') + "}")
            << "not JSON";
        QTest::newRow("an array") << answer(200, R"([35.6,139.6])") << "not a JSON object";
        QTest::newRow("a number") << answer(200, "42") << "not a JSON object";
        // 1 << 20 is 1048576 characters, sixteen times the 65536 bytes named in the expected
        // message.
        QTest::newRow("huge body")
            << answer(200, R"({"lat":1,"lon":2,"city":")" + QByteArray(1 << 20, 'x') + R"("})")
            << "answer larger than 65536 bytes";
        // The last field is hangUp, so the 200 is never sent. The expected text stops before the
        // port, which differs from run to run.
        QTest::newRow("hang-up") << RawHttpServer::Response{200, {}, 0, true}
                                 << "HTTP GET http://127.0.0.1";
    }
    void primaryFailureAsksTheFallback() {
        QFETCH(RawHttpServer::Response, response);
        QFETCH(QString, logged);
        Services s;
        // Uses a handler instead of answer(), which takes only a status and a body and could not
        // express the hang-up row.
        s.primary.setHandler([response](const RawHttpServer::Request&) { return response; });
        QCOMPARE(shown(Services::direct()), kFromFallback.toString());
        QCOMPARE(s.fallback.requests.size(), 1);
        QCOMPARE(s.fallback.requests.constFirst().target, QByteArray("/geoip"));
        const QString log = LogBuffer::instance().exportText();
        // On failure the whole log is printed, which shows the reason that was actually recorded.
        QVERIFY2(log.contains(logged), qPrintable(log));
        QVERIFY(log.contains(
            QStringLiteral("[IpLocationService] primary service failed, trying the fallback")));
    }

    // Both services failing gives none, never a made-up place.
    void bothFailing_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("fallbackBody");
        QTest::newRow("fallback 503") << 503 << kFallbackBody;
        QTest::newRow("fallback without longitude")
            << 200 << QByteArray(R"({"ip":"1.2.3.4","latitude":1.29})");
        // This body is good for the primary but has lat and lon where the fallback needs latitude
        // and longitude, so the two sets of names must not be interchangeable.
        QTest::newRow("fallback with the primary's field names") << 200 << kPrimaryBody;
        // Longitude 0 is valid, so the rejection rests on -91 being below the lower limit of -90.
        QTest::newRow("fallback latitude out of range")
            << 200 << QByteArray(R"({"latitude":-91,"longitude":0})");
    }
    void bothFailing() {
        QFETCH(int, status);
        QFETCH(QByteArray, fallbackBody);
        Services s;
        s.primary.answer(429, {});
        s.fallback.answer(status, fallbackBody);
        QCOMPARE(shown(Services::direct()), QStringLiteral("none"));
        // Exactly one request each: a failed service is not tried again within the same lookup.
        QCOMPARE(s.primary.requests.size(), 1);
        QCOMPARE(s.fallback.requests.size(), 1);
    }

    // The fake panel, which the demo's brand asks for its location, speaks both services as
    // the client reads them, and its switches break them the way the real ones fail.
    void fakePanelServices_data() {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("found");
        // Expected from either service, so these rows show that a place was found but not which of
        // the two supplied it.
        const QString tokyo =
            QStringLiteral("IpLocation(203.0.113.7, Japan Tokyo, 35.6895/139.692)");
        QTest::newRow("both answer") << "ok"
                                     << "ok" << tokyo;
        QTest::newRow("primary rate-limited") << "429"
                                              << "ok" << tokyo;
        QTest::newRow("primary without lon") << "no_lon"
                                             << "ok" << tokyo;
        QTest::newRow("both fail") << "429"
                                   << "no_lon"
                                   << "none";
    }
    void fakePanelServices() {
        QFETCH(QString, primary);
        QFETCH(QString, fallback);
        QFETCH(QString, found);
        TestEnvironment env{1.0};
        fakepanel::PanelSwitches switches;
        switches.ipPrimary = primary;
        switches.ipFallback = fallback;
        fakepanel::PanelServer panel(switches);
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(panel.listen(0));
        // One address plays both roles, so the panel has only the request itself to tell the
        // services apart by.
        endpoints::setForTest(QStringLiteral("ip_location_primary"), base);
        endpoints::setForTest(QStringLiteral("ip_location_fallback"), base);
        QCOMPARE(shown(Services::direct()), found);
        endpoints::resetForTest();
    }

    // An address missing from the endpoints table is a failed lookup, not a request to
    // some default host.
    void unconfiguredService() {
        Services s;
        endpoints::setForTest(QStringLiteral("ip_location_primary"), QString());
        QCOMPARE(shown(Services::direct()), kFromFallback.toString());
        // The primary server is still running and would have answered, so a count of zero shows
        // that it was not contacted.
        QCOMPARE(s.primary.requests.size(), 0);
    }

    // A primary service that takes the request and never answers is given up after the
    // answer time-out; a closed port at once.
    void silentPrimaryTimesOut() {
        Services s;
        // Replaces the five seconds set by Services, which would exceed the three-second bound
        // below.
        auto& t = mutableTimingsForTest();
        t.ipLocationConnectTimeout = 300ms;
        t.ipLocationTimeout = 300ms;
        s.primary.setHandler([](const RawHttpServer::Request&) {
            // The answer is held back for 60000 ms, far beyond the 300 ms limit, so it cannot
            // arrive in time.
            return RawHttpServer::Response{200, kPrimaryBody, 60000};
        });
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(shown(Services::direct()), kFromFallback.toString());
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
        // The lower bound shows that the client really waited instead of failing at once; 250
        // leaves some slack below the 300 ms limit for timer precision.
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(LogBuffer::instance().exportText().contains(QStringLiteral("no answer in time")));

        // Nothing is expected to listen on this port, so the connection is refused. There is no
        // minimum time here, because a refusal needs no waiting.
        endpoints::setForTest(QStringLiteral("ip_location_primary"),
                              QStringLiteral("http://127.0.0.1:%1").arg(freeLoopbackPort()));
        clock.restart();
        QCOMPARE(shown(Services::direct()), kFromFallback.toString());
        QVERIFY2(clock.elapsed() < 3000, qPrintable(QString::number(clock.elapsed())));
    }

    // With a host and a port the request goes to that HTTP proxy (absolute URI), never to
    // the service itself; with either missing it goes straight to the service.
    void proxyRule_data() {
        QTest::addColumn<bool>("withHost");
        QTest::addColumn<bool>("withPort");
        QTest::newRow("host and port") << true << true;
        QTest::newRow("neither") << false << false;
        QTest::newRow("host only") << true << false;
        QTest::newRow("port only") << false << true;
    }
    void proxyRule() {
        QFETCH(bool, withHost);
        QFETCH(bool, withPort);
        Services s;
        RawHttpServer proxy;
        // An address that neither service returns, so the result itself reveals that the proxy
        // answered.
        proxy.answer(200, R"({"query":"192.0.2.1","lat":-33.87,"lon":151.21})");
        const std::optional<QString> host =
            withHost ? std::optional<QString>(QStringLiteral("127.0.0.1")) : std::nullopt;
        const std::optional<int> port = withPort ? std::optional<int>(proxy.port()) : std::nullopt;
        const std::optional<IpLocation> location = runTask(IpLocationService::fetch(host, port));
        QVERIFY(location);
        // Both parts are needed. For "host only" this is false, so the proxy must see 0 requests
        // and the primary 1; for "host and port" the counts swap.
        const bool proxied = withHost && withPort;
        QCOMPARE(location->ip, proxied ? QStringLiteral("192.0.2.1") : kFromPrimary.ip);
        QCOMPARE(proxy.requests.size(), proxied ? 1 : 0);
        QCOMPARE(s.primary.requests.size(), proxied ? 0 : 1);
        if (proxied) {
            const RawHttpServer::Request& request = proxy.requests.constFirst();
            QCOMPARE(request.target, "http://" + s.primary.address().toUtf8() + kPrimaryTarget);
            QVERIFY(!request.headers.contains("proxy-authorization"));
        }
    }

    // A proxy that refuses (the core gone) fails both lookups; nothing goes direct instead.
    void deadProxyGivesNone() {
        Services s;
        // Both services are up and would answer a direct request, so "none" can only come from the
        // unreachable proxy.
        QCOMPARE(shown(runTask(IpLocationService::fetch(QStringLiteral("127.0.0.1"),
                                                        int(freeLoopbackPort())))),
                 QStringLiteral("none"));
        QCOMPARE(s.primary.requests.size(), 0);
        QCOMPARE(s.fallback.requests.size(), 0);
    }
};

// Runs the tests with a QCoreApplication and no GUI; its event loop serves the sockets of client
// and servers alike. The moc include below is needed because the Q_OBJECT class is defined in a
// source file.
QTEST_GUILESS_MAIN(TstIpLocationService)
#include "tst_ip_location_service.moc"
