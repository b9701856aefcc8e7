/*
 * Starts child processes, directly or elevated, and ties processes to a job that ends them with
 * this one. Both start routes turn an argument list into one string through quoteArgument and hand
 * back an owned process handle with its id. startProcess can put the child into a job at creation,
 * through JobStartupInfo; startElevated takes no job, so membership needs a later call to
 * assignToClientJob. That function and its by-id variant share the single job held by clientJob.
 */
#include "platform/win32/process.h"

#include "platform/win32/text.h"

#include <shellapi.h>

#include <optional>

namespace ovelin::win32 {

// Backslashes are literal unless a quote follows, so they are counted and written out once the
// next character is known. The argument a\"b has one backslash before its quote, which gives 1 * 2
// + 1 = 3 backslashes and then the quote.
std::wstring quoteArgument(std::wstring_view argument) {
    // An empty argument needs the quotes too: it becomes "" and would otherwise vanish from the
    // command line. C:\dir passes untouched, as a backslash alone forces no quoting.
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring_view::npos)
        return std::wstring(argument);
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        if (c == L'"')
            quoted.append(backslashes * 2 + 1, L'\\');
        else
            quoted.append(backslashes, L'\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, L'\\');
    quoted += L'"';
    return quoted;
}

std::wstring commandLine(std::wstring_view program, const std::vector<std::wstring>& arguments) {
    std::wstring line = quoteArgument(program);
    for (const std::wstring& argument : arguments) {
        line += L' ';
        line += quoteArgument(argument);
    }
    return line;
}

// The job reaches m_job only once the kill limit is set. If setting it fails, the local handle
// closes the job and the object stays empty, so a valid job always has the limit.
KillOnCloseJob::KillOnCloseJob(std::error_code& error) {
    UniqueHandle job(CreateJobObjectW(nullptr, nullptr));
    if (!job) {
        error = lastError();
        return;
    }
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!SetInformationJobObject(job.get(), JobObjectExtendedLimitInformation, &limits,
                                 sizeof(limits))) {
        error = lastError();
        return;
    }
    error.clear();
    m_job = std::move(job);
}

JobStartupInfo::JobStartupInfo(const STARTUPINFOW& base, HANDLE job, std::error_code& error)
    : m_job(job) {
    m_info.StartupInfo = base;
    // The size of the extended structure, not of the base one, must stand here for the attribute
    // list to be accepted.
    m_info.StartupInfo.cb = sizeof(m_info);
    SIZE_T size = 0;
    // This call is expected to fail: with no buffer it just reports the bytes needed for one
    // attribute.
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    m_attributes.resize(size);
    auto* list = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(m_attributes.data());
    if (!InitializeProcThreadAttributeList(list, 1, 0, &size)) {
        error = lastError();
        m_attributes.clear();
        return;
    }
    // Set only after the list is initialised, because the destructor takes a non-null pointer as a
    // list to delete. That covers a failure of the update below as well.
    m_info.lpAttributeList = list;
    // The attribute keeps a pointer to the handle, not a copy: hence the member.
    if (!UpdateProcThreadAttribute(list, 0, PROC_THREAD_ATTRIBUTE_JOB_LIST, &m_job, sizeof(m_job),
                                   nullptr, nullptr)) {
        error = lastError();
        return;
    }
    error.clear();
}

JobStartupInfo::~JobStartupInfo() {
    if (m_info.lpAttributeList)
        DeleteProcThreadAttributeList(m_info.lpAttributeList);
}

// The static is initialised once, even with several threads calling. A failed creation is kept
// too, so later calls return null again instead of retrying.
HANDLE clientJob() {
    // A job nested in one that a launcher put us in works since Windows 8.
    static KillOnCloseJob* const job = [] {
        std::error_code ignored;
        return new KillOnCloseJob(ignored);
    }();
    return job->get();
}

std::error_code assignToClientJob(HANDLE process) {
    const HANDLE job = clientJob();
    if (!job || !process)
        return win32Error(ERROR_INVALID_HANDLE);
    BOOL member = FALSE;
    // When the membership query itself fails, the code goes on and lets the assignment decide.
    if (IsProcessInJob(process, job, &member) && member)
        return {};
    if (!AssignProcessToJobObject(job, process))
        return lastError();
    return {};
}

// The opened handle is needed just for the assignment; membership lasts after it closes.
std::error_code assignProcessIdToClientJob(DWORD processId) {
    const UniqueHandle process(
        OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION,
                    FALSE, processId));
    if (!process)
        return lastError();
    return assignToClientJob(process.get());
}

StartedProcess startProcess(const std::wstring& program, const std::vector<std::wstring>& arguments,
                            const std::wstring& workingDirectory, HANDLE job,
                            std::error_code& error) {
    // CreateProcessW may write into the command line.
    std::wstring line = commandLine(program, arguments);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    // Declared at function scope so that the attribute list and the job handle it points to
    // outlive the CreateProcessW call.
    std::optional<JobStartupInfo> inJob;
    DWORD flags = CREATE_UNICODE_ENVIRONMENT | CREATE_NO_WINDOW;
    STARTUPINFOW* info = &startup;
    if (job) {
        // The constructor clears `error` on success, so an old error from the caller cannot trip
        // the check below.
        inJob.emplace(startup, job, error);
        if (error)
            return {};
        info = inJob->startupInfo();
        flags |= JobStartupInfo::extraFlags();
    }
    PROCESS_INFORMATION created{};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, FALSE, flags, nullptr,
                        workingDirectory.empty() ? nullptr : workingDirectory.c_str(), info,
                        &created)) {
        error = lastError();
        return {};
    }
    // The thread handle is not used, and closing it does not affect the running thread.
    CloseHandle(created.hThread);
    error.clear();
    return StartedProcess{UniqueHandle(created.hProcess), created.dwProcessId};
}

StartedProcess startElevated(const std::wstring& program,
                             const std::vector<std::wstring>& arguments,
                             const std::wstring& workingDirectory, std::error_code& error) {
    std::wstring parameters;
    for (const std::wstring& argument : arguments) {
        // An empty string reliably means "first argument" here, because quoteArgument gives at
        // least "" for an empty one.
        if (!parameters.empty())
            parameters += L' ';
        parameters += quoteArgument(argument);
    }
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // NOCLOSEPROCESS makes the shell return the process handle, NOASYNC lets the call finish its
    // work before it returns, and FLAG_NO_UI suppresses error boxes, leaving errors to the caller.
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_NOASYNC | SEE_MASK_FLAG_NO_UI;
    info.lpVerb = L"runas";
    info.lpFile = program.c_str();
    info.lpParameters = parameters.c_str();
    info.lpDirectory = workingDirectory.empty() ? nullptr : workingDirectory.c_str();
    info.nShow = SW_HIDE;
    if (!ShellExecuteExW(&info)) {
        error = lastError();
        return {};
    }
    if (!info.hProcess) {
        // The shell handed the file to something that is not a process of its own.
        error = win32Error(ERROR_INVALID_HANDLE);
        return {};
    }
    error.clear();
    return StartedProcess{UniqueHandle(info.hProcess), GetProcessId(info.hProcess)};
}

// False covers a failed wait as well as a timeout. Zero milliseconds just polls.
bool waitForExit(HANDLE process, DWORD milliseconds) {
    return WaitForSingleObject(process, milliseconds) == WAIT_OBJECT_0;
}

// A failed query gives 4294967295. STILL_ACTIVE is 259, so a process that ended with code 259
// looks as if it still ran.
DWORD exitCode(HANDLE process) {
    DWORD code = 0;
    if (!GetExitCodeProcess(process, &code))
        return DWORD(-1);
    return code;
}

} // namespace ovelin::win32
