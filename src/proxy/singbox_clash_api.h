#pragma once

#include "platform/turn_gate.h"

#include <nlohmann/json.hpp>

#include <QCoro/QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

class QWebSocket;

namespace ovelin {

// A control-API call that did not get an answer (refused connection, time-out, an answer
// too large or not UTF-8) or whose secret the core refused (401). Any other HTTP error
// status is an answer, not this error.
class ClashApiError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One live connection to the core's "/traffic" WebSocket. It emits a sample per well-formed
// message and `ended` exactly once when the socket closes, fails or does not open in time;
// then it deletes itself.
class TrafficFeed : public QObject {
    Q_OBJECT
public:
    TrafficFeed(const QUrl& url, const QString& secret, QObject* parent = nullptr);
    ~TrafficFeed() override;

    // Closes the socket; `ended` follows.
    void close();

signals:
    void sample(qint64 down, qint64 up);
    void ended();

private:
    void onMessage(const QString& message);
    void finish(const std::optional<QString>& error);

    QWebSocket* m_socket = nullptr;
    bool m_opened = false;
    bool m_ended = false;
};

// The client's only way to talk to the running core's Clash-compatible control API at
// `SingboxService::clashApiAddress()`. Every request goes straight to the loopback address
// (never through a proxy, so a system proxy pointing at the core is bypassed), carries the
// control-API secret of the current start, and waits at most `timings().clashApiTimeout`
// for the answer to begin.
class SingboxClashApi {
public:
    SingboxClashApi() = delete;

    // Answers larger than this are dropped as failures rather than held in memory.
    static constexpr qint64 kMaxAnswerBytes = 8 * 1024 * 1024;

    // Whether the control API takes connections now (one try, no request sent): a core
    // that was just launched opens it a moment later.
    static QCoro::Task<bool> acceptsConnections();
    // Selects `name` in the selector group. Throws ClashApiError, also when the core refuses
    // (an unknown name answers 400).
    static QCoro::Task<> switchNode(QString name);
    // The selector group as the core describes it, or none (also for an error status).
    static QCoro::Task<std::optional<nlohmann::ordered_json>> fetchGroupInfo();
    // A fresh delay test of one node through the connectivity-check URL; the integer "delay"
    // of the answer, or none. The answer must still begin within the control-API wait.
    // Delay tests and delay reads share a bound on how many run at once; the others queue
    // in order and their wait starts when they go out.
    // An ask of a withdrawn `group` gives none at once, or as soon as it is withdrawn.
    static QCoro::Task<std::optional<qint64>>
    measureNodeLatencyViaClashApi(QString name, std::chrono::milliseconds timeout,
                                  std::shared_ptr<const AskGroup> group = {});
    // The node's last recorded delay when it is above 0, or none.
    static QCoro::Task<std::optional<qint64>> fetchNodeCachedLatency(QString name);
    // Every proxy's last recorded delay above 0, from one "/proxies" answer (proxies without
    // one are left out); none when there is no such answer.
    using RecordedDelays = QHash<QString, qint64>;
    static QCoro::Task<std::optional<RecordedDelays>> fetchCachedLatencies();
    // Sets the routing mode ("rule" or "global"). Throws ClashApiError, also when the core
    // refuses.
    static QCoro::Task<> setClashMode(QString mode);
    // The core's "/configs" object, or none.
    static QCoro::Task<std::optional<nlohmann::ordered_json>> fetchClashConfig();

    // Closes the previous traffic socket and opens a new one; the feed is remembered until
    // it ends or `closeTraffic` is called.
    static TrafficFeed* subscribeTraffic();
    static void closeTraffic();

    // "http://" + address + path, with `segment` percent-encoded as one path segment.
    static QUrl _url(const QString& pathPrefix, const QString& segment = {},
                     const QString& pathSuffix = {});
    // What the core answered: its HTTP status and the whole body.
    struct Answer {
        int status = 0;
        QByteArray body;
        bool succeeded() const { return status >= 200 && status < 300; }
    };
    static QCoro::Task<Answer> _httpGet(QUrl url, std::shared_ptr<const AskGroup> group = {});
    static QCoro::Task<> _httpPut(QUrl url, nlohmann::ordered_json body);
    static QCoro::Task<> _httpPatch(QUrl url, nlohmann::ordered_json body);

private:
    static QPointer<TrafficFeed> s_traffic;
};

} // namespace ovelin
