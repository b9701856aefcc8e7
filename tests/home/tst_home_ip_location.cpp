// Which way the home page's location lookup goes, and which answer it shows when lookups
// overlap. The page starts nothing else (no panel, no core); the core service's state is
// set by hand and a loopback server stands in for the core's mixed inbound.
#include "home_stand_in.h"
#include "proxy/raw_http_server.h"
#include "proxy/singbox_service.h"
#include "shell/endpoints.h"
#include "shell/timings.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

namespace {

QByteArray located(const char* ip, double lat, double lng) {
    return QStringLiteral(R"({"query":"%1","lat":%2,"lon":%3,"country":"C","city":"T"})")
        .arg(QLatin1String(ip))
        .arg(lat)
        .arg(lng)
        .toUtf8();
}

struct LookupWorld {
    LookupWorld() {
        primary.answer(200, located("203.0.113.1", 10, 20));
        fallback.answer(503, {});
        mixedInbound.answer(200, located("198.51.100.2", 30, 40));
        endpoints::setForTest(QStringLiteral("ip_location_primary"),
                              QStringLiteral("http://") + primary.address());
        endpoints::setForTest(QStringLiteral("ip_location_fallback"),
                              QStringLiteral("http://") + fallback.address());
        SingboxService::resetForTest();
        SingboxService::setMixedPortForTest(mixedInbound.port());
    }
    ~LookupWorld() {
        SingboxService::resetForTest();
        endpoints::resetForTest();
    }

    TestEnvironment env{1.0};
    RawHttpServer primary;
    RawHttpServer fallback;
    RawHttpServer mixedInbound;
};

} // namespace

class TstHomeIpLocation : public QObject {
    Q_OBJECT

private slots:
    // Through the core's mixed inbound only while the core runs and traffic goes through
    // it (system proxy or enhanced mode); otherwise straight to the service.
    void lookupWay_data() {
        QTest::addColumn<bool>("coreRunning");
        QTest::addColumn<bool>("systemProxy");
        QTest::addColumn<bool>("tun");
        QTest::addColumn<bool>("throughCore");
        QTest::newRow("core running, no switch") << true << false << false << false;
        QTest::newRow("system proxy") << true << true << false << true;
        QTest::newRow("enhanced mode only") << true << false << true << true;
        QTest::newRow("both") << true << true << true << true;
        QTest::newRow("core stopped, switches on") << false << true << true << false;
    }
    void lookupWay() {
        QFETCH(bool, coreRunning);
        QFETCH(bool, systemProxy);
        QFETCH(bool, tun);
        QFETCH(bool, throughCore);
        LookupWorld w;
        SingboxService::setTunEnabled(tun);
        HomeStandIn state;
        state.show({{"coreRunning", coreRunning}, {"systemProxy", systemProxy}});
        QCOMPARE(state.ipLocation(), QVariantMap());
        runTask(state._fetchIpLocation());
        QCOMPARE(w.mixedInbound.requests.size(), throughCore ? 1 : 0);
        QCOMPARE(w.primary.requests.size(), throughCore ? 0 : 1);
        const QVariantMap expected{{"ip", throughCore ? "198.51.100.2" : "203.0.113.1"},
                                   {"lat", throughCore ? 30.0 : 10.0},
                                   {"lng", throughCore ? 40.0 : 20.0},
                                   {"country", "C"},
                                   {"city", "T"}};
        QCOMPARE(state.ipLocation(), expected);
    }

    // An older lookup that answers late never replaces the newer location, and a lookup
    // that finds nothing keeps the one shown.
    void newestLocationStays() {
        LookupWorld w;
        int asked = 0;
        w.primary.setHandler([&asked](const RawHttpServer::Request&) {
            ++asked;
            if (asked == 1)
                return RawHttpServer::Response{200, located("192.0.2.1", 1, 1), 600};
            return RawHttpServer::Response{200, located("192.0.2.2", 2, 2)};
        });
        HomeStandIn state;
        QSignalSpy changes(&state, &HomePageState::ipLocationChanged);
        QCoro::Task<> older = state._fetchIpLocation();
        QTRY_COMPARE(asked, 1);
        runTask(state._fetchIpLocation());
        QCOMPARE(state.location()->ip, QStringLiteral("192.0.2.2"));
        runTask(std::move(older));
        QCOMPARE(state.location()->ip, QStringLiteral("192.0.2.2"));
        QCOMPARE(changes.size(), 1);

        w.primary.answer(429, {});
        runTask(state._fetchIpLocation());
        QCOMPARE(state.location()->ip, QStringLiteral("192.0.2.2"));
        QCOMPARE(changes.size(), 1);
    }
};

QTEST_MAIN(TstHomeIpLocation)
#include "tst_home_ip_location.moc"
