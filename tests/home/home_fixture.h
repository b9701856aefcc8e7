#pragma once

#include "home/home_page_state.h"
#include "panel/api_client.h"
#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "panel/panel_test_support.h"
#include "proxy/core_fixture.h"
#include "proxy/raw_http_server.h"
#include "proxy/tray_service.h"
#include "shell/endpoints.h"
#include "shell/log_buffer.h"
#include "shell/timings.h"

#include <QtTest>

#include <chrono>
#include <memory>

namespace ovelin::test {

using namespace std::chrono_literals;

// The home controller's world on loopback: the fake panel (its demo accounts), the fake
// core installed as the client's core behind a host that needs no elevation, a recording
// system proxy, an in-memory keychain and a connectivity-check server answering 204.
//
// Waits are scaled by `factor`; time-outs stay long so that a loaded machine does not turn
// a slow answer into a failure.
class HomeFixture {
public:
    explicit HomeFixture(double factor = 0.05, const QStringList& panelArgs = {})
        : core(factor)
        , panel(panelArgs) {
        auto& t = mutableTimingsForTest();
        t.apiConnectTimeout = t.apiSendTimeout = t.apiReceiveTimeout = 10s;
        t.subscriptionConnectTimeout = t.subscriptionReceiveTimeout = 10s;
        t.clashApiTimeout = 5s;
        t.coreCheckTimeout = 10s;
        t.plainConfigLifetime = 5s;
        t.systemProxyCommandTimeout = 10s;

        connectivity.answer(204, {});
        endpoints::setForTest(QStringLiteral("connectivity_check"),
                              QStringLiteral("http://%1/generate_204").arg(connectivity.address()));
        // Rule-set refreshes go through the core to this loopback server, never outside.
        for (const char* key : {"rule_set_geoip_cn", "rule_set_geosite_cn"})
            endpoints::setForTest(
                QString::fromLatin1(key),
                QStringLiteral("http://%1/rules.srs").arg(connectivity.address()));
        // So do the location lookups, to a server of their own that finds nothing.
        geolocation.answer(204, {});
        for (const char* key : {"ip_location_primary", "ip_location_fallback"})
            endpoints::setForTest(QString::fromLatin1(key),
                                  QStringLiteral("http://") + geolocation.address());

        useSecretStore(std::make_shared<MemorySecretStore>());
        resetAuthTokenCacheForTest();
        _setupApiClient(panel.baseUrl());
        TrayService::resetForTest();
        LogBuffer::instance().clear();
    }

    ~HomeFixture() {
        TrayService::resetForTest();
        resetApiClientForTest();
        resetAuthTokenCacheForTest();
        endpoints::resetForTest();
        for (const char* name : {"FAKE_CORE_DELAYS", "FAKE_CORE_API_DELAY_MS"})
            qunsetenv(name);
    }

    // Signs in as `email` the way the sign-in screen does: the panel's token is stored.
    void signIn(const QString& email = QStringLiteral("demo@ovelin.test")) {
        nlohmann::ordered_json body = {{"email", email.toStdString()}, {"password", "demo123456"}};
        const auto answer = await(apiClient().post(QStringLiteral("passport/auth/login"), body));
        const auto data = extractData(answer);
        QVERIFY(data && data->contains("auth_data"));
        await(saveAuthToken(QString::fromStdString((*data)["auth_data"].get<std::string>())));
    }

    // How often the panel was asked for `route` ("user/getSubscribe").
    int requestsTo(const QString& route) const {
        const std::string path = "/api/v1/" + route.toStdString();
        int count = 0;
        for (const auto& request : panel.requests())
            if (request.value("path", std::string()) == path)
                ++count;
        return count;
    }

    int coreStarts() const { return core.host.callCount(QStringLiteral("start")); }

    // The system proxy as a user would see it: "host:port", or "" when none is set.
    QString systemProxy() const {
        const auto& current = core.proxy->current;
        if (current.value(QStringLiteral("mode")) == QStringLiteral("none"))
            return {};
        return current.value(QStringLiteral("host")) + QLatin1Char(':') +
               current.value(QStringLiteral("port"));
    }

    static bool logged(const QString& text) {
        return LogBuffer::instance().exportText().contains(text);
    }
    static int loggedCount(const QString& text) {
        return int(LogBuffer::instance().exportText().count(text));
    }

    CoreFixture core;
    RawHttpServer connectivity;
    RawHttpServer geolocation;
    FakePanel panel;
};

// Waits until the controller shows the core running with node names.
inline bool waitUntilReady(const HomePageState& state, int timeoutMs = 30000) {
    return QTest::qWaitFor([&] { return state.connectionState() == QStringLiteral("ready"); },
                           timeoutMs);
}

} // namespace ovelin::test
