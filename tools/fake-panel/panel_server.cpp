/*
 * Receives HTTP requests, matches them against two route tables and writes the answers. dispatch
 * drives each request: makeCall copies it, find picks the handler, answer applies the error
 * switch, opens the body and runs the handler, and sealAnswer encrypts the result if the gateway
 * is on. The switches in m_state are read anew for each request, so a changed prefix, secret or
 * fault takes effect without registering routes again. A delay holds back just the writing, not
 * the handler.
 */
#include "panel_server.h"

#include "envelopes.h"
#include "panel/crypto_helper.h"
#include "routes.h"

#include <QHttpServerResponder>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace fakepanel {

using Json = nlohmann::ordered_json;

namespace {

// The names must match those used at registration, since find compares them exactly; HEAD is not
// treated as GET.
QByteArray methodName(QHttpServerRequest::Method m) {
    switch (m) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    default:
        return "OTHER";
    }
}

Call makeCall(const QHttpServerRequest& request) {
    Call call;
    call.method = methodName(request.method());
    call.path = request.url().path();
    call.route = call.path;
    call.query = request.query();
    // Lower-case names are what Call::header looks up. When a header is repeated, the last value
    // wins.
    for (const auto& [name, value] : request.headers())
        call.headers.insert(name.toLower(), value);
    call.rawBody = request.body();
    return call;
}

void write(QHttpServerResponder& responder, const Reply& reply) {
    const QByteArray body = reply.bytes();
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    responder.writeHeader("Content-Type", reply.contentType);
    // The length is that of the final bytes, so sealing has to happen before write is called.
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    for (const auto& [name, value] : reply.headers)
        responder.writeHeader(name, value);
    responder.writeBody(body);
}

// Test controls are never delayed, failed or logged.
bool isTestRoute(const Call& call) {
    return call.path.startsWith(QLatin1String("/__"));
}

Json formToJson(const QByteArray& body) {
    Json out = Json::object();
    const QUrlQuery form(QString::fromUtf8(body));
    for (const auto& [k, v] : form.queryItems(QUrl::FullyDecoded))
        out[k.toStdString()] = v.toStdString();
    return out;
}

} // namespace

PanelServer::PanelServer(PanelSwitches switches, QObject* parent)
    : QObject(parent)
    , m_state(std::move(switches)) {
    // No rules are given to QHttpServer's own router, so requests reach dispatch through the
    // missing handler. That allows a prefix that changes at run time.
    m_server.setMissingHandler(
        [this](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            dispatch(request, std::move(responder));
        });
    registerAllRoutes(*this);
}

quint16 PanelServer::listen(quint16 port) {
    const quint16 bound = m_server.listen(QHostAddress::LocalHost, port);
    // The base URL needs the bound port, which differs from the requested one when that is 0.
    // After a failure it stays as it was.
    if (bound != 0)
        m_state.baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(bound);
    return bound;
}

// Registering the same method and route again replaces the earlier handler.
void PanelServer::api(const QByteArray& method, const QString& route, Handler handler) {
    m_api[{method, route}] = std::move(handler);
}

void PanelServer::plain(const QByteArray& method, const QString& path, Handler handler) {
    m_plain[{method, path}] = std::move(handler);
}

// Tries the API table first, then the plain one. With the root "/api/v1/", "/api/v1/user/info"
// gives route "user/info". The returned match points into the table, so the entry must stay in
// place while the call is answered.
PanelServer::Match PanelServer::find(const QByteArray& method, const QString& path,
                                     QString& route) const {
    Match match;
    const QString apiRoot = m_state.apiPath(QString());
    if (path.startsWith(apiRoot)) {
        route = path.mid(apiRoot.size());
        for (const auto& [key, handler] : m_api) {
            if (key.second != route)
                continue;
            if (key.first == method) {
                match.handler = &handler;
                match.api = true;
                match.methodMismatch = false;
                return match;
            }
            // The path exists under another method; the search goes on, and answer turns this into
            // 405 if nothing else fits.
            match.methodMismatch = true;
        }
    }
    for (const auto& [key, handler] : m_plain) {
        // A plain path ending in a slash also covers what lies below it: "/files/" takes
        // "/files/a.txt" with route "a.txt".
        const bool below = key.second.endsWith(QLatin1Char('/')) && path.startsWith(key.second);
        if (key.second != path && !below)
            continue;
        if (key.first == method) {
            route = below ? path.mid(key.second.size()) : path;
            match.handler = &handler;
            match.methodMismatch = false;
            return match;
        }
        match.methodMismatch = true;
    }
    return match;
}

// Fills call.body from rawBody, decrypting first for API routes when encryption is on and a secret
// is set. An empty body leaves the default empty object. False means the text is not a JSON
// object, "[1]" included, and answer then replies 400.
bool PanelServer::openBody(Call& call, bool api) const {
    if (call.rawBody.isEmpty())
        return true;
    QByteArray text = call.rawBody;
    const auto& s = m_state.switches;
    if (api && s.encrypt && !s.secret.isEmpty())
        text =
            ovelin::CryptoHelper::decryptOrPassthrough(QString::fromUtf8(text), s.secret).toUtf8();
    // Compared by prefix so that a trailing "; charset=…" does not matter.
    if (call.header("content-type").startsWith("application/x-www-form-urlencoded")) {
        call.body = formToJson(text);
        return true;
    }
    Json parsed = Json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object())
        return false;
    call.body = std::move(parsed);
    return true;
}

void PanelServer::sealAnswer(Reply& reply) const {
    const auto& s = m_state.switches;
    // Errors stay readable: just 2xx answers with gateway set are encrypted.
    if (!reply.gateway || !s.encrypt || s.secret.isEmpty() || reply.status < 200 ||
        reply.status > 299)
        return;
    const QString plainText = QString::fromUtf8(reply.bytes());
    reply.raw = ovelin::CryptoHelper::encrypt(plainText, s.secret).toUtf8();
    reply.contentType = "text/plain; charset=utf-8";
}

int PanelServer::delayFor(const Call& call, bool api) const {
    const auto& s = m_state.switches;
    if (s.delayMs <= 0)
        return 0;
    // Without a delay path the delay covers API routes alone; with one it covers paths that begin
    // with it, plain routes included.
    const bool applies =
        !isTestRoute(call) && (s.delayPath.isEmpty() ? api : call.path.startsWith(s.delayPath));
    return applies ? s.delayMs : 0;
}

Reply PanelServer::answer(Call& call, const Match& match) {
    if (!match.handler) {
        Reply r;
        r.status = match.methodMismatch ? 405 : 404;
        r.json = {{"message", match.methodMismatch ? "Method Not Allowed" : "Not Found"}};
        r.gateway = false;
        return r;
    }
    const auto& s = m_state.switches;
    const bool errorApplies =
        !isTestRoute(call) &&
        (s.errorPath.isEmpty() ? match.api : call.path.startsWith(s.errorPath));
    // The fault comes before the body is opened and the handler runs, so a failed call changes
    // nothing in the handler's state. An unmatched path has already been answered with 404 or 405.
    if (s.errorStatus != 0 && errorApplies) {
        Reply r = failure(s.flavour, s.errorStatus, s.errorMessage);
        r.gateway = false;
        return r;
    }
    if (!openBody(call, match.api)) {
        Reply r = failure(s.flavour, 400, "请求数据无法解析");
        r.gateway = false;
        return r;
    }
    return (*match.handler)(call);
}

void PanelServer::dispatch(const QHttpServerRequest& request, QHttpServerResponder&& responder) {
    Call call = makeCall(request);
    const Match match = find(call.method, call.path, call.route);
    if (!isTestRoute(call))
        m_state.logRequest(call);
    const int delay = delayFor(call, match.api);
    Reply reply = answer(call, match);
    sealAnswer(reply);
    if (delay <= 0) {
        write(responder, reply);
        return;
    }
    // Held back: the socket may be gone by then (the client gave up), so look first.
    QPointer<QTcpSocket> socket = responder.socket();
    // The responder can only be moved, and the shared pointer lets the timer's lambda own it. The
    // socket has to be fetched before this move.
    auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
    // With this as context, an answer still waiting is dropped when the server is destroyed.
    QTimer::singleShot(delay, this, [held, socket, reply] {
        if (socket && socket->state() == QAbstractSocket::ConnectedState)
            write(*held, reply);
    });
}

} // namespace fakepanel
