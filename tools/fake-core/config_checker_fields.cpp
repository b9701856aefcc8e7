// Field access and value checks shared by the configuration checks.
#include "config_checker_p.h"

#include "go_duration.h"

#include <QHostAddress>

namespace fakecore {

// A null value counts as absent, and so does any key of a value that is not an object. The pointer
// leads into the given document and holds only while that document lives unchanged.
const Json* member(const Json& object, const char* key) {
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

QString quoted(const std::string& text) {
    return QLatin1Char('"') + q(text) + QLatin1Char('"');
}

QString at(const QString& where, const char* key) {
    return where + QLatin1Char('.') + QLatin1String(key);
}

QString at(const QString& where, size_t index) {
    return where + QStringLiteral("[%1]").arg(index);
}

bool isIpAddress(const std::string& text) {
    QHostAddress address;
    return !text.empty() && address.setAddress(QString::fromStdString(text));
}

bool isPrefix(const std::string& text) {
    const auto subnet = QHostAddress::parseSubnet(QString::fromStdString(text));
    return !subnet.first.isNull() && text.find('/') != std::string::npos;
}

// The unsigned case comes first because is_number_integer is true for unsigned values as well, and
// a very large one could turn negative when read as signed. Neither 80.0 nor "80" is an integer
// here, so both are refused.
bool isPortNumber(const Json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= 65535;
    if (value.is_number_integer())
        return value.get<std::int64_t>() >= 0 && value.get<std::int64_t>() <= 65535;
    return false;
}

// Hands back the same reference, so a check can be nested inside the call that uses the value.
const Json& ConfigChecker::objectAt(const Json& value, const QString& where) const {
    if (!value.is_object())
        decodeError(where, QStringLiteral("must be an object"));
    return value;
}

const Json& ConfigChecker::arrayAt(const Json& value, const QString& where) const {
    if (!value.is_array())
        decodeError(where, QStringLiteral("must be an array"));
    return value;
}

std::string ConfigChecker::text(const Json& value, const QString& where) const {
    if (!value.is_string())
        decodeError(where, QStringLiteral("must be a string"));
    return value.get<std::string>();
}

std::string ConfigChecker::textField(const Json& object, const char* key, const QString& where,
                                     bool required) const {
    const Json* value = member(object, key);
    if (!value) {
        // Required means present and not null; an empty string still passes, and a caller that
        // minds has to test for it.
        if (required)
            decodeError(at(where, key), QStringLiteral("missing"));
        return {};
    }
    return text(*value, at(where, key));
}

void ConfigChecker::checkPortField(const Json& object, const char* key,
                                   const QString& where) const {
    const Json* value = member(object, key);
    // dump writes the value as JSON, so a port given as text appears with its quotes in the
    // complaint.
    if (value && !isPortNumber(*value))
        decodeError(at(where, key), QString::fromStdString(value->dump()) +
                                        QStringLiteral(" is not a port (0-65535)"));
}

void ConfigChecker::checkDurationField(const Json& object, const char* key,
                                       const QString& where) const {
    const Json* value = member(object, key);
    if (!value)
        return;
    // The type is checked before the format, so a bare number is refused as not being a string.
    const std::string duration = text(*value, at(where, key));
    if (!parseDurationMs(duration))
        decodeError(at(where, key), QStringLiteral("invalid duration ") + q(duration));
}

void ConfigChecker::checkPrefixList(const Json& object, const char* key,
                                    const QString& where) const {
    const Json* value = member(object, key);
    if (!value)
        return;
    // A single value is wrapped in a list of one, so its complaint also carries an index, as in
    // "inbounds[0].address[0]".
    const Json list = value->is_array() ? *value : Json::array({*value});
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string prefix = text(list[i], at(at(where, key), i));
        if (!isPrefix(prefix))
            decodeError(at(at(where, key), i), q(prefix) + QStringLiteral(" is not an IP prefix"));
    }
}

void ConfigChecker::decodeError(const QString& where, const QString& what) const {
    // The three texts go into one arg call, which fills the places in a single pass; a "%1" inside
    // a path or tag is therefore not replaced in turn.
    throw ConfigError(QStringLiteral("decode config at %1: %2: %3").arg(m_path, where, what));
}

// Used for complaints such as a tag that is not defined or a group without members, where the
// wording gives no file path.
void ConfigChecker::initError(const QString& what) const {
    throw ConfigError(QStringLiteral("initialize ") + what);
}

} // namespace fakecore
