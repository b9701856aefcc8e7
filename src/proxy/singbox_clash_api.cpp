/*
 * Talks to the running core's control API over loopback: single HTTP requests for node choice,
 * delays, mode and configuration, and a WebSocket that streams traffic samples. Each HTTP
 * operation builds its address with _url() and passes through exchange(), which adds the secret
 * and turns a missing answer into ClashApiError. The fetching and measuring operations catch
 * failures and return none, while switchNode() and setClashMode() let them reach the caller. Delay
 * requests for single nodes share one gate that limits how many run together. Traffic has at most
 * one current feed, which reports its end once and then deletes itself.
 */
#include "proxy/singbox_clash_api.h"

#include "platform/turn_gate.h"
#include "proxy/clash_answers.h"
#include "proxy/loopback_http.h"
#include "proxy/singbox_config_builder.h"
#include "proxy/singbox_service.h"
#include "shell/app_logger.h"
#include "shell/endpoints.h"
#include "shell/timings.h"

#include <QCoro/QCoroSignal>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QNetworkRequest>
#include <QStringDecoder>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <memory>

namespace ovelin {

// A QPointer because the feed deletes itself when its connection ends; the pointer then clears on
// its own.
QPointer<TrafficFeed> SingboxClashApi::s_traffic;

namespace {

// A traffic sample is a tiny object; anything this large is not one.
constexpr qint64 kMaxTrafficMessageBytes = 64 * 1024;

// Built from pointer and length, so the tag's text need not end in a zero byte.
const QString kSelector = QString::fromUtf8(SingboxConfigBuilder::selectorTag.data(),
                                            qsizetype(SingboxConfigBuilder::selectorTag.size()));

// Delay tests and delay reads are asked for every node at once: with thousands of nodes,
// only this many go out at the same time and the rest wait their turn (their wait for an
// answer starts when they go out). Each is a socket of the UI thread, not a thread.
constexpr int kProbesAtOnce = 64;

// Created on first use and never deleted, so requests still holding or awaiting a turn at exit do
// not meet a destroyed gate.
TurnGate& probeGate() {
    static TurnGate* gate = new TurnGate(kProbesAtOnce);
    return *gate;
}

// Empty when there is no secret; exchange() then sends no Authorization header at all.
QByteArray bearer() {
    const QString secret = SingboxService::clashApiSecret();
    if (secret.isEmpty())
        return {};
    return "Bearer " + secret.toUtf8();
}

QString describe(const std::exception& error) {
    // The arguments are taken by value because they must outlive the caller's expressions while
    // this coroutine is suspended.
    return QString::fromUtf8(error.what());
}

// One request on a socket of this thread (no network thread per request: a speed test
// asks thousands at once); whatever answer came back. Only a missing answer is a failure
// here: an HTTP error status still has a body to look at.
QCoro::Task<SingboxClashApi::Answer> exchange(QByteArray verb, QUrl url, QByteArray body,
                                              bool hasBody,
                                              std::shared_ptr<const AskGroup> group = {}) {
    // _url() returns an empty address while the core's address is unknown, so that case ends here
    // for every HTTP operation.
    if (url.isEmpty())
        throw ClashApiError("the core's control API address is not known");
    LoopbackRequest request;
    request.verb = std::move(verb);
    request.url = std::move(url);
    request.idleTimeout = timings().clashApiTimeout;
    request.maxBodyBytes = SingboxClashApi::kMaxAnswerBytes;
    if (const QByteArray token = bearer(); !token.isEmpty())
        request.headers.append(std::pair<QByteArray, QByteArray>("Authorization", token));
    if (hasBody) {
        request.headers.append(
            std::pair<QByteArray, QByteArray>("Content-Type", "application/json; charset=utf-8"));
        request.body = std::move(body);
    }
    std::optional<LoopbackAnswer> answer;
    std::optional<std::string> failure;
    try {
        // The transport's own error is turned into ClashApiError, so callers need not know which
        // HTTP layer is underneath.
        answer = co_await loopbackExchange(std::move(request), group);
    } catch (const LoopbackHttpError& e) {
        failure = e.what();
    }
    if (failure)
        throw ClashApiError(*failure);
    // Every other status is the core's answer; this one says the call never reached it.
    if (answer->status == 401)
        throw ClashApiError("the core refused the control-API secret");
    co_return SingboxClashApi::Answer{answer->status, std::move(answer->body)};
}

// A change the core did not make is a failure, with the core's reason when it gave one.
void requireSuccess(const SingboxClashApi::Answer& answer) {
    if (!answer.succeeded())
        throw ClashApiError(clash_answers::refusalReason(answer.status, answer.body));
}

// The body is written as UTF-8 without added white space.
QByteArray encodeJson(const nlohmann::ordered_json& body) {
    return QByteArray::fromStdString(body.dump());
}

} // namespace

// --- Request helpers -----------------------------------------------------------------------

QUrl SingboxClashApi::_url(const QString& pathPrefix, const QString& segment,
                           const QString& pathSuffix) {
    const auto address = SingboxService::clashApiAddress();
    if (!address || address->isEmpty())
        return {};
    // Only the segment is percent-encoded, since it may be a node name with characters that have a
    // meaning in a URL. The prefix "/proxies/", the name "HK/1?" and the suffix "/delay" give
    // "/proxies/HK%2F1%3F/delay": one path step, no query. The suffix must arrive already encoded,
    // because it may carry a query of its own.
    QByteArray encoded = "http://" + address->toUtf8() + pathPrefix.toUtf8();
    if (!segment.isEmpty())
        encoded += QUrl::toPercentEncoding(segment);
    encoded += pathSuffix.toUtf8();
    // Parsed as encoded text, so the escapes made above are kept and not encoded a second time.
    return QUrl::fromEncoded(encoded, QUrl::StrictMode);
}

QCoro::Task<SingboxClashApi::Answer>
SingboxClashApi::_httpGet(QUrl url, std::shared_ptr<const AskGroup> group) {
    try {
        Answer answer = co_await exchange("GET", url, {}, false, group);
        // Stateless makes a character cut off at the end of the body an error; otherwise the
        // decoder would hold it back, waiting for more input.
        QStringDecoder strict(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
        // decode() returns a lazy result, and the conversion to QString is what runs the decoder.
        // Without this variable, hasError() would have nothing to report.
        const QString text = strict.decode(answer.body);
        if (strict.hasError())
            throw ClashApiError("answer is not UTF-8 text");
        co_return answer;
    } catch (const std::exception& e) {
        // Requests of a withdrawn group end early by intention, so their failures are not logged;
        // the exception still goes on to the caller.
        if (!group || !group->isWithdrawn())
            appLogger.e(QStringLiteral("[ClashAPI] GET ") + url.toString() +
                        QStringLiteral(" FAILED: ") + describe(e));
        throw;
    }
}

QCoro::Task<> SingboxClashApi::_httpPut(QUrl url, nlohmann::ordered_json body) {
    try {
        // The body is encoded and the status checked inside the try, so a refusal by the core is
        // logged like a lost connection.
        requireSuccess(co_await exchange("PUT", url, encodeJson(body), true));
    } catch (const std::exception& e) {
        appLogger.e(QStringLiteral("[ClashAPI] PUT ") + url.toString() +
                    QStringLiteral(" FAILED: ") + describe(e));
        throw;
    }
}

QCoro::Task<> SingboxClashApi::_httpPatch(QUrl url, nlohmann::ordered_json body) {
    // Unlike _httpPut(), this writes no log line; a failure shows only in the exception.
    requireSuccess(co_await exchange("PATCH", url, encodeJson(body), true));
}

// --- Operations ------------------------------------------------------------------------------

QCoro::Task<bool> SingboxClashApi::acceptsConnections() {
    const QUrl url = _url(QStringLiteral("/"));
    // port() is -1 when the address names no port.
    if (url.isEmpty() || url.port() <= 0)
        co_return false;
    QTcpSocket socket;
    socket.setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    // QHostAddress parses a literal IP address and does no name lookup.
    socket.connectToHost(QHostAddress(url.host()), quint16(url.port()));
    // A refused connection ends the try at once (waiting for "connected" alone would not).
    while (socket.state() != QAbstractSocket::ConnectedState &&
           socket.state() != QAbstractSocket::UnconnectedState) {
        // The time-out covers each wait for a state change, not the whole attempt. An empty result
        // means that it ran out.
        const auto changed =
            co_await qCoro(&socket, &QAbstractSocket::stateChanged, timings().clashApiTimeout);
        if (!changed)
            break;
    }
    const bool connected = socket.state() == QAbstractSocket::ConnectedState;
    // The socket has served its purpose, so it is dropped at once without waiting for an orderly
    // close.
    socket.abort();
    co_return connected;
}

QCoro::Task<> SingboxClashApi::switchNode(QString name) {
    appLogger.d(QStringLiteral("[SingboxClashApi] switchNode: \"") + name +
                QStringLiteral("\", clashApi=") + SingboxService::clashApiAddress().value_or(""));
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["name"] = name.toStdString();
    // For a node "HK 1" the body is {"name":"HK 1"}. The node's name travels in the body, while
    // the path names the selector group that is to change. A refusal or lost connection is thrown,
    // and the completion line below is then not logged.
    co_await _httpPut(_url(QStringLiteral("/proxies/"), kSelector), std::move(body));
    appLogger.d(QStringLiteral("[SingboxClashApi] switchNode completed"));
}

QCoro::Task<std::optional<nlohmann::ordered_json>> SingboxClashApi::fetchGroupInfo() {
    try {
        const Answer answer = co_await _httpGet(_url(QStringLiteral("/group/"), kSelector));
        // A missing group answers 404 with a message object, which is no group.
        if (answer.succeeded())
            co_return clash_answers::jsonObjectOf(answer.body);
    } catch (const std::exception& e) {
        appLogger.d(QStringLiteral("fetchGroupInfo(") + kSelector + QStringLiteral(") failed: ") +
                    describe(e));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<qint64>>
SingboxClashApi::measureNodeLatencyViaClashApi(QString name, std::chrono::milliseconds timeout,
                                               std::shared_ptr<const AskGroup> group) {
    // The check address is encoded in full because it sits inside another query: "a?b&c" becomes
    // "a%3Fb%26c", so its "&" cannot start a new parameter. The timeout is passed to the core in
    // milliseconds; the local socket keeps its own limit from exchange().
    const QString query = QStringLiteral("/delay?timeout=") + QString::number(timeout.count()) +
                          QStringLiteral("&url=") +
                          QString::fromLatin1(QUrl::toPercentEncoding(
                              endpoints::value(QStringLiteral("connectivity_check"))));
    // The turn is a local of the coroutine, so the place at the gate stays taken until the answer
    // has been read or the request has failed. An empty turn ends the call before any request goes
    // out.
    const TurnGate::Turn turn = co_await probeGate().acquire(group);
    if (!turn)
        co_return std::nullopt;
    try {
        const Answer answer =
            co_await _httpGet(_url(QStringLiteral("/proxies/"), name, query), group);
        // The status is not checked; the result depends on the "delay" field alone.
        if (const auto object = clash_answers::jsonObjectOf(answer.body))
            co_return clash_answers::integerField(*object, "delay");
    } catch (const std::exception& e) {
        if (!group || !group->isWithdrawn())
            appLogger.d(QStringLiteral("measureNodeLatencyViaClashApi(") + name +
                        QStringLiteral(") failed: ") + describe(e));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<qint64>> SingboxClashApi::fetchNodeCachedLatency(QString name) {
    // Uses the same gate as the delay tests, so both together stay within kProbesAtOnce. No group
    // is passed, so this wait cannot be withdrawn through one.
    const TurnGate::Turn turn = co_await probeGate().acquire();
    try {
        const Answer answer = co_await _httpGet(_url(QStringLiteral("/proxies/"), name));
        if (const auto object = clash_answers::jsonObjectOf(answer.body))
            co_return clash_answers::lastRecordedDelay(*object);
    } catch (const std::exception& e) {
        appLogger.d(QStringLiteral("fetchNodeCachedLatency(") + name +
                    QStringLiteral(") failed: ") + describe(e));
    }
    co_return std::nullopt;
}

// Reads the recorded delays of all proxies with one request, so it takes no turn at the gate. None
// means that the request failed or its answer was no JSON object.
QCoro::Task<std::optional<SingboxClashApi::RecordedDelays>>
SingboxClashApi::fetchCachedLatencies() {
    try {
        const Answer answer = co_await _httpGet(_url(QStringLiteral("/proxies")));
        if (!answer.succeeded())
            co_return std::nullopt;
        const auto object = clash_answers::jsonObjectOf(answer.body);
        if (!object)
            co_return std::nullopt;
        co_return clash_answers::recordedDelaysOf(*object);
    } catch (const std::exception& e) {
        appLogger.d(QStringLiteral("fetchCachedLatencies failed: ") + describe(e));
    }
    co_return std::nullopt;
}

// Changes the mode with a partial update: the body holds only "mode", and a failure is thrown to
// the caller.
QCoro::Task<> SingboxClashApi::setClashMode(QString mode) {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["mode"] = mode.toStdString();
    co_await _httpPatch(_url(QStringLiteral("/configs")), std::move(body));
}

QCoro::Task<std::optional<nlohmann::ordered_json>> SingboxClashApi::fetchClashConfig() {
    try {
        co_return clash_answers::jsonObjectOf(
            (co_await _httpGet(_url(QStringLiteral("/configs")))).body);
    } catch (const std::exception& e) {
        appLogger.d(QStringLiteral("fetchClashConfig failed: ") + describe(e));
    }
    co_return std::nullopt;
}

// --- Traffic ---------------------------------------------------------------------------------

TrafficFeed* SingboxClashApi::subscribeTraffic() {
    // The old feed is ended first, so its listeners get ended() before the new feed exists.
    closeTraffic();
    const auto address = SingboxService::clashApiAddress();
    // Without an address the feed is still created and returned: it ends itself shortly after, so
    // callers handle this case through ended() like any lost connection.
    const QUrl url =
        address ? QUrl(QStringLiteral("ws://") + *address + QStringLiteral("/traffic")) : QUrl();
    // The feed has no parent and deletes itself after ending, so callers must neither delete it
    // nor keep a plain pointer past ended().
    s_traffic = new TrafficFeed(url, SingboxService::clashApiSecret());
    return s_traffic;
}

void SingboxClashApi::closeTraffic() {
    if (s_traffic)
        s_traffic->close();
    // The closed feed lives on until the event loop deletes it, so the pointer is cleared by hand
    // here.
    s_traffic = nullptr;
}

TrafficFeed::TrafficFeed(const QUrl& url, const QString& secret, QObject* parent)
    : QObject(parent)
    , m_socket(new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this)) {
    m_socket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    m_socket->setMaxAllowedIncomingMessageSize(kMaxTrafficMessageBytes);
    m_socket->setMaxAllowedIncomingFrameSize(kMaxTrafficMessageBytes);
    connect(m_socket, &QWebSocket::textMessageReceived, this, &TrafficFeed::onMessage);
    // Remembered so that a later disconnect can be told apart: after an open connection it is a
    // normal end, before one it is a failure.
    connect(m_socket, &QWebSocket::connected, this, [this] { m_opened = true; });
    // A refused connection may report itself only as a disconnect.
    connect(m_socket, &QWebSocket::disconnected, this, [this] {
        finish(m_opened ? std::nullopt : std::optional<QString>(m_socket->errorString()));
    });
    // An error and a disconnect may both arrive for one failure; finish() acts on the first and
    // ignores the second.
    connect(m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) { finish(m_socket->errorString()); });

    // Deferred so that whoever asked for the feed can connect to it before it can end.
    QTimer::singleShot(0, this, [this, url, secret] {
        // close() may have been called before the event loop came round; no connection is opened
        // then.
        if (m_ended)
            return;
        if (!url.isValid() || url.isEmpty()) {
            finish(QStringLiteral("the core's control API address is not known"));
            return;
        }
        QNetworkRequest request(url);
        if (!secret.isEmpty())
            request.setRawHeader("Authorization", "Bearer " + secret.toUtf8());
        m_socket->open(request);
        // Limits only the time to connect. An open feed may stay silent for as long as it likes,
        // since the check looks at the socket's state and not at samples.
        QTimer::singleShot(timings().clashApiTimeout, this, [this] {
            if (!m_ended && m_socket->state() != QAbstractSocket::ConnectedState)
                finish(QStringLiteral("no connection within %1 ms")
                           .arg(timings().clashApiTimeout.count()));
        });
    });
}

TrafficFeed::~TrafficFeed() = default;

void TrafficFeed::close() {
    finish(std::nullopt);
}

void TrafficFeed::onMessage(const QString& message) {
    // Messages that are not a traffic sample are dropped without ending the feed. The signal
    // carries download first, then upload.
    if (const auto traffic = clash_answers::trafficSampleOf(message))
        emit sample(traffic->down, traffic->up);
}

// The single way out for every kind of end: a call to close(), a disconnect, an error, a connect
// time-out or an unknown address. The reason goes only to the log, as ended() carries none.
void TrafficFeed::finish(const std::optional<QString>& error) {
    if (m_ended)
        return;
    // Set before anything else, so that a listener calling close() from ended() finds nothing left
    // to do.
    m_ended = true;
    if (error)
        appLogger.d(QStringLiteral("[ClashAPI] traffic ws error: ") + *error);
    // Cut off before closing, because close() and abort() can emit signals that lead back here.
    m_socket->disconnect(this);
    if (m_socket->state() == QAbstractSocket::ConnectedState)
        m_socket->close();
    else
        m_socket->abort();
    emit ended();
    // Deferred because this may be running inside one of the socket's own signals; the socket is a
    // child and would be destroyed along with the feed.
    deleteLater();
}

} // namespace ovelin
