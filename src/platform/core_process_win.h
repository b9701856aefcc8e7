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

// Quotes one argument so that CommandLineToArgvW gives it back unchanged.
QString quoteWindowsArgument(const QString& argument);

} // namespace ovelin

#endif
