#pragma once

#include "shell/qml_singleton.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace ovelin {

// The settings views' readings of the rules: flags and names of the locales, icon and
// label of a routing mode.
class SettingsFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static SettingsFormat* instance();
    static SettingsFormat* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    // The language page's rows, in display order.
    Q_INVOKABLE static QStringList locales();
    // "qrc:/assets/flags/<code>.svg", or empty for a locale without a flag.
    Q_INVOKABLE static QString localeFlag(const QString& locale);
    Q_INVOKABLE static QString localeName(const QString& locale);
    Q_INVOKABLE static QString modeIcon(const QString& mode);
    Q_INVOKABLE static QString modeLabel(const QString& mode);

private:
    SettingsFormat() = default;
};

} // namespace ovelin
