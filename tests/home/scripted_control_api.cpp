/*
 * Plays the core's control API from fields that a test sets. The constructor hooks answer() into
 * the loopback server and then gives SingboxService its address; the destructor resets that
 * service. answer() tries its routes from top to bottom and writes accepted changes back to now
 * and mode, so later requests see them. The server's request log is the shared record: seen()
 * decodes it afresh on each call, and count(), switches() and delayTests() filter the result.
 */
#include "scripted_control_api.h"

#include "proxy/singbox_service.h"

#include <nlohmann/json.hpp>

#include <QUrl>

namespace ovelin::test {

namespace {

using Json = nlohmann::ordered_json;

// Written unencoded because both are compared with paths that seen() has already percent-decoded.
const QString kGroup = QStringLiteral("/group/节点选择");
const QString kSelector = QStringLiteral("/proxies/节点选择");

QByteArray dump(const Json& json) {
    return QByteArray::fromStdString(json.dump());
}

Json strings(const QStringList& list) {
    Json out = Json::array();
    for (const QString& s : list)
        out.push_back(s.toStdString());
    return out;
}

RawHttpServer::Response message(int status, const char* text) {
    return {status, dump({{"message", text}})};
}

} // namespace

ScriptedControlApi::ScriptedControlApi() {
    m_server.setHandler([this](const RawHttpServer::Request& r) { return answer(r); });
    SingboxService::setControlApiForTest(m_server.address(), QStringLiteral("secret"));
}

ScriptedControlApi::~ScriptedControlApi() {
    SingboxService::resetForTest();
}

RawHttpServer::Response ScriptedControlApi::answer(const RawHttpServer::Request& request) {
    // The request is read back from the log, not from the parameter, so the server must log it
    // before calling this handler; constLast() needs a non-empty list.
    const Seen s = seen().constLast();
    if (s.method == "GET" && s.path == kGroup) {
        // What a core whose API is not up yet gives the client: no usable answer. (A
        // connection cut without an answer would be retried once by the HTTP stack.)
        if (silent && silent())
            return {503, "upstream not ready"};
        // Sent as raw bytes, so a test can also supply a body that is not valid JSON.
        if (groupBody)
            return {200, *groupBody};
        return {200, dump({{"type", "Selector"},
                           {"name", "节点选择"},
                           {"now", now.toStdString()},
                           {"all", strings(members)}})};
    }
    if (s.method == "PUT" && s.path == kSelector) {
        // The client gets the usual 204 while now keeps the old node, and switches() still lists
        // the attempt.
        if (dropSwitches)
            return {204, {}, switchDelayMs};
        const Json body = Json::parse(s.body.toStdString(), nullptr, false);
        // The change takes effect here, before the delayed answer: a group request arriving in
        // between already sees the new node.
        now = QString::fromStdString(body.value("name", std::string()));
        return {204, {}, switchDelayMs};
    }
    if (s.method == "PATCH" && s.path == QStringLiteral("/configs")) {
        const Json body = Json::parse(s.body.toStdString(), nullptr, false);
        // With any status other than 204 the mode stays as it was.
        if (modeStatus == 204)
            mode = QString::fromStdString(body.value("mode", std::string()));
        return modeStatus == 204 ? RawHttpServer::Response{204, {}}
                                 : message(modeStatus, "Body invalid");
    }
    if (s.method == "GET" && s.path == QStringLiteral("/proxies")) {
        // Every member, each with its cached delay as its history.
        Json proxies = Json::object();
        for (const QString& name : std::as_const(members)) {
            Json history = Json::array();
            // A member without a cached delay gets an empty history, not a delay of 0.
            if (cached.contains(name))
                history.push_back(
                    {{"time", "2024-01-01T00:00:00Z"}, {"delay", cached.value(name)}});
            proxies[name.toStdString()] = {
                {"type", "VLESS"}, {"name", name.toStdString()}, {"history", history}};
        }
        return {200, dump({{"proxies", proxies}})};
    }
    if (s.method == "GET" && s.path.startsWith(QStringLiteral("/proxies/"))) {
        // "/proxies/" is 9 characters and "/delay" is 6: "/proxies/a/delay" becomes "a/delay",
        // then "a".
        QString name = s.path.mid(9);
        if (name.endsWith(QStringLiteral("/delay"))) {
            name.chop(6);
            // A name missing from live and one set to none both give 504, while a delay of 0 is a
            // value and gives 200.
            const Delay delay = live.value(name, std::nullopt);
            if (!delay)
                return {504, dump({{"message", "Timeout"}}), liveDelayMs};
            return {200, dump({{"delay", *delay}}), liveDelayMs};
        }
        Json history = Json::array();
        if (cached.contains(name))
            history.push_back({{"time", "2024-01-01T00:00:00Z"}, {"delay", cached.value(name)}});
        return {200, dump({{"type", "VLESS"}, {"name", name.toStdString()}, {"history", history}})};
    }
    return message(404, "Resource not found");
}

QList<ScriptedControlApi::Seen> ScriptedControlApi::seen() const {
    QList<Seen> out;
    for (const auto& r : m_server.requests) {
        // The query is cut off before decoding, so an encoded question mark stays in the name:
        // "/proxies/a%3Fb?x=1" gives the path "/proxies/a?b".
        const qsizetype q = r.target.indexOf('?');
        const QByteArray path = q < 0 ? r.target : r.target.left(q);
        const QByteArray query = q < 0 ? QByteArray() : r.target.mid(q + 1);
        out.append(
            {r.method, QUrl::fromPercentEncoding(path), QUrl::fromPercentEncoding(query), r.body});
    }
    return out;
}

int ScriptedControlApi::count(const QByteArray& method, const QString& path) const {
    int n = 0;
    for (const Seen& s : seen())
        if (s.method == method && s.path == path)
            ++n;
    return n;
}

QStringList ScriptedControlApi::switches() const {
    QStringList names;
    for (const Seen& s : seen())
        if (s.method == "PUT" && s.path == kSelector)
            names << QString::fromStdString(
                Json::parse(s.body.toStdString(), nullptr, false).value("name", std::string()));
    return names;
}

// Lists requests in order of arrival, repeats and failed tests included.
QStringList ScriptedControlApi::delayTests() const {
    QStringList names;
    for (const Seen& s : seen())
        if (s.method == "GET" && s.path.startsWith(QStringLiteral("/proxies/")) &&
            s.path.endsWith(QStringLiteral("/delay")))
            names << s.path.mid(9).chopped(6);
    return names;
}

} // namespace ovelin::test
