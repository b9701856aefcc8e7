/*
 * Picks the client's data directory, creating it on each request, and names the platform's
 * executable suffix. The first non-empty candidate wins: the test override, Qt's local data
 * location, on Windows the known folder, then a folder under the home directory.
 */
#include "platform/app_paths.h"

#include <QDir>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include "platform/win32/known_folders.h"
#endif

namespace ovelin {

namespace {

// Empty means no override, so setting an empty path restores the normal lookup.
QString& overridden() {
    static QString path;
    return path;
}

} // namespace

QString appSupportDirectory() {
    QString dir = overridden();
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#ifdef Q_OS_WIN
    if (dir.isEmpty()) {
        std::error_code error;
        if (const auto local = win32::localAppDataDirectory(error))
            dir = QString::fromStdWString(*local) + QStringLiteral("/Ovelin");
    }
#endif
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.ovelin");
    QDir().mkpath(dir);
    return QDir::cleanPath(dir);
}

void setAppSupportDirectoryForTest(const QString& path) {
    overridden() = path;
}

QString executableSuffix() {
#ifdef Q_OS_WIN
    return QStringLiteral(".exe");
#else
    return {};
#endif
}

} // namespace ovelin
