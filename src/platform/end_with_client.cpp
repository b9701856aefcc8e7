#include "platform/end_with_client.h"

#include <QProcess>

#if defined(Q_OS_LINUX)
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include "platform/core_process_win.h"
#include "platform/win32/process.h"

#include <memory>
#include <optional>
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
    // Created inside the client's job, so it never runs outside it. The start-up
    // information must outlive QProcess's CreateProcessW call, hence kept by the modifier.
    auto startup = std::make_shared<std::optional<win32::JobStartupInfo>>();
    process.setCreateProcessArgumentsModifier([startup](QProcess::CreateProcessArguments* args) {
        startup->reset();
        const HANDLE job = win32::clientJob();
        if (!job)
            return;
        std::error_code error;
        startup->emplace(*args->startupInfo, job, error);
        if (error) {
            startup->reset();
            return;
        }
        args->startupInfo = (*startup)->startupInfo();
        args->flags |= win32::JobStartupInfo::extraFlags();
    });
    // Where that was not possible it joins once started (a member already is left alone).
    QObject::connect(&process, &QProcess::started, &process,
                     [&process] { assignProcessIdToClientJob(process.processId()); });
#else
    Q_UNUSED(process);
#endif
}

} // namespace ovelin
