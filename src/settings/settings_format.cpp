/*
 * Forwards the QML calls for locale rows, flags, names and mode icons and labels to the settings
 * rules and the localization, holding no data of its own.
 */
#include "settings/settings_format.h"

#include "settings/settings_rules.h"
#include "shell/localization.h"

#include <QCoreApplication>

namespace ovelin {

SettingsFormat* SettingsFormat::instance() {
    // Built on the first call and shared afterwards; the application object as parent deletes it
    // at shutdown.
    static SettingsFormat* format = [] {
        auto* f = new SettingsFormat;
        f->setParent(QCoreApplication::instance());
        return f;
    }();
    return format;
}

QStringList SettingsFormat::locales() {
    return Localization::supportedLocales();
}

QString SettingsFormat::localeFlag(const QString& locale) {
    return settings::localeFlagAsset(locale);
}

QString SettingsFormat::localeName(const QString& locale) {
    return settings::localeName(locale);
}

QString SettingsFormat::modeIcon(const QString& mode) {
    return settings::modeInfo(mode).icon;
}

QString SettingsFormat::modeLabel(const QString& mode) {
    return settings::modeInfo(mode).label;
}

} // namespace ovelin
