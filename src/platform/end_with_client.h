#pragma once

class QProcess;

namespace ovelin {

// Ties a child that `process` is about to start to the client's life: when the client ends,
// however it ends (a crash, kill -9), the system ends the child too. Call before start.
//
// Linux: the kernel sends SIGKILL to the child when the thread that started it exits
// (PR_SET_PDEATHSIG). A set-uid program (pkexec) drops that on exec; such a chain must
// watch its parent itself. Windows: the child joins a job object that the client holds
// open and that kills its members when it closes. Elsewhere: nothing.
void endWithClient(QProcess& process);

} // namespace ovelin
