#pragma once

#include "shell/qml_singleton.h"

#include <QObject>
#include <QString>

namespace ovelin {

// The user's light / dark / system choice, remembered under "theme_mode". The root view
// and the theme picker observe `themeNotifier`.
class ThemePrefs : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(Mode themeNotifier READ themeNotifier NOTIFY themeNotifierChanged)
public:
    enum Mode { System, Light, Dark };
    Q_ENUM(Mode)

    static ThemePrefs* instance();
    static ThemePrefs* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    // Reads the stored choice; anything but "light" or "dark" (or nothing) means system.
    static void load();
    // Applies the mode at once, then remembers it.
    Q_INVOKABLE static void set(ovelin::ThemePrefs::Mode mode);

    Mode themeNotifier() const { return m_mode; }

    static QString modeText(Mode mode);
    static Mode modeFromText(const QString& text);

signals:
    void themeNotifierChanged();

private:
    ThemePrefs() = default;
    void apply(Mode mode);

    Mode m_mode = System;
};

} // namespace ovelin
