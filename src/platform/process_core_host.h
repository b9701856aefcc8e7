#pragma once

#include "platform/core_host.h"

#include <QPointer>
#include <QStringList>

#include <memory>

namespace ovelin {

class CoreProcess;

// The real host: the core runs as a child process whose output is drained continuously
// (a full pipe would block the core) and whose last lines are kept for diagnosis.
//
// A TUN start needs elevation. On Linux it goes through an elevation command ("pkexec"),
// which runs a small root-side supervisor: it launches the core, tells us once it has, and
// stops the core when we ask (or when we vanish), because an unprivileged client cannot
// signal a root process. Exit codes 126/127 of the command before that point mean the
// prompt was declined or dismissed ("AUTH_CANCELLED"). On Windows it goes through UAC.
class ProcessCoreHost : public CoreHost {
    Q_OBJECT
public:
    enum class Elevation {
        Platform, // pkexec on Linux, UAC on Windows
        None,     // TUN cores run like any other (tests)
    };

    explicit ProcessCoreHost(Elevation elevation = Elevation::Platform, QObject* parent = nullptr);
    ~ProcessCoreHost() override;

    QCoro::Task<bool> start(QString binaryPath, QString configPath, bool tunMode) override;
    QCoro::Task<> stop() override;
    bool isRunning() const override;
    QCoro::Task<bool> installBinary(QString path) override;
    QStringList recentOutput() const override;
    bool lastExitBySignal() const override { return m_lastExitBySignal; }

    // Linux: the program (plus leading arguments) that runs the supervisor with root
    // rights; "pkexec" unless a test substitutes its own.
    void setElevationCommand(const QString& program, const QStringList& leadingArguments = {});

private:
    QCoro::Task<std::unique_ptr<CoreProcess>> launch(const QString& binaryPath,
                                                     const QStringList& arguments, bool tunMode);
    void adopt(std::unique_ptr<CoreProcess> process);
    void onProcessFinished(CoreProcess* process, int exitCode);

    Elevation m_elevation;
    QString m_elevationProgram;
    QStringList m_elevationArguments;
    std::unique_ptr<CoreProcess> m_process;
    QStringList m_lastOutput;
    bool m_stopping = false;
    bool m_lastExitBySignal = false;
};

} // namespace ovelin
