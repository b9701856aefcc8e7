#pragma once

#include <windows.h>

#include <system_error>

namespace ovelin::win32 {

// The console's requests to end the process (Ctrl+C, Ctrl+Break, the console window
// closed, log-off, shut-down) turned into a manual-reset event that an event loop waits
// on, so that the clean-up runs there and not in the handler's thread.
//
// For a close, log-off or shut-down the system ends the process as soon as the handler
// returns, so the handler waits (up to `closeGrace`) until cleanupFinished() is called.
class ConsoleExitEvents {
public:
    static std::error_code install(DWORD closeGraceMilliseconds = 4500);
    // Signalled once an end was requested; null before install().
    static HANDLE requested();
    // The control event that arrived last (CTRL_C_EVENT, CTRL_CLOSE_EVENT, …).
    static DWORD lastEvent();
    static void cleanupFinished();
};

} // namespace ovelin::win32
