#pragma once

#ifdef Q_OS_WIN

#include "platform/core_process.h"

#include <qt_windows.h>

class QWinEventNotifier;

namespace ovelin {

// Windows TUN: the core launched through UAC ("runas"). Its output cannot be redirected
// across the elevation boundary, so no lines are kept.
class UacCoreProcess : public CoreProcess {
    Q_OBJECT
public:
    // Throws CoreHostError: AUTH_CANCELLED when the UAC prompt is declined.
    static QCoro::Task<std::unique_ptr<UacCoreProcess>>
    launch(QString binaryPath, QStringList arguments, QString workingDirectory);

    ~UacCoreProcess() override;
    bool isAlive() const override;
    void requestStop() override;
    void forceStop() override;
    QStringList recentOutput() const override { return {}; }

private:
    explicit UacCoreProcess(HANDLE process);
    HANDLE m_handle = nullptr;
    QWinEventNotifier* m_notifier = nullptr;
};

// Puts a started process into the client's job object, whose last handle the client holds
// until it ends: the system then kills every member (kill-on-close), also after a crash.
// false when the process could not be opened or assigned (a refusal is logged).
bool assignToClientJob(HANDLE process);
bool assignProcessIdToClientJob(qint64 processId);

// Quotes one argument so that CommandLineToArgvW gives it back unchanged.
QString quoteWindowsArgument(const QString& argument);

} // namespace ovelin

#endif
