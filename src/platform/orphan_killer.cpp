#include "platform/orphan_killer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#include <tlhelp32.h>

#include <iterator>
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

QString normalized(const QString& path) {
    return QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
}

QString executableOf(DWORD pid) {
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return {};
    wchar_t buffer[32768];
    DWORD size = DWORD(std::size(buffer));
    QString path;
    if (QueryFullProcessImageNameW(process, 0, buffer, &size))
        path = QString::fromWCharArray(buffer, int(size));
    CloseHandle(process);
    return path;
}

QList<qint64> scan(const QString& executablePath) {
    QList<qint64> pids;
    const QString wanted = normalized(executablePath);
    const DWORD self = GetCurrentProcessId();
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return pids;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot, &entry); more;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == self || entry.th32ProcessID == 0)
            continue;
        const QString path = executableOf(entry.th32ProcessID);
        if (!path.isEmpty() && path.compare(wanted, Qt::CaseInsensitive) == 0)
            pids.append(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return pids;
}

OrphanKillResult kill(qint64 pid) {
    OrphanKillResult result{pid, false, {}};
    HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(pid));
    if (process && TerminateProcess(process, 1))
        result.killed = true;
    else
        result.error = QStringLiteral("error %1").arg(GetLastError());
    if (process)
        CloseHandle(process);
    return result;
}

#else

// The executable a process runs from, as the kernel names it; empty when unreadable.
QString executableOf(qint64 pid) {
    const QByteArray link = QStringLiteral("/proc/%1/exe").arg(pid).toLocal8Bit();
    char buffer[PATH_MAX + 16];
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof(buffer));
    if (length <= 0 || size_t(length) >= sizeof(buffer))
        return {};
    return QString::fromLocal8Bit(buffer, length);
}

QList<qint64> scan(const QString& executablePath) {
    QList<qint64> pids;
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
    if (::kill(pid_t(pid), SIGKILL) == 0)
        result.killed = true;
    else
        result.error = QString::fromLocal8Bit(std::strerror(errno));
    return result;
}

#endif

} // namespace

QList<qint64> OrphanKiller::findProcesses(const QString& executablePath) {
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
