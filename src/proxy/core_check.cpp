/*
 * Runs the core's `check` command as a child process and returns its exit code with both output
 * streams. The coroutine suspends through two waits, start then finish, each with the full
 * coreCheckTimeout, so a check can take nearly twice that. A non-zero exit code is a result; only
 * a failed start or an overrun throws.
 */
#include "proxy/core_check.h"

#include "platform/app_paths.h"
#include "platform/end_with_client.h"
#include "shell/timings.h"

#include <QCoro/QCoroProcess>
#include <QProcess>

#include <stdexcept>

namespace ovelin {

QCoro::Task<CoreCheckResult> runCoreCheck(QString binaryPath, QString configPath) {
    QProcess process;
    process.setWorkingDirectory(appSupportDirectory());
    endWithClient(process);
    process.setProgram(binaryPath);
    process.setArguments({QStringLiteral("check"), QStringLiteral("-c"), configPath});
    const bool started =
        co_await qCoro(process).start(QIODevice::ReadOnly, timings().coreCheckTimeout);
    if (!started)
        throw std::runtime_error(process.errorString().toStdString());
    const bool finished = co_await qCoro(process).waitForFinished(timings().coreCheckTimeout);
    if (!finished) {
        process.kill();
        // Waits out the kill, since QProcess's destructor would otherwise block the thread until
        // the process ended.
        co_await qCoro(process).waitForFinished(timings().coreCheckTimeout);
        throw std::runtime_error("the check did not finish in time");
    }
    // A crashed check ran but judged nothing: it does not pass.
    const int exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    co_return CoreCheckResult{exitCode, QString::fromUtf8(process.readAllStandardError()),
                              QString::fromUtf8(process.readAllStandardOutput())};
}

} // namespace ovelin
