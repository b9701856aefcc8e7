#include "platform/app_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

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

// Creates `dir` (and its parents) when missing; the folder itself gets owner-only rights.
// The system's reason when it cannot.
QString ensureDirectory(const QString& dir) {
    namespace fs = std::filesystem;
    const fs::path path = QDir::toNativeSeparators(dir).toStdWString();
    std::error_code error;
    if (fs::is_directory(path, error))
        return {};
    if (fs::exists(path, error))
        return QString::fromLocal8Bit(std::make_error_code(std::errc::not_a_directory).message());
    if (!fs::create_directories(path, error) && error)
        return QString::fromLocal8Bit(error.message());
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::replace, error);
    return {};
}

} // namespace

QString appSupportDirectoryProblem() {
    const QString dir = appSupportDirectory();
    if (QString problem = ensureDirectory(dir); !problem.isEmpty())
        return problem;
    // Root may write anywhere, a read-only mount nowhere: only a real write tells.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".write-check-XXXXXX")));
    if (!probe.open())
        return probe.errorString();
    return {};
}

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
    ensureDirectory(dir);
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
