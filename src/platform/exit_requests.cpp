#include "platform/exit_requests.h"

#include "shell/startup_app.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_WIN
#include "platform/win32/console_exit.h"

#include <QWinEventNotifier>
#endif

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace ovelin {

#ifdef Q_OS_UNIX
namespace {

int g_signalPipe[2] = {-1, -1};

void onUnixSignal(int signo) {
    // Only async-signal-safe work here: hand the signal number to the event loop.
    const char byte = char(signo);
    [[maybe_unused]] auto n = ::write(g_signalPipe[0], &byte, 1);
}

} // namespace
#endif

ExitRequests::ExitRequests(QObject* parent)
    : QObject(parent) {
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) == 0) {
        m_notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &ExitRequests::onSignalPipe);
        struct sigaction action {};
        action.sa_handler = onUnixSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int signo : {SIGTERM, SIGINT, SIGHUP})
            sigaction(signo, &action, nullptr);
    }
#endif
#ifdef Q_OS_WIN
    // Ctrl+C, Ctrl+Break and closing the console of a console start; a session end of the
    // windowed client reaches Qt as a quit instead (see routeExitRequests).
    if (!win32::ConsoleExitEvents::install()) {
        auto* notifier = new QWinEventNotifier(win32::ConsoleExitEvents::requested(), this);
        connect(notifier, &QWinEventNotifier::activated, this, [this, notifier] {
            notifier->setEnabled(false);
            emit exitRequested();
        });
        // A console close waits in its handler for this, then the system ends the process.
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                [] { win32::ConsoleExitEvents::cleanupFinished(); });
    }
#endif
}

ExitRequests* ExitRequests::instance() {
    static ExitRequests* requests = new ExitRequests(QCoreApplication::instance());
    return requests;
}

void routeExitRequests(QCoreApplication& app, StartupApp& root) {
    QObject::connect(ExitRequests::instance(), &ExitRequests::exitRequested, &root,
                     &StartupApp::handleExitRequest);
    QObject::connect(&root, &StartupApp::exitAllowed, &app, &QCoreApplication::quit);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &root,
                     &StartupApp::finishCleanupBeforeQuit);
}

void ExitRequests::onSignalPipe() {
#ifdef Q_OS_UNIX
    char byte = 0;
    [[maybe_unused]] auto n = ::read(g_signalPipe[1], &byte, 1);
#endif
    emit exitRequested();
}

} // namespace ovelin
