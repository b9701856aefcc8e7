/*
 * Holds two key-value stores: the build's table, descrambled once on first use, and the remote
 * configuration, merged in as it arrives. The `config` functions read or override the first, and
 * the `remote...` functions interpret the second. Both live in function-local statics without a
 * lock around their contents, so changes must not overlap with reads from another thread.
 */
#include "shell/app_config.h"

#include "shell/brand_table.h"
#include "shell/scramble.h"

#include <array>

namespace ovelin {

namespace {

// A key whose value is stored scrambled in the brand table must be listed here, or `buildTable`
// passes the scrambled text on unchanged.
constexpr std::array<const char*, 7> kScrambledKeys = {
    "dns_api_list", "oss_api_list", "fallback_api", "crisp_id",
    "api_secret",   "update_url",   "website_url"};

bool isScrambledKey(QStringView key) {
    for (const char* k : kScrambledKeys) {
        if (key == QLatin1String(k))
            return true;
    }
    return false;
}

std::vector<std::pair<QString, QString>> buildTable() {
    std::vector<std::pair<QString, QString>> table;
    table.reserve(brand::kConfigTableSize);
    for (std::size_t i = 0; i < brand::kConfigTableSize; ++i) {
        const QString key = QString::fromUtf8(brand::kConfigTable[i].key);
        QString value = QString::fromUtf8(brand::kConfigTable[i].value);
        if (isScrambledKey(key))
            value = _deobfuscate(value);
        table.emplace_back(key, value);
    }
    return table;
}

std::vector<std::pair<QString, QString>>& table() {
    static std::vector<std::pair<QString, QString>> t = buildTable();
    return t;
}

nlohmann::ordered_json& remoteStore() {
    static nlohmann::ordered_json store = nlohmann::ordered_json::object();
    return store;
}

} // namespace

QString _deobfuscate(const QString& text) {
    // The explicit size copies the whole key, even if it contains a zero byte.
    const QByteArray key(reinterpret_cast<const char*>(brand::kScrambleKey), scramble::kKeySize);
    return scramble::descramble(text, key);
}

namespace config {

std::optional<QString> value(QStringView key) {
    for (const auto& [k, v] : table()) {
        if (k == key)
            return v;
    }
    return std::nullopt;
}

QString value(QStringView key, const QString& fallback) {
    return value(key).value_or(fallback);
}

// A missing key is not true here, yet it passes `isNotFalse`; choose between the two by the
// default a flag should have.
bool isTrue(QStringView key) {
    return value(key) == QStringLiteral("true");
}

bool isNotFalse(QStringView key) {
    return value(key) != QStringLiteral("false");
}

const std::vector<std::pair<QString, QString>>& entries() {
    return table();
}

void overrideForTest(const QString& key, const std::optional<QString>& value) {
    overrideValue(key, value);
}

// Replaces, adds or, with no value, removes the key. It changes the vector that `entries` exposes,
// so iterators and element references taken from there may become invalid.
void overrideValue(const QString& key, const std::optional<QString>& value) {
    auto& t = table();
    for (auto it = t.begin(); it != t.end(); ++it) {
        if (it->first == key) {
            if (value)
                it->second = *value;
            else
                t.erase(it);
            // Leaving at once matters, because `erase` has invalidated `it`.
            return;
        }
    }
    if (value)
        t.emplace_back(key, *value);
}

void resetForTest() {
    table() = buildTable();
}

} // namespace config

const nlohmann::ordered_json& remoteConfig() {
    return remoteStore();
}

// Merges top-level keys only: {"a":1,"b":2} updated with {"b":3} keeps `a`, while a nested object
// is replaced whole. Empty or non-object input leaves the store as it was.
void updateRemoteConfig(const nlohmann::ordered_json& map) {
    if (!map.is_object() || map.empty())
        return;
    for (const auto& [k, v] : map.items())
        remoteStore()[k] = v;
}

void resetRemoteConfigForTest() {
    remoteStore() = nlohmann::ordered_json::object();
}

// Verification is required only by the number 1; a missing key or a JSON `true` means no.
bool remoteEmailVerifyRequired() {
    const auto& rc = remoteConfig();
    auto it = rc.find("is_email_verify");
    return it != rc.end() && it->is_number() && *it == 1;
}

// The default is the reverse of the e-mail check: an invite counts as forced unless the value is
// the number 0, so also before any remote configuration has arrived.
bool remoteInviteForced() {
    const auto& rc = remoteConfig();
    auto it = rc.find("is_invite_force");
    return !(it != rc.end() && it->is_number() && *it == 0);
}

std::vector<QString> remoteEmailWhitelist() {
    std::vector<QString> out;
    const auto& rc = remoteConfig();
    auto it = rc.find("email_whitelist_suffix");
    if (it == rc.end() || !it->is_array())
        return out;
    // Non-string items are kept as their JSON text, so 42 becomes "42".
    for (const auto& item : *it)
        out.push_back(item.is_string() ? QString::fromStdString(item.get<std::string>())
                                       : QString::fromStdString(item.dump()));
    return out;
}

} // namespace ovelin
