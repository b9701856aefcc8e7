/*
 * Turns console control events into an event handle, using globals shared by the installing code
 * and the handler's thread. An event loop waits for the request, cleans up and reports that it has
 * finished, which releases a handler blocked on a close.
 */
#include "platform/win32/console_exit.h"

#include "platform/win32/text.h"

#include <atomic>

namespace ovelin::win32 {

namespace {

HANDLE g_requested = nullptr;
HANDLE g_finished = nullptr;
DWORD g_grace = 0;
// Holds 4294967295 until an event arrives; 0 would not do as the empty value because it is
// CTRL_C_EVENT.
std::atomic<DWORD> g_lastEvent{DWORD(-1)};

// Runs on a thread the system starts for the event.
BOOL WINAPI onControlEvent(DWORD event) {
    g_lastEvent = event;
    SetEvent(g_requested);
    switch (event) {
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        WaitForSingleObject(g_finished, g_grace);
        break;
    default:
        break;
    }
    // TRUE marks the event as handled, so the default handler does not end the process on Ctrl+C.
    return TRUE;
}

} // namespace

std::error_code ConsoleExitEvents::install(DWORD closeGraceMilliseconds) {
    if (g_requested)
        return {};
    // The grace time and both handles must be in place before the handler is registered, as it may
    // run at once.
    g_grace = closeGraceMilliseconds;
    g_requested = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    g_finished = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!g_requested || !g_finished)
        return lastError();
    if (!SetConsoleCtrlHandler(onControlEvent, TRUE))
        return lastError();
    return {};
}

HANDLE ConsoleExitEvents::requested() {
    return g_requested;
}

DWORD ConsoleExitEvents::lastEvent() {
    return g_lastEvent;
}

void ConsoleExitEvents::cleanupFinished() {
    if (g_finished)
        SetEvent(g_finished);
}

} // namespace ovelin::win32
