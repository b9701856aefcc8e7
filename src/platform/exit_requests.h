#pragma once

#include <QObject>

class QSocketNotifier;

namespace ovelin {

// Turns the system's requests to end the client (SIGTERM, SIGINT, SIGHUP on Linux; the
// console and session-end events on Windows come through Qt) into one Qt signal, delivered
// on the event loop so that the clean-up can run asynchronously.
class ExitRequests : public QObject {
    Q_OBJECT
public:
    static ExitRequests* instance();

signals:
    void exitRequested();

private:
    explicit ExitRequests(QObject* parent = nullptr);
    void onSignalPipe();

    QSocketNotifier* m_notifier = nullptr;
};

} // namespace ovelin
