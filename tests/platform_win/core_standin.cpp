// Stands in for the core in the Windows tests. Modes:
//   core_standin run                  waits until it is killed
//   core_standin echo <file> <args…>  writes each argument as UTF-8, '\0'-terminated,
//                                     to <file>, then exits with 7
#include <windows.h>

#include <string>

namespace {

std::string utf8(const wchar_t* text) {
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string converted(size_t(length), '\0'); // keeps the terminator as the separator
    WideCharToMultiByte(CP_UTF8, 0, text, -1, converted.data(), length, nullptr, nullptr);
    return converted;
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"run") {
        Sleep(INFINITE);
        return 0;
    }
    if (mode == L"echo" && argc > 2) {
        std::string out;
        for (int i = 3; i < argc; ++i)
            out += utf8(argv[i]);
        const HANDLE file =
            CreateFileW(argv[2], GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE)
            return 2;
        DWORD written = 0;
        const BOOL ok = WriteFile(file, out.data(), DWORD(out.size()), &written, nullptr);
        CloseHandle(file);
        return ok && written == out.size() ? 7 : 3;
    }
    return 1;
}
