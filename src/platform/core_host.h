#pragma once

#include "platform/core_host_error.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ovelin {

// Launches, watches and stops the one proxy core process of the client. At most one core
// launched by the host is alive at a time: a start while one still runs stops that one
// first. Every failure is a CoreHostError.
class CoreHost : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~CoreHost() override = default;

    // Launches `<binaryPath> run -c <configPath> -D <appSupportDirectory()>`; with tunMode
    // the core gets the elevation TUN needs (the user may be asked). true once launched.
    virtual QCoro::Task<bool> start(QString binaryPath, QString configPath, bool tunMode) = 0;
    // Asks the running core to exit, then kills it after timings().coreStopGrace.
    // Returns when the core is gone (or could not be stopped, which is logged).
    virtual QCoro::Task<> stop() = 0;
    // Whether the core launched by the last start is still alive.
    virtual bool isRunning() const = 0;
    // Makes a freshly written executable runnable; true when it is ready to launch.
    virtual QCoro::Task<bool> installBinary(QString path) = 0;
    // The last lines the current (or last) core wrote to stdout/stderr, oldest first.
    virtual QStringList recentOutput() const = 0;
    // Whether the last core to exit was killed by a signal (its exit code is the number).
    virtual bool lastExitBySignal() const { return false; }

signals:
    // The core launched by start has exited. `requested` is true when stop ended it.
    void coreExited(int exitCode, bool requested);
};

// The process-wide host: the platform's host unless a test installed another.
CoreHost& coreHost();
// Installs `host` as the process-wide host (not owned); nullptr restores the platform's.
void setCoreHostForTest(CoreHost* host);

} // namespace ovelin
