/*
 * Runs the core elevated on Windows and follows it through its process handle alone. Launching
 * waits for the prompt on a helper thread, ties the new process to the client's job, then wraps
 * the handle in an object whose notifier reports the exit. Stopping goes through the same handle.
 */
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/core_process_win.h"

#include "platform/core_host_error.h"
#include "platform/win32/process.h"
#include "platform/win32/text.h"
#include "shell/app_logger.h"

#include <QCoro/QCoroThread>
#include <QDir>
#include <QThread>
#include <QWinEventNotifier>

#include <vector>

namespace ovelin {

namespace {

// A refusal is only logged, so a core that could not be bound keeps running.
bool reportJobAssignment(const std::error_code& error) {
    if (!error)
        return true;
    appLogger.w(QStringLiteral("[CoreHost] the core is not bound to the client's lifetime: ") +
                QString::fromStdWString(win32::errorText(DWORD(error.value()))));
    return false;
}

} // namespace

bool assignProcessIdToClientJob(qint64 processId) {
    return reportJobAssignment(win32::assignProcessIdToClientJob(DWORD(processId)));
}

// The notifier is built from m_handle, which therefore has to stay declared before it.
UacCoreProcess::UacCoreProcess(win32::UniqueHandle process)
    : m_handle(std::move(process))
    , m_notifier(new QWinEventNotifier(m_handle.get(), this)) {
    connect(m_notifier, &QWinEventNotifier::activated, this, [this] {
        // A process handle stays signalled after the exit, so a notifier left enabled could report
        // the same end again.
        m_notifier->setEnabled(false);
        emit finished(int(win32::exitCode(m_handle.get())));
    });
}

UacCoreProcess::~UacCoreProcess() {
    // The handle member is closed before the base class deletes the child notifier, so watching
    // has to end here first. The process itself is not terminated.
    m_notifier->setEnabled(false);
}

QCoro::Task<std::unique_ptr<UacCoreProcess>>
UacCoreProcess::launch(QString binaryPath, QStringList arguments, QString workingDirectory) {
    const std::wstring program = QDir::toNativeSeparators(binaryPath).toStdWString();
    const std::wstring directory = QDir::toNativeSeparators(workingDirectory).toStdWString();
    std::vector<std::wstring> args;
    for (const QString& argument : arguments)
        args.push_back(argument.toStdWString());
    // The UAC prompt blocks the calling thread until the user answers.
    win32::StartedProcess started;
    std::error_code error;
    // The lambda writes to this coroutine's locals by reference; they are read only after the
    // thread has finished.
    std::unique_ptr<QThread> thread(
        QThread::create([&] { started = win32::startElevated(program, args, directory, error); }));
    thread->start();
    co_await qCoro(thread.get()).waitForFinished();
    if (!started.process) {
        if (error.value() == ERROR_CANCELLED) {
            throw CoreHostError(corehost::kAuthCancelled,
                                QStringLiteral("Administrator rights were not granted"));
        }
        throw CoreHostError(corehost::kElevationFailed,
                            QStringLiteral("The elevated launch failed"),
                            QString::fromStdWString(win32::errorText(DWORD(error.value()))));
    }
    // The handle ShellExecuteEx gives back carries the rights the assignment needs; if the
    // system refuses, the orphan kill at the next start is what remains.
    reportJobAssignment(win32::assignToClientJob(started.process.get()));
    co_return std::unique_ptr<UacCoreProcess>(new UacCoreProcess(std::move(started.process)));
}

bool UacCoreProcess::isAlive() const {
    // A zero wait merely polls the handle and returns at once.
    return !win32::waitForExit(m_handle.get(), 0);
}

void UacCoreProcess::requestStop() {
    // An elevated console program cannot be asked politely from here.
    forceStop();
}

void UacCoreProcess::forceStop() {
    // The core ends with exit code 1, and the notifier then reports it through finished.
    TerminateProcess(m_handle.get(), 1);
}

} // namespace ovelin

#endif
