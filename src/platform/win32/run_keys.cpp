#include "platform/win32/run_keys.h"

#include "platform/win32/process.h"
#include "platform/win32/text.h"

#include <cwchar>
#include <vector>

namespace ovelin::win32 {

RunEntries::RunEntries(RunList list, HKEY root)
    : m_list(list)
    , m_root(root) {}

const wchar_t* RunEntries::subkey(RunList list) {
    return list == RunList::Run ? L"Software\\Microsoft\\Windows\\CurrentVersion\\Run"
                                : L"Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
}

std::error_code RunEntries::set(const std::wstring& name, const std::wstring& command) const {
    HKEY key = nullptr;
    const LSTATUS opened = RegCreateKeyExW(m_root, subkey(m_list), 0, nullptr, 0, KEY_SET_VALUE,
                                           nullptr, &key, nullptr);
    if (opened != ERROR_SUCCESS)
        return win32Error(DWORD(opened));
    const LSTATUS status =
        RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(command.c_str()),
                       DWORD((command.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(key);
    return win32Error(DWORD(status));
}

std::error_code RunEntries::remove(const std::wstring& name) const {
    HKEY key = nullptr;
    const LSTATUS opened = RegOpenKeyExW(m_root, subkey(m_list), 0, KEY_SET_VALUE, &key);
    if (opened == ERROR_FILE_NOT_FOUND)
        return {};
    if (opened != ERROR_SUCCESS)
        return win32Error(DWORD(opened));
    const LSTATUS status = RegDeleteValueW(key, name.c_str());
    RegCloseKey(key);
    return status == ERROR_FILE_NOT_FOUND ? std::error_code() : win32Error(DWORD(status));
}

std::optional<std::wstring> RunEntries::get(const std::wstring& name) const {
    HKEY key = nullptr;
    if (RegOpenKeyExW(m_root, subkey(m_list), 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    std::optional<std::wstring> value;
    if (RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
        (type == REG_SZ || type == REG_EXPAND_SZ)) {
        // The stored data need not end with a terminator, nor be a whole number of wchar_t.
        std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 2, L'\0');
        DWORD capacity = DWORD((buffer.size() - 1) * sizeof(wchar_t));
        if (RegQueryValueExW(key, name.c_str(), nullptr, &type,
                             reinterpret_cast<BYTE*>(buffer.data()), &capacity) == ERROR_SUCCESS)
            value = std::wstring(buffer.data(), wcsnlen(buffer.data(), capacity / sizeof(wchar_t)));
    }
    RegCloseKey(key);
    return value;
}

std::wstring runCommand(const std::wstring& program, const std::vector<std::wstring>& arguments) {
    return commandLine(program, arguments);
}

} // namespace ovelin::win32
