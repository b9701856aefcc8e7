/*
 * Runs one command-line tool to its end without blocking the caller's event loop while it works,
 * and hands back what it printed. A failed start, a time-out and an unsuccessful exit each take
 * their own logged way out with no value.
 */
#include "platform/desktop_tool.h"

#include "shell/app_logger.h"
#include "shell/timings.h"

#include "platform/process_start.h"

#include <QCoro/QCoroSignal>
#include <QProcess>

#include <memory>

namespace ovelin {

QCoro::Task<std::optional<QByteArray>> runDesktopTool(QString program, QStringList arguments) {
    auto process = std::make_unique<QProcess>();
    const QString command = program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
    const bool started = co_await startProcess(*process, program, arguments);
    if (!started) {
        appLogger.d(QStringLiteral("[SystemProxy] cannot run ") + program + QStringLiteral(": ") +
                    process->errorString());
        co_return std::nullopt;
    }
    // A quick tool may already have ended during the start; its finished signal would then be gone
    // and the wait would last the full time-out.
    if (process->state() != QProcess::NotRunning)
        co_await qCoro(process.get(), &QProcess::finished, timings().systemProxyCommandTimeout);
    // The wait ends by signal or by time-out, and the state tells which.
    if (process->state() != QProcess::NotRunning) {
        process->kill();
        process->waitForFinished(1000);
        appLogger.d(QStringLiteral("[SystemProxy] timed out: ") + command);
        co_return std::nullopt;
    }
    if (process->exitStatus() != QProcess::NormalExit || process->exitCode() != 0) {
        appLogger.d(QStringLiteral("[SystemProxy] failed: ") + command + QStringLiteral(": ") +
                    QString::fromUtf8(process->readAllStandardError()).trimmed());
        co_return std::nullopt;
    }
    co_return process->readAllStandardOutput();
}

} // namespace ovelin
