#pragma once

#include <QObject>

class QCoreApplication;
class QSocketNotifier;

namespace ovelin {

class StartupApp;

// Turns the system's requests to end the client (SIGTERM, SIGINT, SIGHUP on Linux; the
// console control events on Windows; a session end comes through Qt) into one Qt signal, delivered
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

// Every way the client is asked to end leads through `root`'s clean-up: an exit request of
// the system starts it and its end quits `app`; a quit that the platform issues by itself
// (the session manager ending the session) waits for it before the process goes. Saving
// the session (commitData) is no reason to end: nothing here listens to it.
void routeExitRequests(QCoreApplication& app, StartupApp& root);

} // namespace ovelin
