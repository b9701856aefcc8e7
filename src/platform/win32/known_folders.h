#pragma once

#include <optional>
#include <string>
#include <system_error>

namespace ovelin::win32 {

// The user's local application-data folder (FOLDERID_LocalAppData, created when missing),
// e.g. C:\Users\<name>\AppData\Local; the name may hold any Unicode characters.
std::optional<std::wstring> localAppDataDirectory(std::error_code& error);

// `folder` and its missing parents created; no error when it is already there.
std::error_code createDirectories(const std::wstring& folder);

} // namespace ovelin::win32
