/*
 * Carries Unix signals into the Qt event loop: the handler writes the signal number to a pipe as
 * one byte, and a notifier on the other end reads it and emits the matching Qt signal. The pipe is
 * global because a handler is given no object to work with.
 */
#include "signal_watcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace fakecore {

namespace {

int g_pipe[2] = {-1, -1};

extern "C" void onSignal(int signalNumber) {
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
}

} // namespace

SignalWatcher::SignalWatcher(QObject* parent, bool watchUser1)
    : QObject(parent) {
    // Handlers go in only once the pipe exists, so onSignal() has somewhere to write; without a
    // pipe, signals keep their current action.
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::onPipeReadable);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    if (watchUser1)
        sigaction(SIGUSR1, &action, nullptr);
}

SignalWatcher::~SignalWatcher() {
    // Handlers are removed before the pipe closes, so a late signal cannot write to a closed
    // descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGUSR1, SIG_DFL);
    delete m_notifier;
    ::close(g_pipe[0]);
    ::close(g_pipe[1]);
}

void SignalWatcher::onPipeReadable() {
    unsigned char byte = 0;
    // Takes one byte per call; the notifier fires again while more are waiting.
    if (::read(g_pipe[0], &byte, 1) != 1)
        return;
    if (byte == SIGUSR1)
        emit user1Received();
    else
        emit terminationRequested(byte);
}

} // namespace fakecore
