/*
 * Finds and creates per-user folders, reporting system failures as error codes.
 */
#include "platform/win32/known_folders.h"

#include "platform/win32/text.h"

#include <shlobj.h>

#include <filesystem>

namespace ovelin::win32 {

std::optional<std::wstring> localAppDataDirectory(std::error_code& error) {
    PWSTR path = nullptr;
    const HRESULT result =
        SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &path);
    if (FAILED(result)) {
        // The shell requires the path to be freed even when the call fails; CoTaskMemFree accepts
        // null.
        CoTaskMemFree(path);
        error = win32Error(DWORD(HRESULT_CODE(result)));
        return std::nullopt;
    }
    // The text is copied before its shell-owned buffer is freed.
    std::wstring folder(path);
    CoTaskMemFree(path);
    error.clear();
    return folder;
}

std::error_code createDirectories(const std::wstring& folder) {
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(folder), error);
    return error;
}

} // namespace ovelin::win32
