#pragma once

#include <QObject>
#include <QTimer>

namespace ovelin {

// Moments after which what the client knows about its connection may be stale: the machine
// woke from sleep (logind's PrepareForSleep(false) on the system bus on Linux,
// WM_POWERBROADCAST's resume on Windows), or the network changed (reachability or the
// transport medium, as QNetworkInformation reports a new default route). Several in a row
// (a resume brings the network back too) become one `wokeOrMoved`, timings().networkSettle
// after the last.
class SystemEvents : public QObject {
    Q_OBJECT
public:
    static SystemEvents* instance();

    // Starts listening (once; later calls do nothing). Linux: `bus` names the D-Bus
    // connection logind is on, the system bus unless a test gives its own.
    void start();
    void startOn(const QString& busAddress);

    // For the platform's listeners and tests.
    void noteResume();
    void noteNetworkChange();

signals:
    void resumed();
    void networkChanged();
    void wokeOrMoved();

private:
    explicit SystemEvents(QObject* parent);
    void listenToLogind(const QString& busAddress);
    void listenToNetwork();
    void settle();

    bool m_started = false;
    QTimer m_settle;
};

} // namespace ovelin
