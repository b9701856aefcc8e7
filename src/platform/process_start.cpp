#include "platform/process_start.h"

#include <QCoro/QCoroSignal>

namespace ovelin {

QCoro::Task<bool> startProcess(QProcess& process, QString program, QStringList arguments) {
    process.start(program, arguments);
    // From Starting the next state is Running or, on failure, NotRunning.
    if (process.state() == QProcess::Starting)
        co_await qCoro(&process, &QProcess::stateChanged);
    co_return process.state() == QProcess::Running;
}

} // namespace ovelin
