#pragma once

#include <QCoro/QCoroTask>
#include <QProcess>

namespace ovelin {

// Starts `process` and resolves once it runs (true) or has failed to start (false).
// (QCoro's own start waits out its whole time-out when the program cannot be executed.)
QCoro::Task<bool> startProcess(QProcess& process, QString program, QStringList arguments);

} // namespace ovelin
