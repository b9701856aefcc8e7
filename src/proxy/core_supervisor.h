#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QTimer>

#include <chrono>
#include <deque>

namespace ovelin {

// Watches the running core for an exit nobody asked for (a crash, a kill, the system
// running out of memory) and keeps the user online around it:
//
// - at once: the system proxy goes back to the user's own setting (nothing listens on the
//   core's port any more), the reason is logged with the core's last lines and announced;
// - then the core is started again on the same ports, nodes and enhanced mode, after 1 s,
//   5 s and 30 s, at most three tries in five minutes; once it runs, the system proxy is
//   pointed at it again if it was before;
// - past that it gives up and says so; `retryNow` starts over.
//
// A deliberate stop (sign-out, quit, a mode switch) made meanwhile cancels a pending try.
// Off until enabled: the client enables it, tests that want it do too.
class CoreSupervisor : public QObject {
    Q_OBJECT
public:
    static CoreSupervisor* instance();

    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }
    // Gave up after the last death; a retry is up to the user.
    bool gaveUp() const { return m_gaveUp; }
    // The reason of the last unexpected exit, translated; empty when there was none.
    QString lastReason() const { return m_reason; }

    // Tries a restart now, the count of tries starting over.
    void retryNow();
    // After a resume or a network change: true when the core runs and its control API
    // answers; otherwise it is handled as a death (proxy restored, restarts) and false.
    QCoro::Task<bool> checkAlive();
    // Forgets everything (tests); pending tries are cancelled.
    void resetForTest();

    // The translated reason for an exit: "exit code N" or "signal N (NAME)".
    static QString exitReason(int exitCode, bool bySignal);

signals:
    // The core died; the system proxy has been restored (`proxyWasOn`: it pointed at the
    // core). `reason` is translated.
    void coreDied(QString reason, bool proxyWasOn);
    // A restart try begins.
    void restarting();
    // The core runs again; `proxyOn`: the system proxy points at it.
    void recovered(bool proxyOn);
    // No more tries; `reason` is the last death's (or start failure's), translated.
    void givenUp(QString reason);

private:
    explicit CoreSupervisor(QObject* parent);
    void onCoreExited(int exitCode, bool requested);
    QCoro::Task<> handleDeath(QString reason, bool replaceRunning = false);
    void scheduleTry();
    QCoro::Task<> tryRestart(quint64 generation);
    void giveUp();

    using Clock = std::chrono::steady_clock;
    bool m_enabled = false;
    bool m_gaveUp = false;
    bool m_proxyWanted = false;
    // The core to restart still runs but does not answer: the restart replaces it.
    bool m_replaceRunning = false;
    // Bumped by a reset or a retry: a try of an older round does nothing.
    quint64 m_generation = 0;
    // The stop count of the core service when this round began: a stop made by someone
    // else since means the core is not wanted any more.
    quint64 m_stopsSeen = 0;
    QString m_reason;
    std::deque<Clock::time_point> m_tries;
    QTimer m_timer;
};

} // namespace ovelin
