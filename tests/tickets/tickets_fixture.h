#pragma once

#include "panel/api_client.h"
#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "panel/panel_test_support.h"
#include "shell/app_config.h"
#include "shell/app_toast.h"
#include "shell/timings.h"
#include "support/test_support.h"

#include <QtTest>

#include <chrono>

namespace ovelin::test {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// The ticket screens' world: the fake panel in one flavour, signed in as the demo user,
// `backend_type` set to the same flavour, the watch period short and the toasts recorded.
class TicketWorld {
public:
    static constexpr auto kWatch = 150ms;

    explicit TicketWorld(const QString& flavour = QStringLiteral("XiaoV2Board"),
                         const QStringList& panelArgs = {})
        : env(0.02)
        , panel(QStringList{QStringLiteral("--flavour"), flavour} + panelArgs) {
        auto& t = mutableTimingsForTest();
        t.apiConnectTimeout = t.apiSendTimeout = t.apiReceiveTimeout = 10s;
        t.ticketWatch = kWatch;
        config::overrideForTest(QStringLiteral("backend_type"), flavour);
        useSecretStore(std::make_shared<MemorySecretStore>());
        resetAuthTokenCacheForTest();
        _setupApiClient(panel.baseUrl());
        QObject::connect(AppToast::instance(), &AppToast::toastRequested, &guard,
                         [this](int kind, const QString& text) {
                             toasts << QStringLiteral("%1 %2").arg(kind).arg(text);
                         });
        signIn();
    }

    ~TicketWorld() {
        config::overrideForTest(QStringLiteral("backend_type"), std::nullopt);
        resetApiClientForTest();
        resetAuthTokenCacheForTest();
    }

    void signIn() {
        const Json body = {{"email", "demo@ovelin.test"}, {"password", "demo123456"}};
        const auto answer = await(apiClient().post(QStringLiteral("passport/auth/login"), body));
        const auto data = extractData(answer);
        QVERIFY(data && data->contains("auth_data"));
        await(saveAuthToken(QString::fromStdString((*data)["auth_data"].get<std::string>())));
    }

    // The panel's copy of a ticket, null when there is none.
    Json ticketOnPanel(qint64 id) const {
        const Json all = panel.call("GET", QStringLiteral("/__test/tickets"));
        for (const auto& t : all.value("tickets", Json::array()))
            if (t["ticket"].is_object() && t["ticket"].value("id", Json()) == id)
                return t["ticket"];
        return nullptr;
    }
    // Replaces the demo user's tickets with these values, served as they are.
    void setTickets(const Json& list) const {
        panel.call("POST", QStringLiteral("/__test/tickets"),
                   QByteArray::fromStdString(Json{{"tickets", list}}.dump()));
    }
    void staffReply(qint64 id, const QString& text) const {
        panel.call(
            "POST", QStringLiteral("/__test/ticket-reply"),
            QByteArray::fromStdString(Json{{"id", id}, {"message", text.toStdString()}}.dump()));
    }

    // The requests to `route` ("user/ticket/reply"), oldest first.
    Json requestsTo(const QString& route) const {
        Json out = Json::array();
        for (const auto& r : panel.requests())
            if (r.value("path", std::string()) == "/api/v1/" + route.toStdString())
                out.push_back(r);
        return out;
    }

    TestEnvironment env;
    FakePanel panel;
    QObject guard;
    QStringList toasts;
};

inline QString toastText(AppToast::Kind kind, const QString& text) {
    return QStringLiteral("%1 %2").arg(int(kind)).arg(text);
}

// One ticket as the panel keeps it, for tests that serve their own.
inline Json ticketJson(qint64 id, int status, const Json& messages) {
    return {{"id", id},
            {"subject", "Test " + std::to_string(id)},
            {"status", status},
            {"reply_status", 0},
            {"updated_at", 1700000000},
            {"message", messages}};
}

inline Json messageJson(const std::string& text, bool mine) {
    return {{"message", text}, {"is_me", mine}, {"updated_at", 1700000000}};
}

} // namespace ovelin::test
