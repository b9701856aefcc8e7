#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace ovelin::win32 {

// The per-user lists of programs Windows starts at logon:
// HKCU\Software\Microsoft\Windows\CurrentVersion\Run (every logon) and ...\RunOnce (the next
// logon only; Windows removes the value before running it).
enum class RunList { Run, RunOnce };

class RunEntries {
public:
    explicit RunEntries(RunList list, HKEY root = HKEY_CURRENT_USER);

    // Sets the value `name` to `command` (created with the key when missing).
    std::error_code set(const std::wstring& name, const std::wstring& command) const;
    // Removes the value; removing one that is not there succeeds.
    std::error_code remove(const std::wstring& name) const;
    // The command stored under `name`; none when there is none (or it is not text).
    std::optional<std::wstring> get(const std::wstring& name) const;

    static const wchar_t* subkey(RunList list);

private:
    RunList m_list;
    HKEY m_root;
};

// The command line Windows runs for an entry: `program` and `arguments`, each quoted as
// CommandLineToArgvW reads it back.
std::wstring runCommand(const std::wstring& program,
                        const std::vector<std::wstring>& arguments = {});

} // namespace ovelin::win32
