#include "platform/end_with_client.h"

#include <QProcess>

#if defined(Q_OS_LINUX)
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include "platform/core_process_win.h"
#endif

namespace ovelin {

void endWithClient(QProcess& process) {
#if defined(Q_OS_LINUX)
    const pid_t client = ::getpid();
    // Runs in the child between fork and exec: async-signal-safe calls only.
    process.setChildProcessModifier([client] {
        if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0)
            ::_exit(127);
        // The client may have died before the request took effect: then no signal comes.
        if (::getppid() != client)
            ::_exit(127);
    });
#elif defined(Q_OS_WIN)
    QObject::connect(&process, &QProcess::started, &process,
                     [&process] { assignProcessIdToClientJob(process.processId()); });
#else
    Q_UNUSED(process);
#endif
}

} // namespace ovelin
