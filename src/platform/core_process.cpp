#include "platform/core_process.h"

#include "platform/core_host_error.h"
#include "platform/end_with_client.h"
#include "platform/process_start.h"
#include "shell/timings.h"

#include <QCoro/QCoroSignal>

namespace ovelin {

namespace {

const QByteArray kLaunchedMarker = QByteArrayLiteral("OVELIN_CORE_LAUNCHED");

// Runs as root: prints the marker (so the client knows the prompt was accepted), launches
// the core and relays "term"/"kill" lines from the client as signals. End of input — the
// client stopped or died — also ends the core, first politely, then after the grace period
// (the first parameter, in seconds) by force, so a root core never outlives its client.
// The elevation command is set-uid, which clears the death signal the client asked for:
// watching the input is how this side learns that the client is gone. Where setpriv is
// there, the core also dies with the supervisor itself. Every path arrives as a
// positional parameter; none is ever part of the script text.
// Once the core has ended, whatever it created in the user's data folder (the second
// parameter: its cache) is handed back to the folder's owner, so that the next start
// without administrator rights can open it and the user can delete it. Links are neither
// followed nor changed, and a file with a second name elsewhere is left alone.
const QString kSupervisorScript = QStringLiteral(R"(exec 3<&0
grace=$1
data=$2
shift 2
printf '%s\n' OVELIN_CORE_LAUNCHED
if command -v setpriv >/dev/null 2>&1; then
  setpriv --pdeathsig KILL -- "$@" </dev/null 3<&- &
else
  "$@" </dev/null 3<&- &
fi
core=$!
{
  while read -r cmd; do
    case "$cmd" in
      term) kill -TERM "$core" 2>/dev/null ;;
      kill) kill -KILL "$core" 2>/dev/null ;;
    esac
  done
  kill -TERM "$core" 2>/dev/null
  sleep "$grace"
  kill -KILL "$core" 2>/dev/null
} <&3 &
watcher=$!
exec 3<&-
wait "$core"
status=$?
kill "$watcher" 2>/dev/null
if owner=$(stat -c %u:%g -- "$data" 2>/dev/null); then
  find "$data" -xdev ! -user "${owner%%:*}" \( -type d -o -type f -links 1 \) \
    -exec chown -h -- "$owner" {} + 2>/dev/null
fi
exit "$status"
)");

// pkexec: 126 = the prompt was dismissed, 127 = not authorised (or no agent to ask).
bool isDeclinedElevation(int exitCode) {
    return exitCode == 126 || exitCode == 127;
}

} // namespace

void OutputTail::append(const QByteArray& chunk, QByteArray& pending) {
    pending.append(chunk);
    qsizetype start = 0;
    for (qsizetype nl = pending.indexOf('\n'); nl >= 0; nl = pending.indexOf('\n', start)) {
        addLine(pending.mid(start, nl - start));
        start = nl + 1;
    }
    pending.remove(0, start);
    // A core that never ends its line must not grow our memory.
    if (pending.size() > kMaxLineLength)
        flush(pending);
}

void OutputTail::flush(QByteArray& pending) {
    if (!pending.isEmpty())
        addLine(pending);
    pending.clear();
}

void OutputTail::addLine(const QByteArray& line) {
    QString text = QString::fromUtf8(line.left(kMaxLineLength));
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    m_lines.append(text);
    while (m_lines.size() > kMaxLines)
        m_lines.removeFirst();
}

PipedCoreProcess::PipedCoreProcess() {
    connect(&m_process, &QProcess::readyReadStandardOutput, this, &PipedCoreProcess::drain);
    connect(&m_process, &QProcess::readyReadStandardError, this, &PipedCoreProcess::drain);
    connect(&m_process, &QProcess::finished, this, [this](int exitCode) {
        drain();
        m_tail.flush(m_pendingOut);
        m_tail.flush(m_pendingErr);
        emit finished(exitCode);
    });
}

PipedCoreProcess::~PipedCoreProcess() {
    // QProcess would kill and then block for up to 30 s; a core that survived stop()
    // (logged there) is left to the orphan killer instead.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(1000);
    }
}

QCoro::Task<std::unique_ptr<PipedCoreProcess>>
PipedCoreProcess::launch(QString program, QStringList arguments, QString workingDirectory) {
    std::unique_ptr<PipedCoreProcess> process(new PipedCoreProcess);
    process->m_process.setWorkingDirectory(workingDirectory);
    endWithClient(process->m_process);
    const bool started = co_await startProcess(process->m_process, program, arguments);
    if (!started) {
        // The reason goes to the details: it may read "No such file or directory" for a
        // missing interpreter, which must not be mistaken for a missing core.
        throw CoreHostError(corehost::kLaunchFailed, QStringLiteral("Cannot launch the core"),
                            process->m_process.errorString());
    }
    co_return process;
}

bool PipedCoreProcess::endedBySignal() const {
    return m_process.state() == QProcess::NotRunning &&
           m_process.exitStatus() == QProcess::CrashExit;
}

bool PipedCoreProcess::isAlive() const {
    return m_process.state() != QProcess::NotRunning;
}

void PipedCoreProcess::requestStop() {
#ifdef Q_OS_WIN
    // A console program without a window has no polite way to be asked on Windows.
    m_process.kill();
#else
    m_process.terminate();
#endif
}

void PipedCoreProcess::forceStop() {
    m_process.kill();
}

void PipedCoreProcess::drain() {
    const QByteArray out = m_process.readAllStandardOutput();
    if (!out.isEmpty()) {
        QByteArray pending = m_pendingOut + out;
        m_pendingOut.clear();
        qsizetype start = 0;
        for (qsizetype nl = pending.indexOf('\n'); nl >= 0; nl = pending.indexOf('\n', start)) {
            const QByteArray line = pending.mid(start, nl - start);
            if (!takeControlLine(line))
                m_tail.append(line + '\n', m_pendingOut);
            start = nl + 1;
        }
        m_tail.append(pending.mid(start), m_pendingOut);
    }
    const QByteArray err = m_process.readAllStandardError();
    if (!err.isEmpty())
        m_tail.append(err, m_pendingErr);
}

bool PipedCoreProcess::takeControlLine(const QByteArray&) {
    return false;
}

SupervisedCoreProcess::~SupervisedCoreProcess() {
    // End of input makes the supervisor stop the core, even though we cannot signal it.
    m_process.closeWriteChannel();
    if (m_process.state() != QProcess::NotRunning)
        m_process.waitForFinished(3000);
}

QCoro::Task<std::unique_ptr<SupervisedCoreProcess>>
SupervisedCoreProcess::launch(QString elevationProgram, QStringList elevationArguments,
                              QString binaryPath, QStringList arguments, QString workingDirectory) {
    std::unique_ptr<SupervisedCoreProcess> process(new SupervisedCoreProcess);
    connect(process.get(), &CoreProcess::finished, process.get(), &SupervisedCoreProcess::settled);
    QProcess& proc = process->m_process;
    proc.setWorkingDirectory(workingDirectory);
    endWithClient(proc);
    const QString graceSeconds =
        QString::number(double(timings().coreStopGrace.count()) / 1000.0, 'f', 3);
    QStringList args = elevationArguments;
    args << QStringLiteral("/bin/sh") << QStringLiteral("-c") << kSupervisorScript
         << QStringLiteral("ovelin-core") << graceSeconds << workingDirectory << binaryPath
         << arguments;
    const bool started = co_await startProcess(proc, elevationProgram, args);
    if (!started) {
        throw CoreHostError(corehost::kElevationFailed,
                            QStringLiteral("Cannot ask for administrator rights: ") +
                                elevationProgram + QStringLiteral(" is unavailable"),
                            proc.errorString());
    }
    // The prompt may stay open for as long as the user takes; no time limit here.
    if (!process->m_launched && proc.state() != QProcess::NotRunning) {
        co_await qCoro(process.get(), &SupervisedCoreProcess::settled);
    }
    if (!process->m_launched) {
        const int code = proc.exitCode();
        const QString output = process->recentOutput().join(QLatin1Char('\n')).trimmed();
        if (isDeclinedElevation(code)) {
            throw CoreHostError(corehost::kAuthCancelled,
                                QStringLiteral("Administrator rights were not granted"), output);
        }
        throw CoreHostError(corehost::kElevationFailed,
                            QStringLiteral("The elevated launch ended with exit code ") +
                                QString::number(code),
                            output);
    }
    co_return process;
}

void SupervisedCoreProcess::requestStop() {
    m_process.write("term\n");
}

void SupervisedCoreProcess::forceStop() {
    m_process.write("kill\n");
}

bool SupervisedCoreProcess::takeControlLine(const QByteArray& line) {
    if (m_launched || line != kLaunchedMarker)
        return false;
    m_launched = true;
    emit settled();
    return true;
}

} // namespace ovelin
