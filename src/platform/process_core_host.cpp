#include "platform/process_core_host.h"

#include "platform/app_paths.h"
#include "platform/core_process.h"
#include "shell/app_logger.h"
#include "shell/timings.h"

#ifdef Q_OS_WIN
#include "platform/core_process_win.h"
#endif

#include <QCoro/QCoroSignal>
#include <QFile>
#include <QFileInfo>

namespace ovelin {

namespace {

// Waits until `process` has exited or `timeout` has passed; true when it is gone.
QCoro::Task<bool> waitForExit(CoreProcess* process, std::chrono::milliseconds timeout) {
    // A process that has already ended may not signal again, and waiting for it would use up the
    // whole timeout. The answer comes from isAlive() afterwards, so a timeout and an exit need no
    // separate handling.
    if (process->isAlive())
        co_await qCoro(process, &CoreProcess::finished, timeout);
    co_return !process->isAlive();
}

// Deleted from the event loop: we may be inside one of its own signals.
void dispose(std::unique_ptr<CoreProcess>& process) {
    // release() empties the caller's pointer at once, while the object itself lives until the
    // event loop deletes it.
    if (process)
        process.release()->deleteLater();
}

} // namespace

ProcessCoreHost::ProcessCoreHost(Elevation elevation, QObject* parent)
    : CoreHost(parent)
    , m_elevation(elevation)
    , m_elevationProgram(QStringLiteral("pkexec")) {}

ProcessCoreHost::~ProcessCoreHost() = default;

void ProcessCoreHost::setElevationCommand(const QString& program,
                                          const QStringList& leadingArguments) {
    m_elevationProgram = program;
    m_elevationArguments = leadingArguments;
}

// Resolves to false when the host was destroyed during a wait; a missing binary is thrown as
// CoreHostError instead. The strings are taken by value because the coroutine still needs them
// after its caller has moved on.
QCoro::Task<bool> ProcessCoreHost::start(QString binaryPath, QString configPath, bool tunMode) {
    QPointer self(this);
    // Qualified calls: a subclass recording its callers' calls must not see ours.
    if (ProcessCoreHost::isRunning()) {
        co_await ProcessCoreHost::stop();
        if (!self)
            co_return false;
    }
    // The earlier core has been stopped by now, so a missing binary leaves no core running.
    if (!QFileInfo(binaryPath).isFile()) {
        throw CoreHostError(corehost::kBinaryMissing,
                            QStringLiteral("Core executable does not exist: ") + binaryPath,
                            binaryPath);
    }
    const QStringList arguments{QStringLiteral("run"), QStringLiteral("-c"), configPath,
                                QStringLiteral("-D"), appSupportDirectory()};
    // The new process belongs to this local until adopt(), so an early return destroys it instead
    // of leaving it without an owner.
    std::unique_ptr<CoreProcess> process = co_await launch(binaryPath, arguments, tunMode);
    if (!self)
        co_return false;
    // An elevation prompt can stay open for long; a start made meanwhile must not leave
    // two cores behind.
    while (ProcessCoreHost::isRunning()) {
        co_await ProcessCoreHost::stop();
        if (!self)
            co_return false;
    }
    adopt(std::move(process));
    co_return true;
}

QCoro::Task<std::unique_ptr<CoreProcess>>
ProcessCoreHost::launch(const QString& binaryPath, const QStringList& arguments, bool tunMode) {
    const QString workingDirectory = appSupportDirectory();
    // Both conditions are needed: without TUN, or with Elevation::None, the core starts as a plain
    // child.
    if (tunMode && m_elevation == Elevation::Platform) {
#ifdef Q_OS_WIN
        auto elevated = co_await UacCoreProcess::launch(binaryPath, arguments, workingDirectory);
#else
        auto elevated = co_await SupervisedCoreProcess::launch(
            m_elevationProgram, m_elevationArguments, binaryPath, arguments, workingDirectory);
#endif
        co_return std::unique_ptr<CoreProcess>(std::move(elevated));
    }
    auto plain = co_await PipedCoreProcess::launch(binaryPath, arguments, workingDirectory);
    co_return std::unique_ptr<CoreProcess>(std::move(plain));
}

void ProcessCoreHost::adopt(std::unique_ptr<CoreProcess> process) {
    dispose(m_process);
    m_lastOutput.clear();
    CoreProcess* raw = process.get();
    // The lambda captures raw so that onProcessFinished can tell which process ended, even after
    // m_process has been replaced.
    connect(raw, &CoreProcess::finished, this,
            [this, raw](int exitCode) { onProcessFinished(raw, exitCode); });
    m_process = std::move(process);
    // It may have ended while we were still busy adopting it.
    if (!m_process->isAlive())
        onProcessFinished(raw, -1);
}

void ProcessCoreHost::onProcessFinished(CoreProcess* process, int exitCode) {
    if (process != m_process.get())
        return;
    m_lastOutput = process->recentOutput();
    m_lastExitBySignal = process->endedBySignal();
    emit coreExited(exitCode, m_stopping);
}

// Asks the core to end, then forces it. Each attempt waits up to coreStopGrace, so a stubborn core
// takes up to twice that time. A core that survives both stays in m_process, and isRunning()
// remains true.
QCoro::Task<> ProcessCoreHost::stop() {
    QPointer self(this);
    if (!m_process)
        co_return;
    CoreProcess* process = m_process.get();
    if (process->isAlive()) {
        // Set before the request, because the exit can be reported during the wait and coreExited
        // must then say that it was wanted.
        m_stopping = true;
        process->requestStop();
        bool gone = co_await waitForExit(process, timings().coreStopGrace);
        if (!self)
            co_return;
        if (!gone) {
            process->forceStop();
            gone = co_await waitForExit(process, timings().coreStopGrace);
            if (!self)
                co_return;
        }
        m_stopping = false;
        if (!gone) {
            appLogger.w(QStringLiteral("[CoreHost] core did not exit after being killed"));
            co_return;
        }
    }
    // Other calls can run during the waits and replace or dispose of the process, so only the one
    // this call set out to stop is removed. Its output is saved first, because recentOutput()
    // falls back to that copy.
    if (m_process.get() == process) {
        m_lastOutput = process->recentOutput();
        dispose(m_process);
    }
}

bool ProcessCoreHost::isRunning() const {
    return m_process && m_process->isAlive();
}

QCoro::Task<bool> ProcessCoreHost::installBinary(QString path) {
    QFileInfo info(path);
    if (!info.isFile())
        co_return false;
#ifndef Q_OS_WIN
    // The owner's rights are added to the existing ones, so permissions already granted to others
    // stay.
    const auto permissions = QFile::permissions(path) | QFile::ExeOwner | QFile::ExeUser |
                             QFile::ReadOwner | QFile::ReadUser;
    if (!QFile::setPermissions(path, permissions))
        co_return false;
    // QFileInfo caches what it read, so without the refresh isExecutable() could answer from
    // before the change.
    info.refresh();
    co_return info.isExecutable();
#else
    co_return true;
#endif
}

QStringList ProcessCoreHost::recentOutput() const {
    if (m_process)
        return m_process->recentOutput();
    return m_lastOutput;
}

} // namespace ovelin
