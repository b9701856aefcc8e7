#pragma once

namespace ovelin {

// The option the login-time guard runs: "--restore-proxy".
inline constexpr const char* kRestoreProxyOption = "--restore-proxy";

// The application's names, which place its data folder (the proxy journal) and its
// preferences; the client and the restore share them.
void setApplicationNames();

// Puts the user's own system proxy back from the journal a run left behind, without a
// window, a tray icon or a connection, and returns the exit code: 0 when nothing is left
// to restore, 1 when the journal could not be replayed (it stays for the next try). With
// launch at login on it changes nothing: the client's own start at login does the same
// replay, and must not have its fresh setting undone by this one. Needs a
// QCoreApplication.
int restoreProxyFromJournal();

// Runs the restore in a core application of its own (no window, no display needed) and
// gives its exit code; the command line's handling calls it for --restore-proxy.
int runRestoreProxy(int argc, char** argv);

} // namespace ovelin
