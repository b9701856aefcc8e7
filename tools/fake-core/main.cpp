// fake-core: a development stand-in for the sing-box core. It speaks the core's command
// line, configuration check, local proxy port and control API, but encrypts and tunnels
// nothing: every outbound connects directly. See README.md.
#include "command_line.h"
#include "config_error.h"
#include "core_config.h"
#include "core_log.h"
#include "core_runtime.h"
#include "fault_switches.h"
#include "signal_watcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <csignal>
#include <cstdio>

using namespace fakecore;

namespace {

// Help that was asked for goes to stdout with code 0; after a bad command line the same text
// follows the complaint on stderr with code 1.
int usage(const QString& error) {
    const QByteArray text =
        (error.isEmpty() ? QString() : QStringLiteral("Error: ") + error + QStringLiteral("\n\n"))
            .toUtf8() +
        usageText().toUtf8();
    std::fputs(text.constData(), error.isEmpty() ? stdout : stderr);
    return error.isEmpty() ? 0 : 1;
}

// The core changes to -D first, creating it when missing, so a relative -c reads from there.
bool enterDirectory(const QString& directory) {
    if (directory.isEmpty())
        return true;
    // The result of mkpath() is not looked at: setCurrent() decides, and fails too if the
    // directory could not be made.
    QDir().mkpath(directory);
    if (QDir::setCurrent(directory))
        return true;
    fatalLine(QStringLiteral("chdir %1: no such file or directory").arg(directory));
    return false;
}

int check(const CommandLine& line, const FaultSwitches& switches) {
    // Tested before the file is read, so the switch fails the check even for a valid
    // configuration. run() does not look at it.
    if (switches.checkFailure) {
        fatalLine(*switches.checkFailure);
        return 1;
    }
    try {
        loadCoreConfig(line.configPath);
    } catch (const ConfigError& e) {
        fatalLine(e.reason());
        return 1;
    }
    return 0;
}

// Either switch arms the exit. With only the file condition the delay is 0; with 200 ms set as
// well, the exit comes 200 ms later. The file is looked for once, here, so creating it afterwards
// changes nothing.
void armExitSwitch(const FaultSwitches& switches, QCoreApplication& app) {
    const bool conditional = !switches.exitOnlyIfExists.isEmpty();
    if (!switches.exitAfterMs && !conditional)
        return;
    if (conditional && !QFileInfo::exists(switches.exitOnlyIfExists))
        return;
    const int ms = switches.exitAfterMs.value_or(0);
    QTimer::singleShot(ms, &app, [&app, ms] {
        fatalLine(
            QStringLiteral("fake core: exiting after %1 ms as its fault switch asks").arg(ms));
        app.exit(1);
    });
}

int run(const CommandLine& line, const FaultSwitches& switches, QCoreApplication& app) {
    CoreConfig config;
    try {
        config = loadCoreConfig(line.configPath);
    } catch (const ConfigError& e) {
        fatalLine(e.reason());
        return 1;
    }
    // The level has to be read before config is moved into the runtime below.
    setLogLevel(config.logLevel);
    // Built before the runtime, so a signal that arrives during start() is kept in the pipe for
    // the event loop.
    SignalWatcher watcher(nullptr, switches.crashOnUser1);
    CoreRuntime runtime(std::move(config), switches);
    QObject::connect(&watcher, &SignalWatcher::user1Received, &app, [] {
        // A crash: no port is closed, no cache written; the process dies of the signal.
        fatalLine(QStringLiteral("fake core: crashing on SIGUSR1 as its fault switch asks"));
        // With the watcher's handler still in place, raise() would only write another byte to its
        // pipe and the process would live on.
        std::signal(SIGUSR1, SIG_DFL);
        std::raise(SIGUSR1);
    });
    QObject::connect(&watcher, &SignalWatcher::terminationRequested, &app, [&app](int number) {
        logLine(LogLevel::Info, QStringLiteral("received signal %1, closing").arg(number));
        // Leaving exec() instead of ending the process lets run() reach stop() below.
        app.exit(0);
    });
    QObject::connect(&runtime, &CoreRuntime::failed, &app, [&app](const QString& reason) {
        fatalLine(reason);
        app.exit(1);
    });
    QString error;
    if (!runtime.start(&error)) {
        fatalLine(error);
        return 1;
    }
    // Armed only after a successful start, so the delay counts from then and a failed start ends
    // with its own error.
    armExitSwitch(switches, app);
    const int code = app.exec();
    // A termination signal, a late failure and the timed exit all lead here, so the ports are
    // closed and the cache is written even when the code is 1.
    runtime.stop();
    return code;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    FaultSwitches switches;
    try {
        // Switches are read whatever the command, so a bad value ends even "version" with code 1.
        switches = FaultSwitches::fromEnvironment();
    } catch (const std::exception& e) {
        fatalLine(QString::fromUtf8(e.what()));
        return 1;
    }
    // Done before parsing and before the directory change: a rejected command line leaves a record
    // too, and the working directory is the one the client launched from.
    if (!switches.recordFile.isEmpty())
        recordLaunch(switches.recordFile, arguments);
    const CommandLine line = parseCommandLine(arguments);
    if (!line.error.isEmpty())
        return usage(line.error);
    if (line.command == QLatin1String("help"))
        return usage({});
    if (line.command == QLatin1String("version")) {
        std::fputs("sing-box version 1.12.0 (fake-core, a development stand-in)\n", stdout);
        return 0;
    }
    if (!enterDirectory(line.directory))
        return 1;
    return line.command == QLatin1String("check") ? check(line, switches)
                                                  : run(line, switches, app);
}
