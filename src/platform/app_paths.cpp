#include "platform/app_paths.h"

#include <QDir>
#include <QStandardPaths>

namespace ovelin {

namespace {

QString& overridden() {
    static QString path;
    return path;
}

} // namespace

QString appSupportDirectory() {
    QString dir = overridden();
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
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
