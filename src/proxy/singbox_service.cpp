#include "proxy/singbox_service.h"

#include "panel/crypto_helper.h"
#include "platform/app_paths.h"
#include "platform/core_host.h"
#include "platform/orphan_killer.h"
#include "platform/system_proxy.h"
#include "proxy/core_check.h"
#include "proxy/singbox_binary.h"
#include "proxy/singbox_config_builder.h"
#include "proxy/traffic_monitor.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/localization.h"
#include "shell/preferences.h"
#include "shell/timings.h"
#include "shell/worker_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QPointer>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTimer>

#include <QCoro/QCoroTimer>

#include <array>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ovelin {

CoreStartError::CoreStartError(const QString& message)
    : std::runtime_error(message.toStdString())
    , m_message(message) {}

SystemProxyError::SystemProxyError(const QString& message)
    : std::runtime_error(message.toStdString()) {}

namespace {

struct State {
    SingboxService::SharedNodeList lastNodes;
    std::optional<int> mixedPort;
    std::optional<QString> clashApiAddress;
    QString clashApiSecret;
    bool tunEnabled = false;
    bool runningWithTun = false;
    std::optional<SingboxService::Clock::time_point> lastTunStopAt;
    // Bumped when the plain configuration is written, rescheduled or discarded: a pending
    // deletion runs only if nothing of these happened since it was planned.
    quint64 plainConfigVersion = 0;
    // Numbers the starts; a failing start removes the plain copy only if no newer one began.
    quint64 startSerial = 0;
    int startsUnderway = 0;
    // Counts the stops asked for: a core stopped on purpose during a start's check is not
    // an early exit to diagnose and start again.
    quint64 stopSerial = 0;
    std::optional<QString> configKey;
};

State& state() {
    static State s;
    return s;
}

void changed() {
    emit SingboxService::notifier()->stateChanged();
}

const std::array<QString, 5> kCacheFiles = {
    QStringLiteral("cache.db"), QStringLiteral("cache.db-journal"), QStringLiteral("cache.db.lock"),
    QStringLiteral("cache.db-wal"), QStringLiteral("cache.db-shm")};

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const CoreHostError& e) {
        return e.message().isEmpty() ? e.code() : e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// Each start gets its own control-API secret, so a secret seen by another local program
// (the plain configuration lives on disk for a moment) is useless after the next start.
QString freshSecret() {
    std::array<quint32, 4> words{};
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(words.data()), sizeof(words)).toHex());
}

int controlApiPortOf(const std::optional<QString>& address) {
    if (!address)
        return SingboxService::kControlApiPortStart;
    bool ok = false;
    const int port = address->mid(address->lastIndexOf(QLatin1Char(':')) + 1).toInt(&ok);
    return ok ? port : SingboxService::kControlApiPortStart;
}

void setPorts(int mixedPort, int apiPort) {
    state().mixedPort = mixedPort;
    state().clashApiAddress = QStringLiteral("127.0.0.1:") + QString::number(apiPort);
    changed();
}

// The configuration for the current ports and TUN flag, with a new control-API secret. It
// is built on a worker thread, since thousands of nodes take a while.
QCoro::Task<QString> buildConfig(SingboxService::SharedNodeList nodes, int mixedPort, int apiPort,
                                 bool enableTun) {
    state().clashApiSecret = freshSecret();
    auto build = [nodes = std::move(nodes),
                  allowLan = Preferences::boolean(QStringLiteral("allow_lan"), false), apiPort,
                  enableTun, mixedPort, baseDir = appSupportDirectory(),
                  regionGroups = config::isNotFalse(u"show_region_groups"),
                  secret = state().clashApiSecret.toStdString()] {
        return QString::fromStdString(SingboxConfigBuilder::buildConfigForNodes(
            *nodes, allowLan, apiPort, enableTun, mixedPort, baseDir, regionGroups, secret));
    };
    co_return co_await onWorkerThread(std::move(build));
}

// Creates `path` afresh with owner-only permissions and writes `bytes` in full. A failure
// is a start failure the user reads: translated, naming the file and the system's reason.
void writeOwnerOnly(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                                   QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                         file.write(bytes) == bytes.size() && file.flush();
    if (!written)
        throw CoreStartError(trId("singbox.start_failed_detail")
                                 .arg(trId("singbox.config_write_failed")
                                          .arg(path + QStringLiteral(": ") + file.errorString())));
}

QString plainConfigPath() {
    return SingboxBinary::configPath() + QStringLiteral(".tmp");
}

// The plain copy holds every node's credentials and the control-API secret: it goes as
// soon as the core has read it or is gone.
void discardPlainConfig() {
    ++state().plainConfigVersion;
    QFile::remove(plainConfigPath());
}

// Only the newest deletion runs, so a quick second start keeps its file for the full
// lifetime.
void scheduleConfigCleanup() {
    const quint64 version = ++state().plainConfigVersion;
    QTimer::singleShot(timings().plainConfigLifetime, SingboxService::notifier(), [version] {
        if (state().plainConfigVersion == version)
            discardPlainConfig();
    });
}

// While no start is under way, an exit is the core's own: its configuration has no reader
// left. (A start replaces the running core and handles its own file.)
void discardPlainConfigOnCoreExit() {
    if (state().startsUnderway == 0)
        discardPlainConfig();
}

// Counts a start as under way for as long as it lives.
class StartUnderway {
public:
    StartUnderway() { ++state().startsUnderway; }
    ~StartUnderway() { --state().startsUnderway; }
    StartUnderway(const StartUnderway&) = delete;
    StartUnderway& operator=(const StartUnderway&) = delete;
};

// Building, encrypting and writing a large configuration needs several copies of its text
// for a moment; freed, they would stay in the worker's arena for the whole run. Given back
// to the system off the UI thread.
QCoro::Task<> givePeakBack() {
#ifdef __GLIBC__
    auto trim = [] { return malloc_trim(0); };
    co_await onWorkerThread(std::move(trim));
#else
    co_return;
#endif
}

QCoro::Task<> invokeStart(QString binaryPath, QString plainPath) {
    CoreHost& host = coreHost();
    QObject::connect(&host, &CoreHost::coreExited, SingboxService::notifier(),
                     &SingboxServiceSignals::coreExited, Qt::UniqueConnection);
    const bool started = co_await host.start(binaryPath, plainPath, state().tunEnabled);
    if (!started)
        throw CoreStartError(trId("singbox.start_failed"));
    scheduleConfigCleanup();
    changed();
    emit SingboxService::notifier()->coreLaunched();
}

QCoro::Task<bool> stillRunningAfterCheckDelay() {
    co_await QCoro::sleepFor(timings().coreStartCheck);
    co_return SingboxService::isRunning();
}

QString lastLine(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.mid(trimmed.lastIndexOf(QLatin1Char('\n')) + 1).trimmed();
}

struct Diagnosis {
    bool passed = false;
    QString reason;
};

// The core died within the start check: let it judge its own configuration.
QCoro::Task<Diagnosis> diagnoseEarlyExit(QString binaryPath, QString plainPath) {
    Diagnosis diagnosis{false, trId("singbox.process_exited_early")};
    try {
        const CoreCheckResult check = co_await runCoreCheck(binaryPath, plainPath);
        diagnosis.passed = check.exitCode == 0;
        if (const QString err = lastLine(check.standardError); !err.isEmpty())
            diagnosis.reason = err;
        else if (const QString out = lastLine(check.standardOutput); !out.isEmpty())
            diagnosis.reason = out;
        appLogger.e(QStringLiteral("[SingboxService] sing-box check: passed=") +
                    boolText(diagnosis.passed) + QStringLiteral(", stderr=") + check.standardError +
                    QStringLiteral(", stdout=") + check.standardOutput);
    } catch (const std::exception& e) {
        appLogger.e(QStringLiteral("[SingboxService] sing-box check failed: ") +
                    QString::fromUtf8(e.what()));
        diagnosis = {false, trId("singbox.process_exited_early")};
    }
    co_return diagnosis;
}

// A valid configuration whose core still died: most often a damaged cache file.
QCoro::Task<bool> retryAfterCacheCleanup(QString binaryPath, QString plainPath) {
    appLogger.w(QStringLiteral(
        "[SingboxService] config OK but process exited; clearing cache.db and retrying once"));
    SingboxService::_clearCacheFile();
    try {
        co_await invokeStart(binaryPath, plainPath);
        const bool recovered = co_await stillRunningAfterCheckDelay();
        if (recovered) {
            appLogger.i(QStringLiteral("[SingboxService] recovered after cache.db cleanup"));
            co_return true;
        }
    } catch (const std::exception& e) {
        appLogger.e(QStringLiteral("[SingboxService] retry after cache cleanup failed: ") +
                    QString::fromUtf8(e.what()));
    }
    co_return false;
}

// Steps from the host's start to the verdict; platform errors are left to the caller.
QCoro::Task<> startAndVerify(QString binaryPath, QString plainPath) {
    const quint64 stops = state().stopSerial;
    co_await invokeStart(binaryPath, plainPath);
    const bool running = co_await stillRunningAfterCheckDelay();
    if (running)
        co_return;
    if (state().stopSerial != stops) {
        appLogger.d(QStringLiteral("[SingboxService] stopped during the start check"));
        throw CoreStartError(trId("singbox.start_failed"));
    }
    const Diagnosis diagnosis = co_await diagnoseEarlyExit(binaryPath, plainPath);
    if (diagnosis.passed) {
        const bool recovered = co_await retryAfterCacheCleanup(binaryPath, plainPath);
        if (recovered)
            co_return;
    }
    throw CoreStartError(trId("singbox.start_failed_detail").arg(diagnosis.reason));
}

bool speaksOfMissingFile(const QString& message) {
    const QString lower = message.toLower();
    for (const char* phrase : {"doesn't exist", "does not exist", "not found", "no such file"})
        if (lower.contains(QLatin1String(phrase)))
            return true;
    return false;
}

// Turns a host failure into the text users see; a missing executable is reinstalled and
// started once more.
QCoro::Task<> recoverFromHostError(CoreHostError error, QString plainPath) {
    if (error.code() == QStringLiteral("AUTH_CANCELLED"))
        throw CoreStartError(trId("singbox.auth_cancelled"));
    if (error.code() == corehost::kElevationFailed) {
        // The platform's own words are for the log; the user is told what to do.
        appLogger.w(QStringLiteral("[SingboxService] elevation failed: ") + error.message() +
                    QStringLiteral(" ") + error.details());
        throw CoreStartError(trId("singbox.elevation_unavailable"));
    }
    const QString message = error.message().trimmed();
    const QString details = error.details().trimmed();
    const QString msg = !message.isEmpty()   ? message
                        : !details.isEmpty() ? details
                                             : trId("singbox.unknown_error");
    const QString suffix =
        details.isEmpty() ? QString() : QStringLiteral(" (") + details + QStringLiteral(")");
    if (!speaksOfMissingFile(msg))
        throw CoreStartError(trId("singbox.start_failed_detail").arg(msg + suffix));

    std::exception_ptr retryFailure;
    try {
        co_await SingboxBinary::ensureBinaryFromAssetsIfMissing(true);
        co_await invokeStart(SingboxBinary::resolveRunnableBinaryPath(), plainPath);
    } catch (...) {
        retryFailure = std::current_exception();
    }
    if (retryFailure)
        throw CoreStartError(
            trId("singbox.start_failed_detail")
                .arg(msg + suffix + QStringLiteral("; retry: ") + describe(retryFailure)));
}

} // namespace

// --- State ---------------------------------------------------------------------------------

const SingboxService::SharedNodeList& SingboxService::lastNodes() {
    return state().lastNodes;
}

std::optional<int> SingboxService::mixedPort() {
    return state().mixedPort;
}

std::optional<QString> SingboxService::clashApiAddress() {
    return state().clashApiAddress;
}

QString SingboxService::clashApiSecret() {
    return state().clashApiSecret;
}

bool SingboxService::tunEnabled() {
    return state().tunEnabled;
}

void SingboxService::setTunEnabled(bool enabled) {
    if (state().tunEnabled == enabled)
        return;
    state().tunEnabled = enabled;
    changed();
}

bool SingboxService::runningWithTun() {
    return state().runningWithTun;
}

std::optional<SingboxService::Clock::time_point> SingboxService::lastTunStopAt() {
    return state().lastTunStopAt;
}

SingboxServiceSignals* SingboxService::notifier() {
    static auto* notifier = [] {
        auto* created = new SingboxServiceSignals(QCoreApplication::instance());
        QObject::connect(created, &SingboxServiceSignals::coreExited, created,
                         &discardPlainConfigOnCoreExit);
        return created;
    }();
    return notifier;
}

void SingboxService::resetForTest() {
    TrafficMonitor::stop();
    // Pending deletions and starts of an earlier test must not touch this one's files.
    const State previous = state();
    state() = State{};
    state().plainConfigVersion = previous.plainConfigVersion + 1;
    state().startSerial = previous.startSerial + 1;
    state().startsUnderway = previous.startsUnderway;
    state().stopSerial = previous.stopSerial;
}

void SingboxService::setControlApiForTest(const QString& address, const QString& secret) {
    state().clashApiAddress = address;
    state().clashApiSecret = secret;
}

void SingboxService::setMixedPortForTest(std::optional<int> port) {
    state().mixedPort = port;
}

// --- Ports ---------------------------------------------------------------------------------

int SingboxService::_findFreePort(int start) {
    for (int i = 0; i < kPortAttempts; ++i) {
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, quint16(start + i)))
            return start + i;
    }
    return start;
}

// --- Starting ------------------------------------------------------------------------------

QCoro::Task<> SingboxService::connectWithNodes(NodeList nodes, bool enableTun,
                                               bool reuseCurrentPorts) {
    co_await connectWithNodes(std::make_shared<const NodeList>(std::move(nodes)), enableTun,
                              reuseCurrentPorts);
}

QCoro::Task<> SingboxService::connectWithNodes(SharedNodeList nodes, bool enableTun,
                                               bool reuseCurrentPorts) {
    if (!nodes)
        nodes = std::make_shared<const NodeList>();
    state().lastNodes = nodes;
    const int mixed = reuseCurrentPorts && state().mixedPort ? *state().mixedPort
                                                             : _findFreePort(kMixedPortStart);
    const int api = reuseCurrentPorts ? controlApiPortOf(state().clashApiAddress)
                                      : _findFreePort(kControlApiPortStart);
    setPorts(mixed, api);
    appLogger.d(QStringLiteral("[SingboxService] connectWithNodes: %1 nodes, inbound=%2, "
                               "clashApi=%3, tun=%4")
                    .arg(nodes->size())
                    .arg(mixed)
                    .arg(api)
                    .arg(boolText(enableTun)));
    QString configJson = co_await buildConfig(std::move(nodes), mixed, api, enableTun);

    state().tunEnabled = enableTun;
    if (enableTun)
        co_await _waitForTunCleanupIfNeeded();
    state().runningWithTun = state().tunEnabled;
    changed();
    co_await startWithConfig(std::move(configJson));
    TrafficMonitor::start();
}

QCoro::Task<> SingboxService::_startWithFixedPorts(SharedNodeList nodes, int mixedPort,
                                                   int apiPort) {
    setPorts(mixedPort, apiPort);
    QString configJson =
        co_await buildConfig(std::move(nodes), mixedPort, apiPort, state().tunEnabled);
    if (state().tunEnabled)
        co_await _waitForTunCleanupIfNeeded();
    state().runningWithTun = state().tunEnabled;
    changed();
    co_await startWithConfig(std::move(configJson));
    // The restarted core has a new secret and stop() ended the old feed: follow the new one.
    TrafficMonitor::start();
    appLogger.d(QStringLiteral("[SingboxService] restarted with fixed ports: inbound=%1, "
                               "clashApi=%2, tun=%3")
                    .arg(mixedPort)
                    .arg(apiPort)
                    .arg(boolText(state().tunEnabled)));
}

QCoro::Task<> SingboxService::_waitForTunCleanupIfNeeded() {
    const auto stoppedAt = state().lastTunStopAt;
    state().lastTunStopAt.reset();
    if (!stoppedAt)
        co_return;
    const auto elapsed = Clock::now() - *stoppedAt;
    if (elapsed >= timings().tunStopWait)
        co_return;
    const auto remaining =
        std::chrono::duration_cast<std::chrono::milliseconds>(timings().tunStopWait - elapsed);
    appLogger.d(
        QStringLiteral("[SingboxService] waiting %1ms for WinTun cleanup").arg(remaining.count()));
    co_await QCoro::sleepFor(remaining);
}

QString SingboxService::_getConfigKey() {
    if (!state().configKey)
        state().configKey = QString::fromLatin1(kPackageName);
    return *state().configKey;
}

QCoro::Task<> SingboxService::startWithConfig(QString configJson) {
    appLogger.d(QStringLiteral("[SingboxService] startWithConfig called, configJson length=") +
                QString::number(configJson.size()));
    QString binaryPath = SingboxBinary::resolveRunnableBinaryPath();
    const QString configPath = SingboxBinary::configPath();
    if (!QFile::exists(binaryPath)) {
        co_await SingboxBinary::ensureBinaryFromAssetsIfMissing();
        binaryPath = SingboxBinary::resolveRunnableBinaryPath();
        if (!QFile::exists(binaryPath))
            throw CoreStartError(trId("singbox.binary_missing"));
    }

    const QString plainPath = plainConfigPath();
    const StartUnderway underway;
    const quint64 serial = ++state().startSerial;
    // An earlier start's pending deletion of the plain copy must not remove the one this
    // start is about to write before the core has read it.
    ++state().plainConfigVersion;
    if (!state().tunEnabled)
        _removeForeignCacheFiles();
    // Both copies hold node credentials and the control-API secret: owner-only. Encrypting
    // and writing a large configuration takes a while: a worker thread does it.
    auto write = [configJson = std::move(configJson), configPath, plainPath,
                  key = _getConfigKey()] {
        QFile::remove(configPath);
        QFile::remove(plainPath);
        writeOwnerOnly(configPath, CryptoHelper::encrypt(configJson, key).toUtf8());
        writeOwnerOnly(plainPath, configJson.toUtf8());
        return true;
    };
    std::exception_ptr failure;
    try {
        co_await onWorkerThread(std::move(write));
        co_await givePeakBack();
        std::optional<CoreHostError> hostError;
        try {
            co_await startAndVerify(binaryPath, plainPath);
        } catch (const CoreHostError& e) {
            hostError = e;
        }
        if (hostError)
            co_await recoverFromHostError(*hostError, plainPath);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // No core reads this copy any more (a newer start owns the file if there is one).
        if (state().startSerial == serial)
            discardPlainConfig();
        std::rethrow_exception(failure);
    }
}

QCoro::Task<bool> SingboxService::restartCore() {
    if (!state().lastNodes || state().lastNodes->empty())
        co_return false;
    const int mixed = state().mixedPort.value_or(kMixedPortStart);
    const int api = controlApiPortOf(state().clashApiAddress);
    try {
        co_await stop();
        co_await _startWithFixedPorts(state().lastNodes, mixed, api);
        co_return true;
    } catch (const CoreHostError&) {
        throw;
    } catch (const std::exception& e) {
        appLogger.e(QStringLiteral("[SingboxService] restartCore failed: ") +
                    QString::fromUtf8(e.what()));
    }
    co_return false;
}

// --- Stopping ------------------------------------------------------------------------------

QCoro::Task<> SingboxService::stop() {
    ++state().stopSerial;
    TrafficMonitor::stop();
    // Whatever reads it is about to go; at start-up this also removes a copy that a crash
    // of an earlier run left behind.
    discardPlainConfig();
    const bool wasTun = state().runningWithTun;
    state().runningWithTun = false;
    appLogger.d(QStringLiteral("[SingboxService] stop called"));
    co_await coreHost().stop();
    _killOrphanedDesktopProcesses();
    if (wasTun)
        state().lastTunStopAt = Clock::now();
    changed();
    appLogger.d(QStringLiteral("[SingboxService] stop done"));
}

void SingboxService::_killOrphanedDesktopProcesses() {
    try {
        const auto results =
            OrphanKiller::killProcesses(SingboxBinary::resolveRunnableBinaryPath());
        for (const OrphanKillResult& result : results) {
            if (result.killed)
                appLogger.d(QStringLiteral("[SingboxService] killed orphaned PID ") +
                            QString::number(result.pid));
            else
                appLogger.d(QStringLiteral("[SingboxService] taskkill PID ") +
                            QString::number(result.pid) +
                            QStringLiteral(" failed (may need elevation)"));
        }
    } catch (...) {
        // Leftovers are best effort: a core we cannot see or kill is not the caller's failure.
    }
}

bool SingboxService::isRunning() {
    const bool running = coreHost().isRunning();
    appLogger.d(QStringLiteral("[SingboxService] isRunning=") + boolText(running));
    return running;
}

void SingboxService::_clearCacheFile() {
    try {
        const QDir base(appSupportDirectory());
        for (const QString& name : kCacheFiles) {
            QFile file(base.filePath(name));
            if (!file.exists())
                continue;
            if (file.remove())
                appLogger.i(QStringLiteral("[SingboxService] removed stale ") + name);
            else
                appLogger.d(QStringLiteral("[SingboxService] failed to remove ") + name +
                            QStringLiteral(": ") + file.errorString());
        }
    } catch (const std::exception& e) {
        appLogger.d(QStringLiteral("[SingboxService] _clearCacheFile error: ") +
                    QString::fromUtf8(e.what()));
    }
}

void SingboxService::_removeForeignCacheFiles() {
#ifdef Q_OS_UNIX
    // A core that ran with administrator rights may have left its cache owned by root (its
    // supervisor hands the files back, but not if it was killed itself). A core running as
    // the user cannot open such a cache: start without it rather than fail once.
    const QDir base(appSupportDirectory());
    for (const QString& name : kCacheFiles) {
        const QFileInfo info(base.filePath(name));
        if (!info.exists() || info.ownerId() == ::getuid())
            continue;
        if (QFile::remove(info.filePath()))
            appLogger.i(QStringLiteral("[SingboxService] removed ") + name +
                        QStringLiteral(" left by an elevated core"));
        else
            appLogger.w(QStringLiteral("[SingboxService] cannot remove ") + name +
                        QStringLiteral(" left by an elevated core"));
    }
#endif
}

void SingboxService::forgetAccount() {
    state().lastNodes.reset();
    discardPlainConfig();
    QFile::remove(SingboxBinary::configPath());
    _clearCacheFile();
    changed();
}

// --- System proxy --------------------------------------------------------------------------

QCoro::Task<> SingboxService::setSystemProxy() {
    const auto port = state().mixedPort;
    bool enabled = false;
    if (port)
        enabled = co_await SystemProxy::enable(quint16(*port));
    if (!enabled)
        throw SystemProxyError(trId("singbox.system_proxy_failed"));
}

QCoro::Task<> SingboxService::clearSystemProxy() {
    const bool cleared = co_await SystemProxy::clear();
    if (!cleared)
        throw SystemProxyError(trId("singbox.system_proxy_failed"));
}

} // namespace ovelin
