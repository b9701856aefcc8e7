/*
 * Finds the processes that run one executable and kills them one by one, with an outcome for each.
 * Each platform supplies its own scan and kill with the same signatures, and the public methods at
 * the end combine them. Nothing is kept between calls, so a list of pids describes only the moment
 * of its scan.
 */
#include "platform/orphan_killer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include "platform/win32/orphans.h"
#include "platform/win32/text.h"
#else
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <sys/types.h>
#include <unistd.h>
#endif

namespace ovelin {

namespace {

#ifdef Q_OS_WIN

QList<qint64> scan(const QString& executablePath) {
    std::error_code error;
    const std::vector<DWORD> found = win32::findProcessesByImage(
        QDir::toNativeSeparators(QFileInfo(executablePath).absoluteFilePath()).toStdWString(),
        error);
    return QList<qint64>(found.begin(), found.end());
}

OrphanKillResult kill(qint64 pid) {
    OrphanKillResult result{pid, false, {}};
    const std::error_code error = win32::terminateProcessId(DWORD(pid), 1);
    if (error)
        result.error = QString::fromStdWString(win32::errorText(DWORD(error.value())));
    else
        result.killed = true;
    return result;
}

#else

// The executable a process runs from, as the kernel names it; empty when unreadable.
QString executableOf(qint64 pid) {
    const QByteArray link = QStringLiteral("/proc/%1/exe").arg(pid).toLocal8Bit();
    char buffer[PATH_MAX + 16];
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof(buffer));
    // readlink cuts a long path without an error and adds no terminator. A result that fills the
    // buffer may be cut, so it counts as unreadable.
    if (length <= 0 || size_t(length) >= sizeof(buffer))
        return {};
    return QString::fromLocal8Bit(buffer, length);
}

QList<qint64> scan(const QString& executablePath) {
    QList<qint64> pids;
    // canonicalFilePath() is empty when the file no longer exists. The absolute path then stands
    // in, so a process whose file was deleted can still match through the " (deleted)" form.
    const QFileInfo info(executablePath);
    // The kernel reports the resolved path.
    const QString wanted =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    // A reinstall renames a new file over the one a stray core still runs from.
    const QString replaced = wanted + QStringLiteral(" (deleted)");
    const qint64 self = QCoreApplication::applicationPid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString& entry : entries) {
        bool ok = false;
        const qint64 pid = entry.toLongLong(&ok);
        // Names such as "sys" or "self" do not parse as numbers, which leaves just the process
        // directories.
        if (!ok || pid == self)
            continue;
        // Unreadable for processes of other users; those are not ours to kill anyway.
        const QString exe = executableOf(pid);
        if (exe == wanted || exe == replaced)
            pids.append(pid);
    }
    return pids;
}

OrphanKillResult kill(qint64 pid) {
    OrphanKillResult result{pid, false, {}};
    // The qualified name reaches the system call; a plain kill would mean this function. Success
    // means that the signal was sent, not that the process has already gone.
    if (::kill(pid_t(pid), SIGKILL) == 0)
        result.killed = true;
    else
        result.error = QString::fromLocal8Bit(std::strerror(errno));
    return result;
}

#endif

} // namespace

QList<qint64> OrphanKiller::findProcesses(const QString& executablePath) {
    // An empty path names no executable, so it is turned away before a scan could resolve it to
    // something.
    if (executablePath.isEmpty())
        return {};
    return scan(executablePath);
}

QList<OrphanKillResult> OrphanKiller::killProcesses(const QString& executablePath) {
    QList<OrphanKillResult> results;
    for (qint64 pid : findProcesses(executablePath))
        results.append(kill(pid));
    return results;
}

} // namespace ovelin
