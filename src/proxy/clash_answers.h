#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

// What the core's control API answers, read the way every answer from outside is read:
// each reader takes the body (or its decoded object) and gives what the client uses, or
// none; nothing a core sends can make one throw.
namespace ovelin::clash_answers {

using Json = nlohmann::ordered_json;

// The body as a JSON object; none for anything else (text that is not UTF-8 included).
std::optional<Json> jsonObjectOf(const QByteArray& body);

// An integer member that fits 64 signed bits; none for anything else.
std::optional<qint64> integerField(const Json& object, const char* key);

// The last recorded delay in a proxy's description ("history"), when it is above 0.
std::optional<qint64> lastRecordedDelay(const Json& proxy);

// Every proxy's last recorded delay above 0 from a "/proxies" answer, proxies without one
// left out; none when the answer has no "proxies" object.
std::optional<QHash<QString, qint64>> recordedDelaysOf(const Json& answer);

// One "/traffic" message: bytes per second down and up. Numbers become whole numbers
// (clamped), anything else counts as 0; none when the message is no JSON object.
struct TrafficSample {
    qint64 down = 0;
    qint64 up = 0;
};
std::optional<TrafficSample> trafficSampleOf(const QString& message);

// Why the core did not make a change: "the core answered HTTP <status>", followed by its
// "message" when the body carries one.
std::string refusalReason(int status, const QByteArray& body);

// The selector group's members ("all") and its current member ("now"); a member that is
// not text is shown as its JSON.
QStringList groupMembers(const Json& group);
QString groupCurrent(const Json& group);

} // namespace ovelin::clash_answers
