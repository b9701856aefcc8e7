/*
 * Turns JSON answers and messages of the core into Qt and standard types, tolerating fields that
 * are missing or of the wrong type. Text is decoded by objectOf, which accepts nothing but an
 * object; the functions that take Json work on values already decoded and check the shape
 * themselves. integerField is the strict number reader behind the delays, and trafficField builds
 * on it with clamping. An unusable document gives no result, while a bad field inside a usable one
 * is skipped or gets a default.
 */
#include "proxy/clash_answers.h"

#include "panel/bounded_json.h"

#include <cmath>
#include <limits>

namespace ovelin::clash_answers {

namespace {

std::optional<Json> objectOf(std::string_view text) {
    auto decoded = decodeJson(text);
    if (!decoded || !decoded->is_object())
        return std::nullopt;
    return decoded;
}

// A counter always gets a number: 1536.7 becomes 1536, and missing, textual or non-finite values
// become 0.
qint64 trafficField(const Json& object, const char* key) {
    if (const auto whole = integerField(object, key))
        return *whole;
    const auto it = object.find(key);
    // integerField has already refused this value, so an unsigned number here is above the signed
    // maximum and is clamped to it.
    if (it != object.end() && it->is_number_unsigned())
        return std::numeric_limits<qint64>::max();
    if (it == object.end() || !it->is_number_float())
        return 0;
    const double value = it->get<double>();
    if (!std::isfinite(value))
        return 0;
    // 2^63 is the first double past the range: converting it or anything beyond is
    // undefined (x86 gives the most negative number), so those are clamped first.
    constexpr double kPastRange = 9223372036854775808.0;
    if (value >= kPastRange)
        return std::numeric_limits<qint64>::max();
    // -2^63 itself is exactly representable and in range, hence the strict comparison.
    if (value < -kPastRange)
        return std::numeric_limits<qint64>::min();
    return qint64(value);
}

// Null becomes empty text, and other non-strings become their JSON form, so the number 5 gives
// "5".
QString textOf(const Json& value) {
    if (value.is_string())
        return QString::fromStdString(value.get_ref<const std::string&>());
    if (value.is_null())
        return {};
    return QString::fromStdString(value.dump());
}

} // namespace

std::optional<Json> jsonObjectOf(const QByteArray& body) {
    return objectOf(std::string_view(body.constData(), std::size_t(body.size())));
}

// None means missing, not an integer, or too large for qint64. A float such as 12.0 is refused
// too.
std::optional<qint64> integerField(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end())
        return std::nullopt;
    // Tested before the general integer case, which is also true for unsigned numbers and would
    // skip the range check.
    if (it->is_number_unsigned()) {
        const auto value = it->get<std::uint64_t>();
        if (value > std::uint64_t(std::numeric_limits<qint64>::max()))
            return std::nullopt;
        return qint64(value);
    }
    if (it->is_number_integer())
        return it->get<qint64>();
    return std::nullopt;
}

// Only the newest entry counts, and it must be positive. A history of delays 120 and then 0 gives
// none; it does not fall back to 120.
std::optional<qint64> lastRecordedDelay(const Json& proxy) {
    if (!proxy.is_object())
        return std::nullopt;
    const auto history = proxy.find("history");
    if (history == proxy.end() || !history->is_array() || history->empty() ||
        !history->back().is_object())
        return std::nullopt;
    const auto delay = integerField(history->back(), "delay");
    if (delay && *delay > 0)
        return delay;
    return std::nullopt;
}

// None means that the answer has no "proxies" object; an empty hash means that it has one, but no
// entry with a usable delay.
std::optional<QHash<QString, qint64>> recordedDelaysOf(const Json& answer) {
    const auto proxies = answer.is_object() ? answer.find("proxies") : answer.end();
    if (proxies == answer.end() || !proxies->is_object())
        return std::nullopt;
    QHash<QString, qint64> delays;
    for (auto it = proxies->begin(); it != proxies->end(); ++it)
        if (const auto delay = lastRecordedDelay(it.value()))
            delays.insert(QString::fromStdString(it.key()), *delay);
    return delays;
}

// The two directions are read independently: {"down": 10} gives 10 down and 0 up.
std::optional<TrafficSample> trafficSampleOf(const QString& message) {
    const auto decoded = objectOf(message.toStdString());
    if (!decoded)
        return std::nullopt;
    return TrafficSample{trafficField(*decoded, "down"), trafficField(*decoded, "up")};
}

std::string refusalReason(int status, const QByteArray& body) {
    std::string reason = "the core answered HTTP " + std::to_string(status);
    const auto decoded = jsonObjectOf(body);
    // Without a decoded body this is a placeholder iterator, and the test of `decoded` below must
    // come first so that it is not used.
    const auto message = decoded ? decoded->find("message") : Json::const_iterator();
    if (decoded && message != decoded->end() && message->is_string())
        reason += ": " + message->get<std::string>();
    return reason;
}

// Keeps the order of "all" and adds one entry per member, so a null member becomes an empty
// string. Without such an array the list is empty.
QStringList groupMembers(const Json& group) {
    QStringList members;
    const auto all = group.is_object() ? group.find("all") : group.end();
    if (all != group.end() && all->is_array())
        for (const Json& member : *all)
            members << textOf(member);
    return members;
}

// A missing "now" and a null one both give an empty string.
QString groupCurrent(const Json& group) {
    const auto now = group.is_object() ? group.find("now") : group.end();
    return now == group.end() ? QString() : textOf(*now);
}

} // namespace ovelin::clash_answers
