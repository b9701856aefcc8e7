#pragma once

#include <QList>
#include <QString>

namespace ovelin {

struct OrphanKillResult {
    qint64 pid = 0;
    bool killed = false;
    QString error; // why the kill failed (often: the process runs with more rights)
};

// Finds and force-kills processes by their executable file, without a shell: a /proc scan
// on Linux, a Toolhelp snapshot on Windows. Only processes whose executable is exactly
// `executablePath` count (on Linux also the same path marked " (deleted)", i.e. an old
// copy of the core replaced by a reinstall); our own process is never touched.
class OrphanKiller {
public:
    static QList<qint64> findProcesses(const QString& executablePath);
    static QList<OrphanKillResult> killProcesses(const QString& executablePath);
};

} // namespace ovelin
