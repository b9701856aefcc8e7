/*
 * Builds the User-Agent text from configuration, application version and operating system, and
 * keeps it in one process-wide string. The first build fills that string and later calls return it
 * unchanged, so the application version has to be set before then. Resetting empties it, which
 * makes the next build start afresh.
 */
#include "panel/user_agent.h"

#include "shell/app_config.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSysInfo>

#ifndef OVELIN_VERSION
#define OVELIN_VERSION "0.0.0"
#endif

namespace ovelin {

namespace {

QString& cache() {
    static QString text;
    return text;
}

// What the OS calls its own version: the product name and the kernel version, so that
// a dotted number is found even where the product name has none ("Debian GNU/Linux 12").
QString osVersionString() {
    return QSysInfo::prettyProductName() + QLatin1Char(' ') + QSysInfo::kernelVersion();
}

} // namespace

QString osVersionOf(const QString& osVersionString) {
    // At most three numbers are taken. In "Debian GNU/Linux 12 6.1.0-18-amd64" the lone 12 has no
    // dot after it, so the match is "6.1.0".
    static const QRegularExpression dotted(QStringLiteral("(\\d+\\.\\d+(?:\\.\\d+)?)"));
    const auto match = dotted.match(osVersionString);
    return match.hasMatch() ? match.captured(1) : osVersionString;
}

QString userAgentFor(const QString& product, const QString& version, const QString& osName,
                     const QString& osVersionString) {
    return product + QStringLiteral("/v") + version + QLatin1Char(' ') + osName + QLatin1Char(' ') +
           osVersionOf(osVersionString);
}

QString currentOsName() {
#if defined(Q_OS_WIN)
    return QStringLiteral("windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macos");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("linux");
#else
    return QSysInfo::kernelType();
#endif
}

QString clientVersion() {
    const QString fromApp = QCoreApplication::applicationVersion();
    // The compiled-in version steps in only while the application has none set.
    return fromApp.isEmpty() ? QStringLiteral(OVELIN_VERSION) : fromApp;
}

QString buildUserAgent() {
    QString& text = cache();
    // Empty doubles as "not built yet"; a finished text always holds at least "/v" and the spaces.
    if (text.isEmpty())
        text = userAgentFor(config::value(u"ua", QStringLiteral("OvelinClient")), clientVersion(),
                            currentOsName(), osVersionString());
    return text;
}

QString cachedUserAgent() {
    return cache();
}

void resetUserAgentForTest() {
    cache().clear();
}

} // namespace ovelin
