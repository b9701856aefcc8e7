#include "proxy/core_supervisor.h"

#include "platform/core_host.h"
#include "platform/system_proxy.h"
#include "proxy/singbox_clash_api.h"
#include "proxy/singbox_service.h"
#include "shell/app_logger.h"
#include "shell/localization.h"
#include "shell/timings.h"

#include <QCoreApplication>

#include <array>
#include <cstring>

#ifdef Q_OS_UNIX
#include <csignal>
#endif

namespace ovelin {

namespace {

// How many of the core's last lines go to the log with its death.
constexpr int kLoggedLines = 10;
constexpr std::size_t kMaxTries = 3;

QString signalName(int number) {
#if defined(Q_OS_UNIX) && defined(__GLIBC__)
    if (const char* name = sigabbrev_np(number))
        return QStringLiteral("SIG") + QString::fromLatin1(name);
#endif
    Q_UNUSED(number);
    return {};
}

} // namespace

CoreSupervisor* CoreSupervisor::instance() {
    static auto* supervisor = new CoreSupervisor(QCoreApplication::instance());
    return supervisor;
}

CoreSupervisor::CoreSupervisor(QObject* parent)
    : QObject(parent) {
    connect(SingboxService::notifier(), &SingboxServiceSignals::coreExited, this,
            &CoreSupervisor::onCoreExited);
}

void CoreSupervisor::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled)
        ++m_generation;
}

void CoreSupervisor::resetForTest() {
    ++m_generation;
    m_enabled = false;
    m_gaveUp = false;
    m_proxyWanted = false;
    m_reason.clear();
    m_tries.clear();
}

QString CoreSupervisor::exitReason(int exitCode, bool bySignal) {
    if (!bySignal)
        return trId("singbox.core_exit_code").arg(exitCode);
    const QString name = signalName(exitCode);
    const QString number =
        name.isEmpty() ? QString::number(exitCode)
                       : QString::number(exitCode) + QStringLiteral(" (") + name + QLatin1Char(')');
    return trId("singbox.core_exit_signal").arg(number);
}

void CoreSupervisor::onCoreExited(int exitCode, bool requested) {
    // A start judges an exit during its own check; a stop asked for it.
    if (!m_enabled || requested || SingboxService::startUnderway())
        return;
    const CoreHost& host = coreHost();
    const QString reason = exitReason(exitCode, host.lastExitBySignal());
    appLogger.w(QStringLiteral("[CoreSupervisor] the core stopped on its own: ") + reason);
    const QStringList output = host.recentOutput();
    for (qsizetype i = std::max<qsizetype>(0, output.size() - kLoggedLines); i < output.size(); ++i)
        appLogger.w(QStringLiteral("[CoreSupervisor] core: ") + output.at(i));
    handleDeath(reason);
}

QCoro::Task<bool> CoreSupervisor::checkAlive() {
    QPointer self(this);
    if (!m_enabled || SingboxService::startUnderway())
        co_return true;
    if (!SingboxService::isRunning()) {
        appLogger.w(QStringLiteral("[CoreSupervisor] the core is gone after a resume or a "
                                   "network change"));
        co_await handleDeath(trId("singbox.core_not_running"));
        co_return false;
    }
    const quint64 stops = SingboxService::stopCount();
    const auto answer = co_await SingboxClashApi::fetchClashConfig();
    if (!self)
        co_return false;
    if (answer || SingboxService::stopCount() != stops || !SingboxService::isRunning())
        co_return true;
    appLogger.w(QStringLiteral("[CoreSupervisor] the core runs but its control API does not "
                               "answer; replacing it"));
    co_await handleDeath(trId("singbox.core_not_answering"), true);
    co_return false;
}

QCoro::Task<> CoreSupervisor::handleDeath(QString reason, bool replaceRunning) {
    QPointer self(this);
    const quint64 generation = ++m_generation;
    m_replaceRunning = replaceRunning;
    m_gaveUp = false;
    m_reason = reason;
    m_stopsSeen = SingboxService::stopCount();
    // Nothing listens on the port the system proxy names: every program of the user would
    // be offline until this is undone.
    m_proxyWanted = SystemProxy::pointsAtCore();
    if (m_proxyWanted) {
        const bool restored = co_await SystemProxy::clear();
        if (!self)
            co_return;
        if (!restored)
            appLogger.w(QStringLiteral("[CoreSupervisor] could not restore the system proxy"));
    }
    emit coreDied(reason, m_proxyWanted);
    if (generation == m_generation)
        scheduleTry();
}

void CoreSupervisor::scheduleTry() {
    const auto now = Clock::now();
    while (!m_tries.empty() && now - m_tries.front() >= timings().coreRestartWindow)
        m_tries.pop_front();
    if (m_tries.size() >= kMaxTries) {
        giveUp();
        return;
    }
    const std::array<milliseconds, kMaxTries> delays{
        timings().coreRestartFirst, timings().coreRestartSecond, timings().coreRestartThird};
    const milliseconds delay = delays.at(m_tries.size());
    appLogger.i(QStringLiteral("[CoreSupervisor] restarting the core in %1 ms (try %2 of %3)")
                    .arg(delay.count())
                    .arg(m_tries.size() + 1)
                    .arg(kMaxTries));
    const quint64 generation = m_generation;
    QTimer::singleShot(delay, this, [this, generation] { tryRestart(generation); });
}

QCoro::Task<> CoreSupervisor::tryRestart(quint64 generation) {
    QPointer self(this);
    if (generation != m_generation || !m_enabled)
        co_return;
    if (SingboxService::stopCount() != m_stopsSeen ||
        (SingboxService::isRunning() && !m_replaceRunning)) {
        // Someone stopped or started the core meanwhile: it is theirs now.
        appLogger.i(QStringLiteral("[CoreSupervisor] the core was stopped or started since; "
                                   "no restart"));
        co_return;
    }
    m_tries.push_back(Clock::now());
    emit restarting();
    bool restarted = false;
    try {
        restarted = co_await SingboxService::restartCore();
    } catch (const std::exception& e) {
        appLogger.w(QStringLiteral("[CoreSupervisor] restart failed: ") +
                    QString::fromUtf8(e.what()));
    }
    if (!self || generation != m_generation)
        co_return;
    // The restart's own stop is not someone else's.
    m_stopsSeen = SingboxService::stopCount();
    if (!restarted || !SingboxService::isRunning()) {
        scheduleTry();
        co_return;
    }
    bool proxyOn = false;
    if (m_proxyWanted) {
        if (const auto port = SingboxService::mixedPort()) {
            proxyOn = co_await SystemProxy::enable(quint16(*port));
            if (!self || generation != m_generation)
                co_return;
        }
    }
    appLogger.i(QStringLiteral("[CoreSupervisor] the core runs again; system proxy ") +
                (proxyOn ? QStringLiteral("pointed at it") : QStringLiteral("left off")));
    m_reason.clear();
    m_replaceRunning = false;
    emit recovered(proxyOn);
}

void CoreSupervisor::giveUp() {
    m_gaveUp = true;
    appLogger.e(QStringLiteral("[CoreSupervisor] the core keeps stopping; no more restarts "
                               "until asked: ") +
                m_reason);
    emit givenUp(m_reason);
}

void CoreSupervisor::retryNow() {
    const quint64 generation = ++m_generation;
    m_gaveUp = false;
    m_tries.clear();
    m_stopsSeen = SingboxService::stopCount();
    tryRestart(generation);
}

} // namespace ovelin
