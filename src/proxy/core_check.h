#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace ovelin {

struct CoreCheckResult {
    int exitCode = -1;
    QString standardError;
    QString standardOutput;
};

// Runs `<binaryPath> check -c <configPath>` directly (no shell) and collects what it says.
// Throws std::runtime_error when it cannot be run or does not end within
// timings().coreCheckTimeout.
QCoro::Task<CoreCheckResult> runCoreCheck(QString binaryPath, QString configPath);

} // namespace ovelin
