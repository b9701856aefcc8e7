#pragma once

#include "shell/qml_singleton.h"

#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QTranslator;

namespace ovelin {

// Translated text of an ID-based key ("home.enhanced_mode"); positional arguments are
// filled with QString::arg by the caller. Missing keys in the chosen locale fall back to
// zh-CN; a key missing there too comes back as the key itself.
QString trId(const char* id);
QString trId(const QString& id);

// The localisation facility: six locales, zh-CN the fallback, the user's choice
// remembered across runs (preference "locale").
class Localization : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString locale READ locale NOTIFY localeChanged)
    Q_PROPERTY(QStringList supportedLocales READ supportedLocales CONSTANT)
public:
    static Localization* instance();
    static Localization* create(QQmlEngine*, QJSEngine*) { return qmlSingleton(instance()); }

    // "zh-CN", "zh-HK", "en", "ja", "ko", "vi", in this order.
    static QStringList supportedLocales();
    // Remembered choice, else exact system match, else same language, else zh-CN.
    static QString chooseStartingLocale(const std::optional<QString>& remembered,
                                        const QLocale& system);

    // Loads the starting locale's translations.
    void init();
    QString locale() const { return m_locale; }
    // Switches and remembers the locale.
    Q_INVOKABLE void setLocale(const QString& locale);
    // Switches to a supported locale for this process only, leaving the remembered choice
    // as it is (command-line programs). False for an unsupported locale.
    bool useForThisRun(const QString& locale);

signals:
    void localeChanged();

private:
    explicit Localization(QObject* parent = nullptr);
    void load(const QString& locale);

    QString m_locale;
    QTranslator* m_fallback = nullptr;
    QTranslator* m_current = nullptr;
};

} // namespace ovelin
