// The control API's routes and their answers.
#include "control_api.h"

#include "api_connection.h"
#include "delay_prober.h"
#include "mode_state.h"
#include "outbound_set.h"
#include "traffic_feed.h"
#include "websocket_frames.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace fakecore {

using Json = nlohmann::ordered_json;

namespace {

// A braced list of pairs whose first element is a string becomes a JSON object, so each of these
// constants serialises as one object with a "message" field.
const Json kUnauthorized = {{"message", "Unauthorized"}};
const Json kNotFound = {{"message", "Resource not found"}};
const Json kBodyInvalid = {{"message", "Body invalid"}};
const Json kTimeout = {{"message", "Timeout"}};
const Json kDelayFailed = {{"message", "An error occurred in the delay test"}};

constexpr const char* kVersion = "sing-box 1.12.0 (fake-core)";

// The path split into decoded segments; a "%2F" stays inside its segment. A trailing
// slash is dropped.
QList<std::string> segmentsOf(const QByteArray& rawPath) {
    // Splitting happens before decoding, so "/proxies/a%2Fb" gives "proxies" and "a/b". The target
    // "/" splits into two empty parts, and both removals leave an empty list, which route() treats
    // as the root. Only one slash is dropped at each end: "/proxies//" keeps an empty second
    // segment, which the routes refuse through their name.empty() tests.
    QList<QByteArray> parts = rawPath.split('/');
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    if (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    QList<std::string> segments;
    for (const QByteArray& part : parts)
        segments.append(QByteArray::fromPercentEncoding(part).toStdString());
    return segments;
}

// The delay test's "timeout": a signed 16-bit decimal, as the core reads it.
std::optional<int> timeoutOf(const QString& text) {
    // The six-digit limit keeps toInt() from overflowing, so the range test below sees the real
    // value. "40000" passes the pattern and fails the range, "+5000" gives 5000, and empty text
    // fails here. Negative numbers and zero are accepted; the prober answers those as timed out.
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]{1,6}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    const int value = text.toInt();
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return value;
}

// A JSON object body, or null (which the core's decoder lets through as empty).
std::optional<Json> objectBody(const QByteArray& body) {
    // With exceptions switched off, a syntax error comes back as a discarded value. An empty body
    // is such an error and gives nullopt, while the literal null gives an empty object.
    Json parsed = Json::parse(body.toStdString(), nullptr, false);
    if (parsed.is_discarded() || !(parsed.is_object() || parsed.is_null()))
        return std::nullopt;
    return parsed.is_null() ? Json::object() : parsed;
}

// An optional text field of such a body; nullopt when it has another type.
std::optional<std::string> textMember(const Json& body, const char* key) {
    // A missing field and a null one both give an empty string, so callers can tell "not given"
    // from "wrong type" but not from an explicit "".
    const auto it = body.find(key);
    if (it == body.end() || it->is_null())
        return std::string();
    if (!it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

// Plain text, for paths and methodless routes that match nothing. A known route with an unknown
// outbound name answers with the JSON kNotFound instead.
void notFoundPage(ApiExchange* exchange) {
    exchange->respond(404, {{"Content-Type", "text/plain; charset=utf-8"}}, "404 page not found\n");
}

} // namespace

void ControlApi::route(ApiExchange* exchange) {
    const QList<std::string> path = segmentsOf(exchange->rawPath());
    const QByteArray method = exchange->head().method;
    const std::string first = path.isEmpty() ? std::string() : path.first();
    const std::string name = path.size() > 1 ? path[1] : std::string();

    // Match the route first: an unknown path is a plain 404 even without the secret.
    std::function<void()> handler;
    // Each on() call adds its verb to this list, whether or not it is the request's method, and
    // sets the handler only on a match. A DELETE on /proxies/x therefore ends with "GET, PUT" here
    // and no handler, which becomes a 405 with that Allow header.
    QByteArray allowed;
    auto on = [&](const char* verb, std::function<void()> f) {
        allowed += allowed.isEmpty() ? QByteArray(verb) : QByteArray(", ") + verb;
        if (method == verb)
            handler = std::move(f);
    };
    if (path.isEmpty()) {
        on("GET", [=, this] { exchange->respondJson(200, {{"hello", "clash"}}); });
    } else if (path.size() == 1 && first == "version") {
        on("GET", [=, this] {
            exchange->respondJson(200, {{"version", kVersion}, {"premium", true}, {"meta", true}});
        });
    } else if (path.size() == 1 && first == "configs") {
        on("GET", [=, this] { getConfigs(exchange); });
        // The body is not read: replacing the configuration is acknowledged without changing
        // anything.
        on("PUT", [=, this] { exchange->respondNoContent(); });
        on("PATCH", [=, this] { patchConfigs(exchange); });
    } else if (path.size() == 1 && first == "traffic") {
        on("GET", [=, this] { openTraffic(exchange); });
    } else if (path.size() == 1 && (first == "proxies" || first == "group")) {
        on("GET", [=, this] { first == "proxies" ? getProxies(exchange) : getGroups(exchange); });
    } else if (path.size() == 2 && !name.empty() && first == "proxies") {
        on("GET", [=, this] { getProxy(exchange, name); });
        on("PUT", [=, this] { putProxy(exchange, name); });
    } else if (path.size() == 3 && !name.empty() && first == "proxies" && path[2] == "delay") {
        on("GET", [=, this] { getDelay(exchange, name); });
    } else if (path.size() == 2 && !name.empty() && first == "group") {
        on("GET", [=, this] { getGroup(exchange, name); });
    }
    // An empty list means that no branch matched the path, since every branch registers at least
    // one verb. It has to be tested before the handler, which is empty in this case too.
    if (allowed.isEmpty())
        return notFoundPage(exchange);
    if (!handler)
        return exchange->respond(405, {{"Allow", allowed}});
    // Both the 404 and the 405 are decided before the secret is looked at. Handlers don't check it
    // themselves, so a new route must be registered through on() to be covered.
    if (!authorized(*exchange))
        return exchange->respondJson(401, kUnauthorized);
    handler();
}

void ControlApi::getConfigs(ApiExchange* exchange) {
    // Only the mode, the mode list and the log level come from the running state; the other fields
    // are constants, so the ports read 0 whatever inbounds are open.
    exchange->respondJson(200, {{"port", 0},
                                {"socks-port", 0},
                                {"redir-port", 0},
                                {"tproxy-port", 0},
                                {"mixed-port", 0},
                                {"allow-lan", false},
                                {"bind-address", "*"},
                                {"mode", m_parts.mode.mode()},
                                {"mode-list", m_parts.mode.modeList()},
                                {"log-level", m_settings.logLevel},
                                {"ipv6", false},
                                {"tun", nullptr}});
}

// An unknown mode is ignored and still answered with 204, as the core does.
void ControlApi::patchConfigs(ApiExchange* exchange) {
    // A body that is not an object and a "mode" that is not text both end as nullopt and share one
    // 400. A missing, null or empty mode changes nothing and still gets 204.
    const auto body = objectBody(exchange->body());
    const auto mode = body ? textMember(*body, "mode") : std::nullopt;
    if (!mode)
        return exchange->respondJson(400, kBodyInvalid);
    if (!mode->empty())
        m_parts.mode.setMode(*mode);
    exchange->respondNoContent();
}

void ControlApi::getProxies(ApiExchange* exchange) {
    exchange->respondJson(200, m_parts.outbounds.allInfo());
}

void ControlApi::getProxy(ApiExchange* exchange, const std::string& name) {
    if (!m_parts.outbounds.find(name))
        return exchange->respondJson(404, kNotFound);
    exchange->respondJson(200, m_parts.outbounds.info(name));
}

void ControlApi::putProxy(ApiExchange* exchange, const std::string& name) {
    if (!m_parts.outbounds.find(name))
        return exchange->respondJson(404, kNotFound);
    // The outbound is looked up before the body is parsed, so an unknown name gives 404 even with
    // a broken body. A missing "name" goes on to select() as an empty member.
    const auto body = objectBody(exchange->body());
    const auto member = body ? textMember(*body, "name") : std::nullopt;
    if (!member)
        return exchange->respondJson(400, kBodyInvalid);
    switch (m_parts.outbounds.select(name, *member)) {
    case OutboundSet::SelectResult::NotSelector:
        return exchange->respondJson(400, {{"message", "Must be a Selector"}});
    case OutboundSet::SelectResult::NotMember:
        return exchange->respondJson(400, {{"message", "Selector update error: not found"}});
    case OutboundSet::SelectResult::Selected:
        return exchange->respondNoContent();
    }
}

// A failed test forgets the outbound's last delay; a good one becomes its history.
void ControlApi::getDelay(ApiExchange* exchange, const std::string& name) {
    if (!m_parts.outbounds.find(name))
        return exchange->respondJson(404, kNotFound);
    const auto timeout = timeoutOf(exchange->query(QStringLiteral("timeout")));
    if (!timeout)
        return exchange->respondJson(400, kBodyInvalid);
    // The test finishes later, and the client may be gone by then. The guard turns null when the
    // exchange is destroyed, whereas the plain pointer would dangle.
    QPointer<ApiExchange> guard(exchange);
    const QString url = exchange->query(QStringLiteral("url"));
    m_parts.prober.probe(name, *timeout, url, this, [this, guard, name](DelayOutcome outcome) {
        // The result is recorded before the guard is checked, so a test whose client hung up still
        // updates the outbound's delay. The tag to record it under is looked up now, not when the
        // test began.
        const std::string target = m_parts.outbounds.realTag(name);
        if (outcome.kind == DelayOutcome::Kind::Measured)
            m_parts.outbounds.storeDelay(target, outcome.delayMs);
        else
            m_parts.outbounds.clearDelay(target);
        if (!guard)
            return;
        switch (outcome.kind) {
        case DelayOutcome::Kind::Measured:
            return guard->respondJson(200, {{"delay", outcome.delayMs}});
        case DelayOutcome::Kind::TimedOut:
            return guard->respondJson(504, kTimeout);
        case DelayOutcome::Kind::Failed:
            return guard->respondJson(503, kDelayFailed);
        }
    });
}

void ControlApi::getGroups(ApiExchange* exchange) {
    // Starting from an explicit array makes the answer "proxies": [] when there are no groups; a
    // default Json would serialise as null.
    Json groups = Json::array();
    for (const OutboundEntry& entry : m_parts.outbounds.outbounds()) {
        if (entry.isGroup())
            groups.push_back(m_parts.outbounds.info(entry.tag));
    }
    exchange->respondJson(200, {{"proxies", groups}});
}

void ControlApi::getGroup(ApiExchange* exchange, const std::string& name) {
    const OutboundEntry* entry = m_parts.outbounds.find(name);
    // A plain outbound is a 404 here, although /proxies/ answers for the same name.
    if (!entry || !entry->isGroup())
        return exchange->respondJson(404, kNotFound);
    exchange->respondJson(200, m_parts.outbounds.info(name));
}

void ControlApi::openTraffic(ApiExchange* exchange) {
    const HttpHead& head = exchange->head();
    const bool upgrade = head.field("Upgrade") == "websocket";
    const QByteArray key = head.field("Sec-WebSocket-Key");
    // The handshake is checked while the exchange can still send the refusal; once the socket is
    // taken below, the answer is written to it directly.
    if (upgrade && (key.isEmpty() || head.field("Sec-WebSocket-Version") != "13"))
        return exchange->respond(400, {{"Content-Type", "text/plain"}},
                                 "bad WebSocket handshake\n");
    QByteArray pending;
    QTcpSocket* socket = exchange->takeSocket(&pending);
    if (upgrade) {
        // The accept value is derived from the client's key, which a WebSocket client checks
        // before it treats the connection as open.
        socket->write(httpResponse(101, {{"Upgrade", "websocket"},
                                         {"Connection", "Upgrade"},
                                         {"Sec-WebSocket-Accept", websocket::acceptKey(key)}}));
    } else {
        // The stream has no length known in advance, hence the chunked encoding.
        socket->write(httpResponse(
            200, {{"Content-Type", "application/json"}, {"Transfer-Encoding", "chunked"}}));
    }
    // The mode must agree with the head just written, since it decides how the feed frames its
    // data. Anything in pending is passed on so that it is not lost with the exchange.
    new TrafficFeed(socket, upgrade ? TrafficFeed::Mode::WebSocket : TrafficFeed::Mode::Stream,
                    m_parts.traffic, m_settings.trafficIntervalMs, pending, this);
}

} // namespace fakecore
