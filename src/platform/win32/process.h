#pragma once

#include "platform/win32/unique_handle.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace ovelin::win32 {

// Quotes one argument so that CommandLineToArgvW (and the C runtime) gives it back
// unchanged: untouched when it has no blank and no quote, else in quotes with the
// backslashes before a quote (and before the closing one) doubled.
std::wstring quoteArgument(std::wstring_view argument);
// The whole command line: the program, then each argument, quoted.
std::wstring commandLine(std::wstring_view program, const std::vector<std::wstring>& arguments);

// A job object whose members the system kills when its last handle closes
// (JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE), also when the holder crashes.
class KillOnCloseJob {
public:
    // An empty job on failure (`error` says why); `valid()` tells.
    explicit KillOnCloseJob(std::error_code& error);
    bool valid() const { return bool(m_job); }
    HANDLE get() const { return m_job.get(); }

private:
    UniqueHandle m_job;
};

// The job of this process's cores: created on first use and never closed, so that it goes
// (with its members) when the process goes. Null when it could not be made.
HANDLE clientJob();
// Adds a process to clientJob() unless it is a member already; the handle needs
// PROCESS_SET_QUOTA, PROCESS_TERMINATE and PROCESS_QUERY_LIMITED_INFORMATION.
std::error_code assignToClientJob(HANDLE process);
// Opens `processId` and adds it to clientJob().
std::error_code assignProcessIdToClientJob(DWORD processId);

// The start-up information that makes CreateProcessW create the process inside a job
// (PROC_THREAD_ATTRIBUTE_JOB_LIST), so that not one instruction of it runs outside. Pass
// startupInfo() with `flags | extraFlags()`; it must live until CreateProcessW returns.
class JobStartupInfo {
public:
    // `base` is copied (standard handles and all); `job` must stay open meanwhile.
    JobStartupInfo(const STARTUPINFOW& base, HANDLE job, std::error_code& error);
    ~JobStartupInfo();
    JobStartupInfo(const JobStartupInfo&) = delete;
    JobStartupInfo& operator=(const JobStartupInfo&) = delete;

    STARTUPINFOW* startupInfo() { return &m_info.StartupInfo; }
    static constexpr DWORD extraFlags() { return EXTENDED_STARTUPINFO_PRESENT; }

private:
    HANDLE m_job;
    std::vector<char> m_attributes;
    STARTUPINFOEXW m_info{};
};

struct StartedProcess {
    UniqueHandle process;
    DWORD processId = 0;
};

// Starts `program` directly (CreateProcessW, no shell, no console window) with the quoted
// command line, in `workingDirectory` when not empty; created inside `job` when given.
StartedProcess startProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
                            const std::wstring& workingDirectory, HANDLE job,
                            std::error_code& error);

// Starts `program` through the shell's "runas" verb (ShellExecuteExW), which asks for
// administrator rights. ERROR_CANCELLED in `error` when the user declines the prompt.
// Blocks until the prompt is answered.
StartedProcess startElevated(const std::wstring& program,
                             const std::vector<std::wstring>& arguments,
                             const std::wstring& workingDirectory, std::error_code& error);

// Waits up to `milliseconds` for the process to end; true when it has.
bool waitForExit(HANDLE process, DWORD milliseconds);
// The exit code, or STILL_ACTIVE while it runs.
DWORD exitCode(HANDLE process);

} // namespace ovelin::win32
