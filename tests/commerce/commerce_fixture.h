/*
 * Ties the API client, token store, log and link opener, which the whole process shares, to a fake
 * panel for as long as one object lives. A test usually signs in first, which logs in through the
 * real client and saves the token, then shapes the panel's plans and orders and drives a screen.
 * Results can be read from two sides: the orders and requests the panel holds, and the toasts,
 * links and log lines on the client's side. Because the state is shared, two such objects must not
 * live at the same time.
 */
#pragma once

#include "panel/api_client.h"
#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "panel/models/plan.h"
#include "panel/panel_test_support.h"
#include "shell/app_toast.h"
#include "shell/components/external_links.h"
#include "shell/log_buffer.h"
#include "shell/timings.h"
#include "support/test_support.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QtTest>

#include <chrono>
#include <memory>

namespace ovelin::test {

using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// The commerce screens' world: the fake panel signed in as a demo user, the toasts and
// the links the screens open recorded. With `payInBrowser` the link opener "opens" a
// payment page the way a browser would: it fetches it.
class CommerceWorld {
public:
    explicit CommerceWorld(const QStringList& panelArgs = {}, bool payInBrowser = false)
        : env(0.02)
        , panel(panelArgs) {
        auto& t = mutableTimingsForTest();
        t.apiConnectTimeout = t.apiSendTimeout = t.apiReceiveTimeout = 10s;
        t.orderWatch = 100ms;
        useSecretStore(std::make_shared<MemorySecretStore>());
        // Drops a token cached by an earlier test, which would otherwise hide the new, empty
        // store.
        resetAuthTokenCacheForTest();
        _setupApiClient(panel.baseUrl());
        LogBuffer::instance().clear();
        QObject::connect(AppToast::instance(), &AppToast::toastRequested, &guard,
                         [this](int kind, const QString& text) {
                             toasts << QStringLiteral("%1 %2").arg(kind).arg(text);
                         });
        // The opener captures `this`, so the destructor has to replace it. It reports success
        // without waiting for the fetch, which needs a running event loop to finish.
        ExternalLinks::setOpener([this, payInBrowser](const QUrl& url) {
            opened << url;
            if (payInBrowser)
                browser.get(QNetworkRequest(url));
            return true;
        });
    }

    ~CommerceWorld() {
        ExternalLinks::setOpener({});
        resetApiClientForTest();
        resetAuthTokenCacheForTest();
    }

    void signIn(const QString& email = QStringLiteral("demo@ovelin.test")) {
        const Json body = {{"email", email.toStdString()}, {"password", "demo123456"}};
        const auto answer = await(apiClient().post(QStringLiteral("passport/auth/login"), body));
        const auto data = extractData(answer);
        // On failure `QVERIFY` returns from `signIn` only; the calling test is marked failed but
        // runs on without a token.
        QVERIFY(data && data->contains("auth_data"));
        await(saveAuthToken(QString::fromStdString((*data)["auth_data"].get<std::string>())));
    }

    // The panel's orders of every user, oldest first, as {account_id, order}.
    Json orders() const { return panel.call("GET", QStringLiteral("/__test/orders")); }
    Json orderOnPanel(const QString& tradeNo) const {
        for (const auto& o : orders()) {
            const Json& t = o["order"]["trade_no"];
            // `trade_no` may be a string or a number. `dump()` would put quotes around a string,
            // so only other types go through it. An unknown number gives a null JSON value.
            if ((t.is_string() ? t.get<std::string>() : t.dump()) == tradeNo.toStdString())
                return o["order"];
        }
        return nullptr;
    }
    // Replaces the demo user's orders; the panel lists the last one first.
    void setOrders(const Json& list) const {
        panel.call("POST", QStringLiteral("/__test/orders"),
                   QByteArray::fromStdString(Json{{"orders", list}}.dump()));
    }
    void setPlans(const Json& plans) const {
        panel.call("POST", QStringLiteral("/__test/plans"),
                   QByteArray::fromStdString(Json{{"plans", plans}}.dump()));
    }
    // A plan of the panel's catalogue.
    PlanData plan(qint64 id) const {
        const auto body = await(apiClient().get(QStringLiteral("user/plan/fetch")));
        for (const auto& p : PlanData::listFromJson(extractData(body).value_or(Json())))
            if (p.id == id)
                return p;
        return {};
    }

    // The requests to `route` ("user/order/cancel"), oldest first.
    Json requestsTo(const QString& route) const {
        // Starts as an array so that no match gives size 0, not null.
        Json out = Json::array();
        for (const auto& r : panel.requests())
            if (r.value("path", std::string()) == "/api/v1/" + route.toStdString())
                out.push_back(r);
        return out;
    }

    static bool logged(const QString& text) {
        return LogBuffer::instance().exportText().contains(text);
    }

    // Members are built in this order and destroyed in reverse, so the environment is there before
    // the panel and outlasts it.
    TestEnvironment env;
    FakePanel panel;
    QObject guard;
    QNetworkAccessManager browser;
    QStringList toasts;
    QList<QUrl> opened;
};

// Must keep the same format as the toast handler in the constructor, since tests compare the two
// texts.
inline QString toastText(AppToast::Kind kind, const QString& text) {
    return QStringLiteral("%1 %2").arg(int(kind)).arg(text);
}

} // namespace ovelin::test
