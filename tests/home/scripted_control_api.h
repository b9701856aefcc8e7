#pragma once

#include "platform/core_host.h"
#include "proxy/raw_http_server.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace ovelin::test {

// A core host that launches nothing: the core "runs" while `running` says so.
class ScriptedCoreHost : public CoreHost {
public:
    QCoro::Task<bool> start(QString, QString, bool) override {
        running = true;
        co_return true;
    }
    QCoro::Task<> stop() override {
        running = false;
        co_return;
    }
    bool isRunning() const override { return running; }
    QCoro::Task<bool> installBinary(QString) override { co_return true; }
    QStringList recentOutput() const override { return {}; }

    bool running = true;
};

// The core's control API as a script on a loopback server: the selector group "节点选择",
// switching it, cached and live delays per outbound, and the routing mode. Every request
// is kept, decoded, for the test to look at.
class ScriptedControlApi {
public:
    // A live delay test's answer: milliseconds, or none for a failed test (504).
    using Delay = std::optional<int>;

    ScriptedControlApi();
    ~ScriptedControlApi();

    // Members of the group and its current one; `groupBody` replaces the whole answer.
    QStringList members;
    QString now;
    std::optional<QByteArray> groupBody;
    // While it returns true the group request is cut off without an answer.
    std::function<bool()> silent;
    // Recorded delays, answered by "/proxies" (all at once) and "/proxies/<name>".
    QMap<QString, int> cached;
    QMap<QString, Delay> live;
    int liveDelayMs = 0;
    // Node switches are answered this late; with `dropSwitches` they are not applied.
    int switchDelayMs = 0;
    bool dropSwitches = false;
    QString mode = QStringLiteral("rule");
    int modeStatus = 204;

    struct Seen {
        QByteArray method;
        QString path;  // decoded, without the query
        QString query; // decoded
        QByteArray body;
    };
    QList<Seen> seen() const;
    QString address() const { return m_server.address(); }
    int count(const QByteArray& method, const QString& path) const;
    // Names switched to, in order.
    QStringList switches() const;
    // Outbounds whose live delay was asked for.
    QStringList delayTests() const;

private:
    RawHttpServer::Response answer(const RawHttpServer::Request& request);

    RawHttpServer m_server;
};

} // namespace ovelin::test
