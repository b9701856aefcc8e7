/*
 * Puts static functions over one shared QSettings object, opened on first use as a per-user INI
 * file. Every read and write goes through store(), so useFile() redirects them all at once.
 * Booleans are kept as the words "true" and "false".
 */
#include "shell/preferences.h"

#include <QSettings>
#include <memory>

namespace ovelin {

namespace {

std::unique_ptr<QSettings>& store() {
    static std::unique_ptr<QSettings> s;
    if (!s)
        s = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("Ovelin"), QStringLiteral("preferences"));
    return s;
}

} // namespace

std::optional<QString> Preferences::find(const QString& key) {
    const QVariant v = store()->value(key);
    // An invalid variant means the key is absent; a stored empty string is still returned as a
    // value.
    if (!v.isValid())
        return std::nullopt;
    return v.toString();
}

QString Preferences::string(const QString& key, const QString& fallback) {
    return find(key).value_or(fallback);
}

void Preferences::setString(const QString& key, const QString& value) {
    store()->setValue(key, value);
}

bool Preferences::boolean(const QString& key, bool fallback) {
    const auto v = find(key);
    if (!v)
        return fallback;
    // The fallback serves absent keys only: a stored "1" or "TRUE" reads as false.
    return *v == QStringLiteral("true");
}

void Preferences::setBool(const QString& key, bool value) {
    store()->setValue(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

bool Preferences::contains(const QString& key) {
    return store()->contains(key);
}

void Preferences::remove(const QString& key) {
    store()->remove(key);
}

void Preferences::sync() {
    store()->sync();
}

void Preferences::useFile(const QString& path) {
    // Writes pending changes to the old file before its store is replaced.
    if (store())
        store()->sync();
    store() = std::make_unique<QSettings>(path, QSettings::IniFormat);
}

QString Preferences::filePath() {
    return store()->fileName();
}

} // namespace ovelin
