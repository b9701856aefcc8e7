/*
 * Keeps the current theme mode in one process-wide object and mirrors it to the stored preferences
 * as a short text. Loading turns that text into a mode and applies it without writing back, while
 * setting applies first and then stores and syncs. Both go through apply, which signals only a
 * real change.
 */
#include "shell/theme_prefs.h"

#include "shell/preferences.h"

namespace ovelin {

namespace {

const QString kKey = QStringLiteral("theme_mode");

} // namespace

ThemePrefs* ThemePrefs::instance() {
    // Created on first use and never deleted here, so observers cannot outlive it during shutdown.
    static ThemePrefs* prefs = new ThemePrefs;
    return prefs;
}

void ThemePrefs::load() {
    instance()->apply(modeFromText(Preferences::string(kKey)));
}

void ThemePrefs::set(Mode mode) {
    instance()->apply(mode);
    Preferences::setString(kKey, modeText(mode));
    Preferences::sync();
}

QString ThemePrefs::modeText(Mode mode) {
    switch (mode) {
    case Light:
        return QStringLiteral("light");
    case Dark:
        return QStringLiteral("dark");
    case System:
        break;
    }
    return QStringLiteral("system");
}

ThemePrefs::Mode ThemePrefs::modeFromText(const QString& text) {
    // Exact texts only: a stored "Dark" was never written by this client.
    if (text == QLatin1String("light"))
        return Light;
    if (text == QLatin1String("dark"))
        return Dark;
    return System;
}

void ThemePrefs::apply(Mode mode) {
    if (m_mode == mode)
        return;
    m_mode = mode;
    emit themeNotifierChanged();
}

} // namespace ovelin
