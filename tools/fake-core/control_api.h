#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

#include <string>

class QTcpServer;

namespace fakecore {

class ApiExchange;
class DelayProber;
class ModeState;
class OutboundSet;
class TrafficCounter;

// The Clash-compatible control API, answering like the core: JSON errors
// {"message": …}, 401 without the configured secret (a Bearer header, or for a WebSocket
// also a "token" query parameter), names in paths percent-encoded as one segment.
class ControlApi : public QObject {
    Q_OBJECT
public:
    struct Parts {
        OutboundSet& outbounds;
        ModeState& mode;
        DelayProber& prober;
        const TrafficCounter& traffic;
    };
    struct Settings {
        std::string secret;
        std::string logLevel; // as GET /configs reports it
        int replyDelayMs = 0;
        int trafficIntervalMs = 1000;
    };

    ControlApi(Parts parts, Settings settings, QObject* parent = nullptr);
    bool listen(const QHostAddress& address, quint16 port, QString* error);
    // The port it listens on (the one the system chose when asked for port 0).
    quint16 port() const;
    void close();

private:
    void accept();
    void handle(ApiExchange* exchange);
    bool authorized(const ApiExchange& exchange) const;

    // Routes (control_api_routes.cpp).
    void route(ApiExchange* exchange);
    void getConfigs(ApiExchange* exchange);
    void patchConfigs(ApiExchange* exchange);
    void getProxies(ApiExchange* exchange);
    void getProxy(ApiExchange* exchange, const std::string& name);
    void putProxy(ApiExchange* exchange, const std::string& name);
    void getDelay(ApiExchange* exchange, const std::string& name);
    void getGroups(ApiExchange* exchange);
    void getGroup(ApiExchange* exchange, const std::string& name);
    void openTraffic(ApiExchange* exchange);

    Parts m_parts;
    Settings m_settings;
    QTcpServer* m_server;
};

} // namespace fakecore
