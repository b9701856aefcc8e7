// The Win32 layer of the platform area, run under Wine (or on Windows): the proxy values in
// the registry and WinINet with the journal's restore, processes started without a shell
// and bound to a kill-on-close job, the orphan scan, the elevated start, the console's
// exit requests and application-data paths, all with non-ASCII (UTF-16) names.
//
// tst_platform_win [case]    runs every case, or the one named
// The program also plays the helper processes the cases need (see helperMain).

#include "platform/proxy_journal.h"
#include "platform/win32/console_exit.h"
#include "platform/win32/known_folders.h"
#include "platform/win32/orphans.h"
#include "platform/win32/process.h"
#include "platform/win32/proxy_settings.h"
#include "platform/win32/run_keys.h"
#include "platform/win32/text.h"

#include "win_check.h"

#include <shellapi.h>
#include <wininet.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace ovelin;
using namespace ovelin::win32;
using wincheck::Row;

namespace {

// The folder of a user whose name is not ASCII: the journal, the installed core and the
// working directory live below it.
const std::wstring kUserName = L"用户 Ünïcode";

std::wstring g_self;    // this program
std::wstring g_standIn; // core_standin.exe beside it
std::wstring g_base;    // the private folder of this run

std::wstring folderOf(const std::wstring& path) {
    return path.substr(0, path.find_last_of(L"\\/"));
}

std::wstring modulePath() {
    std::wstring buffer(32768, L'\0');
    buffer.resize(GetModuleFileNameW(nullptr, buffer.data(), DWORD(buffer.size())));
    return buffer;
}

bool writeFile(const std::wstring& path, const std::string& bytes) {
    const UniqueHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

std::optional<std::string> readFile(const std::wstring& path) {
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                        OPEN_EXISTING, 0, nullptr));
    if (!file)
        return std::nullopt;
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    while (ReadFile(file.get(), chunk, sizeof(chunk), &got, nullptr) && got > 0)
        bytes.append(chunk, got);
    return bytes;
}

bool exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool isRunning(DWORD processId) {
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
    return process && WaitForSingleObject(process.get(), 0) == WAIT_TIMEOUT;
}

// Waits until `processId` has ended (or cannot be opened any more).
bool endsWithin(DWORD processId, DWORD milliseconds) {
    const UniqueHandle process(OpenProcess(SYNCHRONIZE, FALSE, processId));
    return !process || WaitForSingleObject(process.get(), milliseconds) == WAIT_OBJECT_0;
}

// Runs this program as a helper and waits for it; its exit code, or none when it hung.
std::optional<DWORD> runHelper(const std::vector<std::wstring>& arguments) {
    std::error_code error;
    StartedProcess helper = startProcess(g_self, arguments, {}, nullptr, error);
    if (!CHECK(!error) || !waitForExit(helper.process.get(), 30000))
        return std::nullopt;
    return exitCode(helper.process.get());
}

// --- The proxy values and the journal ----------------------------------------------------

proxyjournal::Snapshot toUtf8(const ProxyValues& values) {
    proxyjournal::Snapshot snapshot;
    for (const auto& [name, value] : values)
        snapshot.emplace(win32::toUtf8(name), win32::toUtf8(value));
    return snapshot;
}

ProxyValues toWide(const proxyjournal::Snapshot& snapshot) {
    ProxyValues values;
    for (const auto& [name, value] : snapshot)
        values.emplace(fromUtf8(name), fromUtf8(value));
    return values;
}

// What the client's SystemProxy does on Windows, in its order, with the journal as a file:
// record, then write, then tell WinINet; restore through the journal's rules.
class JournalledProxy {
public:
    explicit JournalledProxy(std::wstring journal)
        : m_journal(std::move(journal)) {}

    bool enable(unsigned port) {
        std::error_code error;
        const auto current = m_settings.read(error);
        if (!current)
            return false;
        const ProxyValues target = httpProxyValues(L"127.0.0.1", port);
        const auto journal =
            proxyjournal::journalForEnable(toUtf8(*current), toUtf8(target), recorded());
        if (!writeFile(m_journal, proxyjournal::serialize("windows", journal)))
            return false;
        // Like the client, a WinINet refusal is no failure (the registry is what counts;
        // the cases check WinINet's view themselves). Wine refuses INTERNET_OPTION_REFRESH.
        std::error_code winInet;
        return !m_settings.apply(target, winInet);
    }

    // Clear, or the recovery at the next start: the same rules.
    bool restore() {
        const auto journal = recorded();
        if (!journal)
            return true;
        std::error_code error;
        const auto current = m_settings.read(error);
        const std::optional<proxyjournal::Snapshot> seen =
            current ? std::optional(toUtf8(*current)) : std::nullopt;
        switch (proxyjournal::replayStep(seen, *journal)) {
        case proxyjournal::Replay::Postpone:
            return false;
        case proxyjournal::Replay::LeaveAlone:
            DeleteFileW(m_journal.c_str());
            return true;
        case proxyjournal::Replay::Restore:
            break;
        }
        std::error_code winInet;
        if (m_settings.apply(toWide(journal->previous), winInet))
            return false;
        DeleteFileW(m_journal.c_str());
        return true;
    }

private:
    std::optional<proxyjournal::Journal> recorded() const {
        const auto text = readFile(m_journal);
        if (!text)
            return std::nullopt;
        return proxyjournal::parse(*text);
    }

    std::wstring m_journal;
    InternetSettings m_settings;
};

// Whether the value exists at all (an empty ProxyServer and a missing one differ to
// programs that read the registry themselves).
bool registryHas(const wchar_t* name) {
    return RegGetValueW(HKEY_CURRENT_USER, kInternetSettingsKey, name, RRF_RT_ANY, nullptr, nullptr,
                        nullptr) == ERROR_SUCCESS;
}

struct UsersProxy {
    const char* row;
    ProxyValues values; // as written by the user; missing names are not set
};

// The user's own settings the client must give back exactly.
const std::vector<UsersProxy> kUsersProxies{
    {"proxy on, with a bypass list",
     {{kProxyEnable, L"1"},
      {kProxyServer, L"corp.example:3128"},
      {kProxyOverride, L"*.corp.example;<local>"}}},
    {"never set up: no values at all", {{kProxyEnable, L""}}},
    {"off, server kept, non-ASCII bypass",
     {{kProxyEnable, L"0"},
      {kProxyServer, L"http=代理.例子:8080"},
      {kProxyOverride, L"*.例子.测试;<local>"}}},
};

// Puts the user's values in place, every other value removed.
void setUsersProxy(const UsersProxy& user) {
    ProxyValues values{{kProxyEnable, L""}, {kProxyServer, L""}, {kProxyOverride, L""}};
    for (const auto& [name, value] : user.values)
        values[name] = value;
    CHECK(!InternetSettings().write(values));
}

void checkUsersProxyIsBack(const UsersProxy& user) {
    std::error_code error;
    const auto now = InternetSettings().read(error);
    if (!CHECK(now.has_value()))
        return;
    for (const wchar_t* name : {kProxyServer, kProxyOverride}) {
        const auto wanted = user.values.find(name);
        const bool set = wanted != user.values.end() && !wanted->second.empty();
        CHECK_EQ(registryHas(name), set);
        CHECK_EQ(now->at(name), set ? wanted->second : std::wstring());
    }
    const auto enable = user.values.find(kProxyEnable);
    const bool enableSet = enable != user.values.end() && !enable->second.empty();
    CHECK_EQ(registryHas(kProxyEnable), enableSet);
    CHECK_EQ(now->at(kProxyEnable), enableSet ? enable->second : std::wstring());
}

void checkProxyIsOurs(unsigned port) {
    std::error_code error;
    const auto now = InternetSettings().read(error);
    if (CHECK(now.has_value()))
        CHECK(*now == httpProxyValues(L"127.0.0.1", port));
}

std::wstring journalPath() {
    return g_base + L"\\" + kUserName + L"\\AppData\\system-proxy-windows.journal.json";
}

void proxyWriteAndRestore() {
    for (const UsersProxy& user : kUsersProxies) {
        Row row(user.row);
        setUsersProxy(user);
        JournalledProxy proxy(journalPath());
        CHECK(proxy.enable(12450));
        checkProxyIsOurs(12450);
        // WinINet itself reports our proxy, which is what browsers and the system use.
        std::error_code error;
        const auto inet = queryWinInet(error);
        if (CHECK(inet.has_value())) {
            CHECK(inet->flags & PROXY_TYPE_PROXY);
            CHECK_EQ(inet->server, std::wstring(L"127.0.0.1:12450"));
        }
        CHECK(exists(journalPath()));
        CHECK(proxy.restore());
        checkUsersProxyIsBack(user);
        CHECK(!exists(journalPath()));
        const auto after = queryWinInet(error);
        if (CHECK(after.has_value())) {
            const auto enable = user.values.find(kProxyEnable);
            CHECK_EQ(bool(after->flags & PROXY_TYPE_PROXY), enable->second == L"1");
        }
    }
}

void proxyValuesAreChecked() {
    const InternetSettings settings;
    std::error_code error;
    const auto before = settings.read(error);
    // A name outside the three is refused before anything is written.
    CHECK(settings.write({{kProxyServer, L"other:1"}, {L"AutoConfigURL", L"http://x/"}}));
    // "ProxyEnable" is a number.
    CHECK(settings.write({{kProxyEnable, L"yes"}}));
    CHECK(settings.read(error) == before);
    // A key that cannot be opened reads as none, with the reason.
    const auto missing =
        InternetSettings(HKEY_CURRENT_USER, L"Software\\Ovelin\\NoSuchKey").read(error);
    CHECK(!missing.has_value());
    CHECK_EQ(error.value(), int(ERROR_FILE_NOT_FOUND));
}

// The client died with the proxy pointing at it: a helper process enables and is killed;
// the next start restores the user's proxy, unless the user has changed it since.
void journalReplayAfterCrash() {
    struct Row_ {
        const char* row;
        std::vector<std::wstring> ports; // enable calls before the crash
        bool userChangesItAfterwards;
    };
    const std::vector<Row_> rows{
        {"replayed", {L"12450"}, false},
        {"replayed after a port change", {L"12450", L"12451"}, false},
        {"the user's later change is kept", {L"12450"}, true},
    };
    const UsersProxy& user = kUsersProxies.front();
    const UsersProxy later{"later", {{kProxyEnable, L"1"}, {kProxyServer, L"new.example:80"}}};
    for (const Row_& r : rows) {
        Row row(r.row);
        setUsersProxy(user);
        std::vector<std::wstring> arguments{L"--enable-and-die", journalPath()};
        arguments.insert(arguments.end(), r.ports.begin(), r.ports.end());
        const auto code = runHelper(arguments);
        CHECK_EQ(code.value_or(0), DWORD(9));
        checkProxyIsOurs(unsigned(std::stoul(r.ports.back())));
        if (!CHECK(exists(journalPath())))
            continue;
        if (r.userChangesItAfterwards)
            setUsersProxy(later);
        CHECK(JournalledProxy(journalPath()).restore());
        checkUsersProxyIsBack(r.userChangesItAfterwards ? later : user);
        CHECK(!exists(journalPath()));
    }
}

// --- Processes ----------------------------------------------------------------------------

// Each argument comes back unchanged in the started program's argv, and from
// CommandLineToArgvW.
const std::vector<std::wstring> kArguments{
    L"",
    L"plain",
    L"with space",
    L"tab\there",
    L"quote\"inside",
    L"\"",
    L"trailing\\",
    L"dir with space\\",
    L"a\\\\\"b",
    L"\\\\server\\share",
    L"-c",
    L"C:\\用户 Ünïcode\\config.json",
    L"emoji 😀",
};

std::vector<std::string> splitNul(const std::string& bytes) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t nul = bytes.find('\0'); nul != std::string::npos; nul = bytes.find('\0', start)) {
        parts.push_back(bytes.substr(start, nul - start));
        start = nul + 1;
    }
    return parts;
}

std::vector<std::string> utf8All(const std::vector<std::wstring>& texts) {
    std::vector<std::string> converted;
    for (const std::wstring& text : texts)
        converted.push_back(win32::toUtf8(text));
    return converted;
}

void commandLineRoundTrips() {
    for (const std::wstring& argument : kArguments) {
        Row row(L"argument " + quoteArgument(argument));
        const std::wstring line = commandLine(L"C:\\Program Files\\core.exe", {argument, L"x"});
        int count = 0;
        LPWSTR* parsed = CommandLineToArgvW(line.c_str(), &count);
        if (!CHECK(parsed != nullptr))
            continue;
        CHECK_EQ(count, 3);
        if (count == 3) {
            CHECK_EQ(std::wstring(parsed[0]), std::wstring(L"C:\\Program Files\\core.exe"));
            CHECK_EQ(std::wstring(parsed[1]), argument);
            CHECK_EQ(std::wstring(parsed[2]), std::wstring(L"x"));
        }
        LocalFree(parsed);
    }
}

std::wstring installedCore() {
    return g_base + L"\\" + kUserName + L"\\AppData\\core\\sing-box.exe";
}

void startedProcessGetsItsArguments() {
    const std::wstring out = g_base + L"\\" + kUserName + L"\\echo.out";
    std::vector<std::wstring> arguments{L"echo", out};
    arguments.insert(arguments.end(), kArguments.begin(), kArguments.end());
    std::error_code error;
    const KillOnCloseJob job(error);
    CHECK(job.valid());
    // From the installed copy below the non-ASCII folder, which is also its working
    // directory.
    StartedProcess core =
        startProcess(installedCore(), arguments, g_base + L"\\" + kUserName, job.get(), error);
    if (!CHECK(!error) || !CHECK(waitForExit(core.process.get(), 10000)))
        return;
    CHECK_EQ(exitCode(core.process.get()), DWORD(7));
    const auto written = readFile(out);
    if (CHECK(written.has_value()))
        CHECK(splitNul(*written) == utf8All(kArguments));

    // A program that is not there: the error, no process.
    StartedProcess missing =
        startProcess(g_base + L"\\no-such-core.exe", {L"run"}, {}, job.get(), error);
    CHECK(!missing.process);
    CHECK_EQ(error.value(), int(ERROR_FILE_NOT_FOUND));
}

// The core goes when its job's last handle goes: closed by the client, or with the
// client's death (a helper process holds the job and is killed).
void coreEndsWithItsJob() {
    {
        Row row("job closed");
        std::error_code error;
        auto job = std::make_unique<KillOnCloseJob>(error);
        StartedProcess core = startProcess(installedCore(), {L"run"}, {}, job->get(), error);
        if (!CHECK(!error))
            return;
        BOOL inJob = FALSE;
        CHECK(IsProcessInJob(core.process.get(), job->get(), &inJob) && inJob);
        CHECK(!waitForExit(core.process.get(), 300)); // it runs
        job.reset();
        CHECK(waitForExit(core.process.get(), 5000));
    }
    {
        Row row("holder killed");
        const std::wstring pidFile = g_base + L"\\holder.pid";
        std::error_code error;
        StartedProcess holder =
            startProcess(g_self, {L"--hold-core", installedCore(), pidFile}, {}, nullptr, error);
        if (!CHECK(!error))
            return;
        std::optional<std::string> pid;
        for (int i = 0; i < 200 && !(pid = readFile(pidFile)); ++i)
            Sleep(50);
        if (!CHECK(pid.has_value()))
            return;
        const DWORD core = DWORD(std::stoul(*pid));
        CHECK(isRunning(core));
        TerminateProcess(holder.process.get(), 1);
        CHECK(waitForExit(holder.process.get(), 5000));
        CHECK(endsWithin(core, 5000));
    }
    {
        Row row("the client's own job");
        std::error_code error;
        StartedProcess core = startProcess(installedCore(), {L"run"}, {}, nullptr, error);
        if (!CHECK(!error))
            return;
        CHECK(!assignProcessIdToClientJob(core.processId));
        BOOL inJob = FALSE;
        CHECK(IsProcessInJob(core.process.get(), clientJob(), &inJob) && inJob);
        TerminateProcess(core.process.get(), 1);
        // A process that is gone cannot be opened.
        waitForExit(core.process.get(), 5000);
        CHECK(assignProcessIdToClientJob(core.processId));
    }
}

// A core left running by an earlier client is found by its full path (any letter case)
// and ended; a program of the same name elsewhere is not touched.
void orphanFoundAndEnded() {
    const std::wstring elsewhere = g_base + L"\\other\\sing-box.exe";
    CHECK(!createDirectories(folderOf(elsewhere)));
    CHECK(CopyFileW(g_standIn.c_str(), elsewhere.c_str(), FALSE));
    std::error_code error;
    StartedProcess orphan = startProcess(installedCore(), {L"run"}, {}, nullptr, error);
    StartedProcess bystander = startProcess(elsewhere, {L"run"}, {}, nullptr, error);
    if (!CHECK(orphan.process && bystander.process))
        return;
    CHECK(samePath(processImagePath(orphan.processId), installedCore()));

    std::wstring shouted = installedCore();
    CharUpperBuffW(shouted.data(), DWORD(shouted.size()));
    for (const std::wstring& asked : {installedCore(), shouted}) {
        Row row(L"asked as " + asked);
        const std::vector<DWORD> found = findProcessesByImage(asked, error);
        CHECK(!error);
        CHECK(found == std::vector<DWORD>{orphan.processId});
    }
    CHECK(!terminateProcessId(orphan.processId, 1));
    CHECK(waitForExit(orphan.process.get(), 5000));
    CHECK(findProcessesByImage(installedCore(), error).empty());
    CHECK(isRunning(bystander.processId));
    // A process that cannot be opened is not ended, and the reason is given. (Wine, unlike
    // Windows, still ends an exited one, so pid 0 stands in for it.)
    CHECK_EQ(terminateProcessId(0, 1).value(), int(ERROR_INVALID_PARAMETER));
    TerminateProcess(bystander.process.get(), 1);
    waitForExit(bystander.process.get(), 5000);
}

// The TUN start: the "runas" verb through the shell, arguments intact.
void elevatedStart() {
    const std::wstring out = g_base + L"\\" + kUserName + L"\\elevated.out";
    std::vector<std::wstring> arguments{L"echo", out};
    arguments.insert(arguments.end(), kArguments.begin(), kArguments.end());
    std::error_code error;
    StartedProcess core = startElevated(installedCore(), arguments, g_base, error);
    if (!CHECK(!error) || !CHECK(bool(core.process)))
        return;
    CHECK(core.processId != 0);
    CHECK(waitForExit(core.process.get(), 10000));
    CHECK_EQ(exitCode(core.process.get()), DWORD(7));
    const auto written = readFile(out);
    if (CHECK(written.has_value()))
        CHECK(splitNul(*written) == utf8All(kArguments));
    // A file that is not there fails with the reason (and without a dialog).
    StartedProcess missing = startElevated(g_base + L"\\missing.exe", {}, {}, error);
    CHECK(!missing.process);
    CHECK(bool(error));
}

// Ctrl+C on the console becomes the event the client's event loop waits on.
void consoleExitRequest() {
    // A console of its own: Wine started with redirected output has none it can signal.
    FreeConsole();
    CHECK(AllocConsole());
    CHECK(!ConsoleExitEvents::install());
    CHECK(ConsoleExitEvents::requested() != nullptr);
    CHECK_EQ(WaitForSingleObject(ConsoleExitEvents::requested(), 0), DWORD(WAIT_TIMEOUT));
    if (!CHECK(GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)))
        return;
    CHECK_EQ(WaitForSingleObject(ConsoleExitEvents::requested(), 5000), DWORD(WAIT_OBJECT_0));
    CHECK_EQ(ConsoleExitEvents::lastEvent(), DWORD(CTRL_C_EVENT));
}

void applicationData() {
    std::error_code error;
    const auto local = localAppDataDirectory(error);
    if (CHECK(local.has_value()))
        CHECK(exists(*local));
    const std::wstring nested = g_base + L"\\" + kUserName + L"\\AppData\\Ovelin\\logs";
    CHECK(!createDirectories(nested));
    CHECK(!createDirectories(nested)); // already there
    CHECK(exists(nested));
    CHECK(writeFile(nested + L"\\日志.txt", "x"));
    CHECK(exists(nested + L"\\日志.txt"));
}

// --- Helper processes ---------------------------------------------------------------------

// --enable-and-die <journal> <port>…   enables each port, then dies without clearing
// --hold-core <core> <pid file>        runs <core> in a kill-on-close job until killed
std::optional<int> helperMain(int argc, wchar_t** argv) {
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"--enable-and-die" && argc > 3) {
        JournalledProxy proxy(argv[2]);
        for (int i = 3; i < argc; ++i) {
            if (!proxy.enable(unsigned(std::stoul(argv[i]))))
                return 2;
        }
        TerminateProcess(GetCurrentProcess(), 9);
        return 3;
    }
    if (mode == L"--hold-core" && argc > 3) {
        std::error_code error;
        const KillOnCloseJob job(error);
        const StartedProcess core = startProcess(argv[2], {L"run"}, {}, job.get(), error);
        if (error || !writeFile(argv[3], std::to_string(core.processId)))
            return 2;
        Sleep(INFINITE);
    }
    return std::nullopt;
}

// Launch at login (Run) and the reboot guard (RunOnce): the command a logon would run reads
// back exactly, program path with spaces and non-ASCII letters as one argument.
void runEntriesAtLogon() {
    const std::wstring program = L"C:\\Program Files\\" + kUserName + L"\\ovelin.exe";
    const std::wstring name = L"Ovelin 测试 " + std::to_wstring(GetCurrentProcessId());
    for (const auto& [list, arguments] :
         {std::pair{RunList::Run, std::vector<std::wstring>{}},
          std::pair{RunList::RunOnce, std::vector<std::wstring>{L"--restore-proxy"}}}) {
        const Row row(list == RunList::Run ? L"Run" : L"RunOnce");
        const RunEntries entries(list);
        CHECK(!entries.get(name).has_value());
        CHECK(!entries.set(name, runCommand(program, arguments)));
        const auto stored = entries.get(name);
        if (CHECK(stored.has_value())) {
            int count = 0;
            LPWSTR* parsed = CommandLineToArgvW(stored->c_str(), &count);
            if (CHECK(parsed != nullptr)) {
                CHECK_EQ(count, int(arguments.size()) + 1);
                if (count >= 1)
                    CHECK_EQ(std::wstring(parsed[0]), program);
                if (count == 2)
                    CHECK_EQ(std::wstring(parsed[1]), arguments.front());
                LocalFree(parsed);
            }
        }
        // The other list is untouched.
        const RunEntries other(list == RunList::Run ? RunList::RunOnce : RunList::Run);
        CHECK(!other.get(name).has_value());
        CHECK(!entries.remove(name));
        CHECK(!entries.get(name).has_value());
        CHECK(!entries.remove(name)); // already gone: still fine
    }
}

bool prepareBase() {
    wchar_t temp[MAX_PATH + 1];
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    g_base = std::wstring(temp, length) + L"ovelin-win-" + std::to_wstring(GetCurrentProcessId());
    if (createDirectories(g_base + L"\\" + kUserName + L"\\AppData\\core"))
        return false;
    return CopyFileW(g_standIn.c_str(), installedCore().c_str(), FALSE);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    g_self = modulePath();
    g_standIn = folderOf(g_self) + L"\\core_standin.exe";
    if (const auto code = helperMain(argc, argv))
        return *code;
    if (!prepareBase()) {
        std::printf("cannot prepare the test folder\n0 passed, 1 failed\n");
        return 1;
    }
    const std::string only = argc > 1 ? wincheck::utf8(argv[1]) : std::string();
    const int code = wincheck::runCases(
        {
            {"proxyWriteAndRestore", proxyWriteAndRestore},
            {"proxyValuesAreChecked", proxyValuesAreChecked},
            {"journalReplayAfterCrash", journalReplayAfterCrash},
            {"commandLineRoundTrips", commandLineRoundTrips},
            {"startedProcessGetsItsArguments", startedProcessGetsItsArguments},
            {"coreEndsWithItsJob", coreEndsWithItsJob},
            {"orphanFoundAndEnded", orphanFoundAndEnded},
            {"elevatedStart", elevatedStart},
            {"consoleExitRequest", consoleExitRequest},
            {"applicationData", applicationData},
            {"runEntriesAtLogon", runEntriesAtLogon},
        },
        only);
    // A failed case may leave cores running (they would hold the folder and the output);
    // the orphan scan ends them.
    std::error_code ignored;
    for (const std::wstring& core : {installedCore(), g_base + L"\\other\\sing-box.exe"}) {
        for (DWORD pid : findProcessesByImage(core, ignored))
            terminateProcessId(pid, 1);
    }
    std::filesystem::remove_all(std::filesystem::path(g_base), ignored);
    return code;
}
