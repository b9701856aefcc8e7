#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

namespace ovelin {

// Runs a desktop settings tool directly (argument list, no shell). Its standard output,
// or none when it could not be started, failed, or outlasted
// timings().systemProxyCommandTimeout (it is killed then). Failures are logged at debug.
QCoro::Task<std::optional<QByteArray>> runDesktopTool(QString program, QStringList arguments);

} // namespace ovelin
