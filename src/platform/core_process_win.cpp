#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/core_process_win.h"

#include "platform/core_host_error.h"
#include "shell/app_logger.h"

#include <QCoro/QCoroThread>
#include <QDir>
#include <QRegularExpression>
#include <QThread>
#include <QWinEventNotifier>

#include <shellapi.h>

namespace ovelin {

QString quoteWindowsArgument(const QString& argument) {
    if (!argument.isEmpty() && !argument.contains(QRegularExpression(QStringLiteral("[\\s\"]"))))
        return argument;
    QString quoted = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        if (c == QLatin1Char('"'))
            quoted += QString(backslashes * 2 + 1, QLatin1Char('\\'));
        else
            quoted += QString(backslashes, QLatin1Char('\\'));
        backslashes = 0;
        quoted += c;
    }
    quoted += QString(backslashes * 2, QLatin1Char('\\'));
    quoted += QLatin1Char('"');
    return quoted;
}

namespace {

// Created once and never closed by us: the handle goes when the process goes, and with it
// the job's members. A job nested in one that a launcher put us in works since Windows 8.
HANDLE clientJob() {
    static const HANDLE job = [] {
        HANDLE created = CreateJobObjectW(nullptr, nullptr);
        if (!created)
            return HANDLE(nullptr);
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        if (!SetInformationJobObject(created, JobObjectExtendedLimitInformation, &limits,
                                     sizeof(limits))) {
            CloseHandle(created);
            return HANDLE(nullptr);
        }
        return created;
    }();
    return job;
}

} // namespace

bool assignToClientJob(HANDLE process) {
    const HANDLE job = clientJob();
    if (!job || !process)
        return false;
    if (AssignProcessToJobObject(job, process))
        return true;
    appLogger.w(QStringLiteral("[CoreHost] the core is not bound to the client's lifetime: "
                               "error %1")
                    .arg(GetLastError()));
    return false;
}

bool assignProcessIdToClientJob(qint64 processId) {
    const HANDLE process =
        OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE, FALSE, DWORD(processId));
    if (!process)
        return false;
    const bool assigned = assignToClientJob(process);
    CloseHandle(process);
    return assigned;
}

namespace {

struct ElevatedLaunch {
    HANDLE process = nullptr;
    DWORD error = ERROR_SUCCESS;
};

ElevatedLaunch shellExecuteRunAs(const QString& file, const QString& parameters,
                                 const QString& directory) {
    const std::wstring fileW = QDir::toNativeSeparators(file).toStdWString();
    const std::wstring parametersW = parameters.toStdWString();
    const std::wstring directoryW = QDir::toNativeSeparators(directory).toStdWString();
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"runas";
    info.lpFile = fileW.c_str();
    info.lpParameters = parametersW.c_str();
    info.lpDirectory = directoryW.c_str();
    info.nShow = SW_HIDE;
    ElevatedLaunch result;
    if (ShellExecuteExW(&info))
        result.process = info.hProcess;
    else
        result.error = GetLastError();
    return result;
}

QString windowsErrorText(DWORD error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    QString text = length ? QString::fromWCharArray(buffer, int(length)).trimmed()
                          : QStringLiteral("error %1").arg(error);
    LocalFree(buffer);
    return text;
}

} // namespace

UacCoreProcess::UacCoreProcess(HANDLE process)
    : m_handle(process)
    , m_notifier(new QWinEventNotifier(process, this)) {
    connect(m_notifier, &QWinEventNotifier::activated, this, [this] {
        m_notifier->setEnabled(false);
        DWORD code = 0;
        GetExitCodeProcess(m_handle, &code);
        emit finished(int(code));
    });
}

UacCoreProcess::~UacCoreProcess() {
    m_notifier->setEnabled(false);
    CloseHandle(m_handle);
}

QCoro::Task<std::unique_ptr<UacCoreProcess>>
UacCoreProcess::launch(QString binaryPath, QStringList arguments, QString workingDirectory) {
    QStringList quoted;
    for (const QString& argument : arguments)
        quoted << quoteWindowsArgument(argument);
    // The UAC prompt blocks the calling thread until the user answers.
    ElevatedLaunch result;
    std::unique_ptr<QThread> thread(QThread::create([&] {
        result = shellExecuteRunAs(binaryPath, quoted.join(QLatin1Char(' ')), workingDirectory);
    }));
    thread->start();
    co_await qCoro(thread.get()).waitForFinished();
    if (!result.process) {
        if (result.error == ERROR_CANCELLED) {
            throw CoreHostError(corehost::kAuthCancelled,
                                QStringLiteral("Administrator rights were not granted"));
        }
        throw CoreHostError(corehost::kElevationFailed,
                            QStringLiteral("The elevated launch failed"),
                            windowsErrorText(result.error));
    }
    // The handle ShellExecuteEx gives back carries the rights the assignment needs; if the
    // system refuses, the orphan kill at the next start is what remains.
    assignToClientJob(result.process);
    co_return std::unique_ptr<UacCoreProcess>(new UacCoreProcess(result.process));
}

bool UacCoreProcess::isAlive() const {
    return WaitForSingleObject(m_handle, 0) == WAIT_TIMEOUT;
}

void UacCoreProcess::requestStop() {
    // An elevated console program cannot be asked politely from here.
    forceStop();
}

void UacCoreProcess::forceStop() {
    TerminateProcess(m_handle, 1);
}

} // namespace ovelin

#endif
