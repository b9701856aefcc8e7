/*
 * Keeps up to two translators on the application: zh-CN, loaded once and kept, and the chosen
 * locale, replaced on each switch. Start-up, the user's choice and the one-run switch all end in
 * load, which swaps the translators, sets m_locale and emits localeChanged. Only setLocale writes
 * the preference that init reads at the next start. Translators are installed on the application
 * object, so that object has to exist before init runs.
 */
#include "shell/localization.h"

#include "shell/preferences.h"

#include <QCoreApplication>
#include <QTranslator>

namespace ovelin {

namespace {

const QString kLocaleKey = QStringLiteral("locale");

// Resource names use an underscore where locale names use a hyphen: "zh-CN" gives
// ":/i18n/ovelin_zh_CN.qm".
QString qmPath(const QString& locale) {
    QString file = locale;
    file.replace(QLatin1Char('-'), QLatin1Char('_'));
    return QStringLiteral(":/i18n/ovelin_%1.qm").arg(file);
}

} // namespace

QString trId(const char* id) {
    return qtTrId(id);
}

QString trId(const QString& id) {
    const QByteArray utf8 = id.toUtf8();
    return qtTrId(utf8.constData());
}

Localization::Localization(QObject* parent)
    : QObject(parent) {}

Localization* Localization::instance() {
    static Localization* l = new Localization(QCoreApplication::instance());
    return l;
}

QStringList Localization::supportedLocales() {
    return {QStringLiteral("zh-CN"), QStringLiteral("zh-HK"), QStringLiteral("en"),
            QStringLiteral("ja"),    QStringLiteral("ko"),    QStringLiteral("vi")};
}

// With no supported locale remembered, a system locale of en_GB takes "en" in the first pass, as
// that entry names no country; zh_TW fails the first pass and takes zh-CN, the first zh entry, in
// the second.
QString Localization::chooseStartingLocale(const std::optional<QString>& remembered,
                                           const QLocale& system) {
    const QStringList supported = supportedLocales();
    if (remembered && supported.contains(*remembered))
        return *remembered;
    const QStringList parts = system.name().split(QLatin1Char('_'));
    const QString language = parts.value(0);
    const QString country = parts.value(1);
    // Same language, and same country where both sides name one.
    for (const QString& s : supported) {
        const QStringList sp = s.split(QLatin1Char('-'));
        if (sp.value(0) != language)
            continue;
        if (sp.size() == 1 || country.isEmpty() || sp.value(1) == country)
            return s;
    }
    for (const QString& s : supported) {
        if (s.split(QLatin1Char('-')).value(0) == language)
            return s;
    }
    return QStringLiteral("zh-CN");
}

void Localization::init() {
    load(chooseStartingLocale(Preferences::find(kLocaleKey), QLocale::system()));
}

void Localization::setLocale(const QString& locale) {
    if (!supportedLocales().contains(locale))
        return;
    // Stored before the comparison, so that picking the locale already in use, perhaps one taken
    // from the system, is still remembered.
    Preferences::setString(kLocaleKey, locale);
    if (locale == m_locale)
        return;
    load(locale);
}

bool Localization::useForThisRun(const QString& locale) {
    if (!supportedLocales().contains(locale))
        return false;
    load(locale);
    return true;
}

void Localization::load(const QString& locale) {
    auto* app = QCoreApplication::instance();
    if (!m_fallback) {
        // Installed first, so it is asked last: the chosen locale wins where it has a text.
        m_fallback = new QTranslator(this);
        if (m_fallback->load(qmPath(QStringLiteral("zh-CN"))) && app)
            app->installTranslator(m_fallback);
    }
    if (m_current) {
        if (app)
            app->removeTranslator(m_current);
        delete m_current;
        m_current = nullptr;
    }
    // zh-CN needs no second translator, as the fallback holds its texts. If another locale's file
    // does not load, the fallback alone answers.
    if (locale != QStringLiteral("zh-CN")) {
        m_current = new QTranslator(this);
        if (m_current->load(qmPath(locale)) && app)
            app->installTranslator(m_current);
    }
    m_locale = locale;
    emit localeChanged();
}

} // namespace ovelin
