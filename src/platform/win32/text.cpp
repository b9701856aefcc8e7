/*
 * Converts text between UTF-16 and UTF-8 by measuring first and filling a string of that size
 * second, and turns system error codes into readable text.
 */
#include "platform/win32/text.h"

namespace ovelin::win32 {

std::string toUtf8(std::wstring_view text) {
    if (text.empty())
        return {};
    // The length is passed explicitly, so no terminator is counted and embedded nulls survive. One
    // UTF-16 unit may need more bytes: "é" measures 2.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string converted(size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), converted.data(), length,
                        nullptr, nullptr);
    return converted;
}

std::wstring fromUtf8(std::string_view text) {
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0);
    std::wstring converted(size_t(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), int(text.size()), converted.data(), length);
    return converted;
}

// The system allocates the buffer, which is copied and then released with LocalFree. On failure it
// stays null, and a code without a message, say 99999, gives "error 99999".
std::wstring errorText(DWORD code) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<LPWSTR>(&buffer), 0, nullptr);
    std::wstring text = length ? std::wstring(buffer, length) : std::wstring();
    LocalFree(buffer);
    while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' '))
        text.pop_back();
    if (text.empty())
        text = L"error " + std::to_wstring(code);
    return text;
}

} // namespace ovelin::win32
