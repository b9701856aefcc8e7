/*
 * Finds other processes running from a given executable and can end a process by its id. The
 * search compares full image paths, so a program that merely shares the file name is not matched.
 * Processes whose path cannot be read are skipped, so an empty list without an error does not
 * prove that none is running.
 */
#include "platform/win32/orphans.h"

#include "platform/win32/text.h"
#include "platform/win32/unique_handle.h"

#include <tlhelp32.h>

namespace ovelin::win32 {

std::wstring processImagePath(DWORD processId) {
    const UniqueHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process)
        return {};
    // Long paths (\\?\ prefixed) can exceed MAX_PATH by far.
    std::wstring buffer(32768, L'\0');
    // Goes in as the buffer's capacity and comes back as the length without the terminator, which
    // the final resize relies on.
    DWORD size = DWORD(buffer.size());
    if (!QueryFullProcessImageNameW(process.get(), 0, buffer.data(), &size))
        return {};
    buffer.resize(size);
    return buffer;
}

std::wstring fullPath(const std::wstring& path) {
    if (path.empty())
        return {};
    // The sizing call counts the terminator and the second call does not: C:\a.exe gives 9, then
    // 8. A second result of 9 or more would mean the buffer was too small, and the path is then
    // returned unchanged.
    const DWORD needed = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (needed == 0)
        return path;
    std::wstring full(needed, L'\0');
    const DWORD written = GetFullPathNameW(path.c_str(), needed, full.data(), nullptr);
    if (written == 0 || written >= needed)
        return path;
    full.resize(written);
    return full;
}

bool samePath(const std::wstring& a, const std::wstring& b) {
    const std::wstring left = fullPath(a);
    const std::wstring right = fullPath(b);
    // Case is ignored without regard to the user's locale. The comparison is textual: short 8.3
    // names and links are not resolved, so they count as different paths.
    return CompareStringOrdinal(left.c_str(), int(left.size()), right.c_str(), int(right.size()),
                                TRUE) == CSTR_EQUAL;
}

std::vector<DWORD> findProcessesByImage(const std::wstring& executablePath,
                                        std::error_code& error) {
    std::vector<DWORD> found;
    const std::wstring wanted = fullPath(executablePath);
    const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) {
        error = lastError();
        return found;
    }
    error.clear();
    const DWORD self = GetCurrentProcessId();
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the structure's size is filled in beforehand.
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
        if (entry.th32ProcessID == self || entry.th32ProcessID == 0)
            continue;
        const std::wstring image = processImagePath(entry.th32ProcessID);
        if (!image.empty() && samePath(image, wanted))
            found.push_back(entry.th32ProcessID);
    }
    return found;
}

std::error_code terminateProcessId(DWORD processId, UINT exitCode) {
    // SYNCHRONIZE is needed for the wait after termination; PROCESS_TERMINATE alone does not allow
    // it.
    const UniqueHandle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId));
    if (!process)
        return lastError();
    if (!TerminateProcess(process.get(), exitCode))
        return lastError();
    // TerminateProcess only starts the end; the image stays busy until the process is gone.
    WaitForSingleObject(process.get(), 5000);
    return {};
}

} // namespace ovelin::win32
