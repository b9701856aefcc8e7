#pragma once

#include <QObject>

class QSocketNotifier;

namespace fakecore {

// Turns SIGTERM and SIGINT (and SIGUSR1 when asked) into a signal on the event loop (a
// signal handler may do almost nothing itself, so it only writes a byte to a pipe). One
// instance per process.
class SignalWatcher : public QObject {
    Q_OBJECT
public:
    explicit SignalWatcher(QObject* parent = nullptr, bool watchUser1 = false);
    ~SignalWatcher() override;

signals:
    void terminationRequested(int signalNumber);
    void user1Received();

private:
    void onPipeReadable();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace fakecore
