#pragma once

// A small harness for the Windows test program, which has no Qt: named cases, checks that
// report the row of a table they ran in, and the closing "N passed, N failed" line.

#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace wincheck {

inline int g_failures = 0;              // failed checks in the running case
inline std::vector<std::string> g_rows; // the table rows the running check is inside

inline std::string utf8(std::wstring_view text) {
    if (text.empty())
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string converted(size_t(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), converted.data(), length,
                        nullptr, nullptr);
    return converted;
}
inline std::string show(const std::wstring& text) {
    return '"' + utf8(text) + '"';
}
inline std::string show(const std::string& text) {
    return '"' + text + '"';
}
inline std::string show(const wchar_t* text) {
    return show(std::wstring(text));
}
inline std::string show(const char* text) {
    return show(std::string(text));
}
inline std::string show(bool value) {
    return value ? "true" : "false";
}
template <typename T> std::string show(const T& value) {
    return std::to_string(value);
}

inline void fail(const char* file, int line, const std::string& what) {
    ++g_failures;
    std::string where;
    for (const std::string& row : g_rows)
        where += " [" + row + "]";
    std::printf("  %s:%d:%s %s\n", file, line, where.c_str(), what.c_str());
    std::fflush(stdout);
}

// Names the row of a table while it is in scope.
class Row {
public:
    explicit Row(std::string name) { g_rows.push_back(std::move(name)); }
    explicit Row(std::wstring_view name)
        : Row(utf8(name)) {}
    ~Row() { g_rows.pop_back(); }
    Row(const Row&) = delete;
    Row& operator=(const Row&) = delete;
};

struct Case {
    const char* name;
    std::function<void()> run;
};

// Runs every case (or the one named in `only`); returns the process exit code.
inline int runCases(const std::vector<Case>& cases, std::string_view only = {}) {
    int passed = 0;
    int failed = 0;
    for (const Case& c : cases) {
        if (!only.empty() && only != c.name)
            continue;
        g_failures = 0;
        c.run();
        std::printf("%s %s\n", g_failures ? "FAIL" : "PASS", c.name);
        std::fflush(stdout);
        (g_failures ? failed : passed) += 1;
    }
    std::printf("%d passed, %d failed\n", passed, failed);
    return failed == 0 && passed > 0 ? 0 : 1;
}

} // namespace wincheck

#define CHECK(condition)                                                                           \
    ((condition) ? true : (wincheck::fail(__FILE__, __LINE__, "CHECK(" #condition ")"), false))

#define CHECK_EQ(actual, expected)                                                                 \
    do {                                                                                           \
        const auto& a_ = (actual);                                                                 \
        const auto& e_ = (expected);                                                               \
        if (!(a_ == e_))                                                                           \
            wincheck::fail(__FILE__, __LINE__,                                                     \
                           #actual " is " + wincheck::show(a_) + ", expected " +                   \
                               wincheck::show(e_));                                                \
    } while (false)
