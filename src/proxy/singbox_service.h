#pragma once

#include <nlohmann/json.hpp>

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace ovelin {

// A start that did not bring the core up; what() is the translated text to show (UTF-8).
class CoreStartError : public std::runtime_error {
public:
    explicit CoreStartError(const QString& message);
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The system proxy could not be pointed at the core, or back; what() is translated text.
class SystemProxyError : public std::runtime_error {
public:
    explicit SystemProxyError(const QString& message);
};

// Change notifications of the core service, for screens that mirror its state.
class SingboxServiceSignals : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // Ports, control-API address, TUN flags or the running core changed.
    void stateChanged();
    // The host has launched a core for a start (its start check is still to come); its
    // control API opens a moment later.
    void coreLaunched();
    // The core launched by the last start has exited; `requested` when `stop` ended it.
    void coreExited(int exitCode, bool requested);
};

// Starts, checks, restarts and stops the proxy core and points the system proxy at it.
// Process-wide state, shared without locks on the event loop; callers serialise starts
// and stops themselves.
class SingboxService {
public:
    SingboxService() = delete;

    using NodeList = std::vector<nlohmann::ordered_json>;
    using SharedNodeList = std::shared_ptr<const NodeList>;
    using Clock = std::chrono::steady_clock;

    static constexpr int kControlApiPortStart = 12440;
    static constexpr int kMixedPortStart = 12450;
    static constexpr int kPortAttempts = 20;
    // The application's package name: the passphrase of the encrypted configuration copy.
    static constexpr const char* kPackageName = "app.ovelin";

    // --- State --------------------------------------------------------------------------
    // The nodes of the last start; null before the first.
    static const SharedNodeList& lastNodes();
    static std::optional<int> mixedPort();
    // "127.0.0.1:" + control API port.
    static std::optional<QString> clashApiAddress();
    // The control API's secret of the current start (32 hex digits); empty before a start.
    static QString clashApiSecret();
    // Enhanced mode: whether the core is (to be) started with a TUN inbound.
    static bool tunEnabled();
    static void setTunEnabled(bool enabled);
    // The TUN flag of the core that was last started; cleared by stop.
    static bool runningWithTun();
    static std::optional<Clock::time_point> lastTunStopAt();
    static SingboxServiceSignals* notifier();

    // --- Operations ---------------------------------------------------------------------
    // Picks ports (or keeps the current ones), builds the configuration for `nodes` and
    // starts the core on it, then the live traffic feed. Throws CoreStartError (or the
    // provisioning error of the executable) with a translated message.
    static QCoro::Task<> connectWithNodes(SharedNodeList nodes, bool enableTun = false,
                                          bool reuseCurrentPorts = false);
    static QCoro::Task<> connectWithNodes(NodeList nodes, bool enableTun = false,
                                          bool reuseCurrentPorts = false);
    // Starts the core on a ready-made configuration. Throws as connectWithNodes.
    static QCoro::Task<> startWithConfig(QString configJson);
    // Stops and starts the core again on the same ports, TUN flag and nodes. false when
    // there is nothing to restart or the restart failed (logged); a CoreHostError passes.
    static QCoro::Task<bool> restartCore();
    // Removes the plain configuration copy, stops the traffic feed and the core, then kills
    // leftover core processes.
    static QCoro::Task<> stop();
    static bool isRunning();
    // After sign-out: forgets the account's nodes and removes every file written for them
    // (the encrypted configuration, a plain copy not yet deleted, the core's cache). Call
    // with the core stopped.
    static void forgetAccount();
    // Points the system proxy at 127.0.0.1:mixedPort. Throws SystemProxyError.
    static QCoro::Task<> setSystemProxy();
    // Restores the system proxy. Throws SystemProxyError.
    static QCoro::Task<> clearSystemProxy();

    // --- Steps, reachable for tests -----------------------------------------------------
    static int _findFreePort(int start);
    static QCoro::Task<> _waitForTunCleanupIfNeeded();
    static void _clearCacheFile();
    // Removes cache files that belong to another user (an elevated core's leftovers).
    static void _removeForeignCacheFiles();
    static QString _getConfigKey();
    static void _killOrphanedDesktopProcesses();
    static QCoro::Task<> _startWithFixedPorts(SharedNodeList nodes, int mixedPort, int apiPort);

    // Forgets every piece of state (no process is touched).
    static void resetForTest();
    // Points the control API clients at `address` with `secret` without starting a core.
    static void setControlApiForTest(const QString& address, const QString& secret);
    // Sets the mixed inbound's port without starting a core.
    static void setMixedPortForTest(std::optional<int> port);
};

} // namespace ovelin
