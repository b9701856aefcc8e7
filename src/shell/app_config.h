#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <optional>
#include <utility>
#include <vector>

// `config`: the build-time table of the brand (string keys to string values), and
// `remoteConfig`: the registration rules the panel announced.
namespace ovelin {

namespace config {

// The value of `key`, or none when the table has no such key.
std::optional<QString> value(QStringView key);
// The value of `key`, or `fallback` when the key is absent.
QString value(QStringView key, const QString& fallback);
// Switches that are on only for the exact text "true".
bool isTrue(QStringView key);
// Switches that are on unless the value is exactly "false" (an absent key is on).
bool isNotFalse(QStringView key);
// All entries in table order, secret values already descrambled.
const std::vector<std::pair<QString, QString>>& entries();

// Replaces (or with none, removes) one entry for the rest of the process: the command-line
// tool checks a panel as another build would read it.
void overrideValue(const QString& key, const std::optional<QString>& value);
// Tests: the same; `resetForTest` restores the table.
void overrideForTest(const QString& key, const std::optional<QString>& value);
void resetForTest();

} // namespace config

// The plain form of a scrambled value, or `text` unchanged (see scramble.h).
QString _deobfuscate(const QString& text);

const nlohmann::ordered_json& remoteConfig();
// Adds every entry of a non-empty object, replacing keys already present.
void updateRemoteConfig(const nlohmann::ordered_json& map);
void resetRemoteConfigForTest();

// Readings of remoteConfig shared by the registration screens.
bool remoteEmailVerifyRequired();
bool remoteInviteForced();
std::vector<QString> remoteEmailWhitelist();

} // namespace ovelin
