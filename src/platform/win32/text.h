#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <system_error>

namespace ovelin::win32 {

// UTF-16 ↔ UTF-8 at the edge to code that stores text as UTF-8 (the proxy journal).
// Unpaired surrogates and invalid bytes become U+FFFD.
std::string toUtf8(std::wstring_view text);
std::wstring fromUtf8(std::string_view text);

// A Win32 error code (GetLastError, LSTATUS) as a std::error_code.
inline std::error_code win32Error(DWORD code) {
    return std::error_code(int(code), std::system_category());
}
inline std::error_code lastError() {
    return win32Error(GetLastError());
}

// The system's text for a Win32 error, without the trailing line break.
std::wstring errorText(DWORD code);

} // namespace ovelin::win32
