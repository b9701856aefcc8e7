#pragma once

#ifdef Q_OS_WIN

#include "platform/core_process.h"
#include "platform/win32/unique_handle.h"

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
    explicit UacCoreProcess(win32::UniqueHandle process);
    win32::UniqueHandle m_handle;
    QWinEventNotifier* m_notifier = nullptr;
};

// Puts a started process into the client's job object, whose last handle the client holds
// until it ends: the system then kills every member (kill-on-close), also after a crash.
// false when the process could not be opened or assigned (a refusal is logged).
bool assignProcessIdToClientJob(qint64 processId);

} // namespace ovelin

#endif
