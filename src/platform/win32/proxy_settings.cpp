/*
 * Reads and changes the user's proxy in two places, the registry values and WinINet's options for
 * the LAN connection. ProxyValues is the common form: InternetSettings fills it from the registry
 * and writes it back, and setWinInetProxy turns it into flags and strings. apply joins these
 * steps, and their order matters: it reads the stored values first, sets WinINet, writes the
 * registry and then notifies. The WinINet and registry results are kept apart, so a failure of one
 * does not stop the other.
 */
#include "platform/win32/proxy_settings.h"

#include "platform/win32/text.h"

#include <wininet.h>

#include <array>
#include <cwchar>
#include <vector>

namespace ovelin::win32 {

namespace {

// Holds an opened key for the length of a scope. The status is stored because registry functions
// return their error instead of setting the last-error value.
class RegistryKey {
public:
    RegistryKey(HKEY root, const std::wstring& subkey, REGSAM access) {
        m_status = RegOpenKeyExW(root, subkey.c_str(), 0, access, &m_key);
        if (m_status != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~RegistryKey() {
        if (m_key)
            RegCloseKey(m_key);
    }
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;
    HKEY get() const { return m_key; }
    LSTATUS status() const { return m_status; }

private:
    HKEY m_key = nullptr;
    LSTATUS m_status = ERROR_SUCCESS;
};

// The text of a REG_SZ / REG_EXPAND_SZ value (unexpanded); empty when missing or of
// another type.
std::wstring readString(HKEY key, const wchar_t* name) {
    DWORD type = 0;
    DWORD size = 0;
    // The first query asks for type and size alone, so that the buffer can be sized before the
    // data is fetched.
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0)
        return {};
    // The stored data need not end with a terminator, nor be a whole number of wchar_t.
    std::vector<wchar_t> buffer(size / sizeof(wchar_t) + 2, L'\0');
    // The last element is kept out of the capacity and stays zero. For 7 stored bytes the buffer
    // has 3 + 2 = 5 elements and the capacity is 8 bytes, enough for the odd byte.
    DWORD capacity = DWORD((buffer.size() - 1) * sizeof(wchar_t));
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &capacity) != ERROR_SUCCESS)
        return {};
    // Cuts at the first terminator, or at the count of whole characters read when there is none.
    return std::wstring(buffer.data(), wcsnlen(buffer.data(), capacity / sizeof(wchar_t)));
}

// Gives decimal text, so that a missing value (empty) stays distinct from a stored 0 ("0"). A
// value of another type also reads as empty.
std::wstring readDword(HKEY key, const wchar_t* name) {
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        type != REG_DWORD)
        return {};
    return std::to_wstring(value);
}

LSTATUS writeValue(HKEY key, const wchar_t* name, const std::wstring& value, bool dword) {
    if (value.empty()) {
        const LSTATUS status = RegDeleteValueW(key, name);
        // Deleting a value that is already absent counts as success, so restoring "not set" can be
        // repeated.
        return status == ERROR_FILE_NOT_FOUND ? ERROR_SUCCESS : status;
    }
    if (dword) {
        wchar_t* end = nullptr;
        const unsigned long number = std::wcstoul(value.c_str(), &end, 10);
        // Text left over after the digits refuses the value: "1x" stops at the x and nothing is
        // written.
        if (!end || *end != L'\0')
            return ERROR_INVALID_DATA;
        const DWORD data = DWORD(number);
        return RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&data),
                              sizeof(data));
    }
    // The byte count includes the terminator: "ab" is stored as (2 + 1) * 2 = 6 bytes.
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                          DWORD((value.size() + 1) * sizeof(wchar_t)));
}

// A name that is absent and one with empty text give the same result here, unlike in write, where
// absent means untouched and empty means delete.
std::wstring valueOf(const ProxyValues& values, const wchar_t* name) {
    const auto found = values.find(name);
    return found == values.end() ? std::wstring() : found->second;
}

} // namespace

// The root key is borrowed: it is not closed here and must stay open as long as this object is
// used.
InternetSettings::InternetSettings(HKEY root, std::wstring subkey)
    : m_root(root)
    , m_subkey(std::move(subkey)) {}

std::optional<ProxyValues> InternetSettings::read(std::error_code& error) const {
    const RegistryKey key(m_root, m_subkey, KEY_QUERY_VALUE);
    if (!key.get()) {
        error = win32Error(DWORD(key.status()));
        return std::nullopt;
    }
    error.clear();
    return ProxyValues{{kProxyEnable, readDword(key.get(), kProxyEnable)},
                       {kProxyServer, readString(key.get(), kProxyServer)},
                       {kProxyOverride, readString(key.get(), kProxyOverride)}};
}

std::error_code InternetSettings::write(const ProxyValues& values) const {
    // The whole map is checked before the key is opened or created, so a refused call leaves the
    // registry as it was.
    for (const auto& [name, value] : values) {
        if (name != kProxyEnable && name != kProxyServer && name != kProxyOverride)
            return win32Error(ERROR_INVALID_PARAMETER);
    }
    // Created when missing: a fresh profile may not have the key yet.
    HKEY raw = nullptr;
    const LSTATUS opened = RegCreateKeyExW(m_root, m_subkey.c_str(), 0, nullptr, 0,
                                           KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &raw, nullptr);
    if (opened != ERROR_SUCCESS)
        return win32Error(DWORD(opened));
    LSTATUS first = ERROR_SUCCESS;
    // A fixed list sets the order, since the map would sort "ProxyEnable" first.
    for (const auto& [name, dword] : std::array<std::pair<const wchar_t*, bool>, 3>{
             {{kProxyServer, false}, {kProxyOverride, false}, {kProxyEnable, true}}}) {
        const auto found = values.find(name);
        if (found == values.end())
            continue;
        const LSTATUS status = writeValue(raw, name, found->second, dword);
        // Keeps the first error but still tries the remaining values, so a failed call may have
        // written some of them.
        if (first == ERROR_SUCCESS)
            first = status;
    }
    RegCloseKey(raw);
    return win32Error(DWORD(first));
}

std::error_code InternetSettings::apply(const ProxyValues& values,
                                        std::error_code& winInetError) const {
    std::error_code readError;
    // Read before anything changes, then overlaid with the new values. Turning the proxy off
    // passes just ProxyEnable = "0", so the stored server and bypass list still reach WinINet
    // instead of empty strings. If the read fails, the given values stand alone.
    ProxyValues future = read(readError).value_or(ProxyValues{});
    for (const auto& [name, value] : values)
        future[name] = value;
    winInetError = setWinInetProxy(future);
    const std::error_code written = write(values);
    const std::error_code notified = notifySettingsChanged();
    // The notification's error is reported only when setting the options succeeded, so it does not
    // hide the earlier one.
    if (!winInetError)
        winInetError = notified;
    return written;
}

// Host "localhost" with port 8080 gives the server text "localhost:8080". The host is inserted as
// it is.
ProxyValues httpProxyValues(const std::wstring& host, unsigned port) {
    return {{kProxyEnable, L"1"},
            {kProxyServer, host + L":" + std::to_wstring(port)},
            {kProxyOverride, L"localhost;127.*;<local>"}};
}

// The server and bypass names are left out, so write keeps what is stored for them.
ProxyValues disabledValues() {
    return {{kProxyEnable, L"0"}};
}

std::optional<WinInetProxy> queryWinInet(std::error_code& error) {
    std::array<INTERNET_PER_CONN_OPTIONW, 3> options{};
    options[0].dwOption = INTERNET_PER_CONN_FLAGS;
    options[1].dwOption = INTERNET_PER_CONN_PROXY_SERVER;
    options[2].dwOption = INTERNET_PER_CONN_PROXY_BYPASS;
    // The connection name stays null from the zero initialisation, which selects the LAN
    // connection.
    INTERNET_PER_CONN_OPTION_LISTW list{};
    list.dwSize = sizeof(list);
    list.dwOptionCount = DWORD(options.size());
    list.pOptions = options.data();
    DWORD size = sizeof(list);
    if (!InternetQueryOptionW(nullptr, INTERNET_OPTION_PER_CONNECTION_OPTION, &list, &size)) {
        error = lastError();
        return std::nullopt;
    }
    error.clear();
    WinInetProxy proxy;
    proxy.flags = options[0].Value.dwValue;
    for (auto [index, target] : {std::pair{1, &proxy.server}, std::pair{2, &proxy.bypass}}) {
        if (options[size_t(index)].Value.pszValue) {
            *target = options[size_t(index)].Value.pszValue;
            // WinINet allocates the returned strings and the caller must free them, so each is
            // copied first. An option without text leaves a null pointer and an empty string.
            GlobalFree(options[size_t(index)].Value.pszValue);
        }
    }
    return proxy;
}

std::error_code setWinInetProxy(const ProxyValues& values) {
    std::error_code queried;
    const auto current = queryWinInet(queried);
    // Starting from the current flags keeps the automatic-configuration bits. Direct plus a
    // configuration URL is 1 | 4 = 5; enabling the proxy makes it 7 and disabling it gives 5
    // again. If the query fails, the start is direct access alone.
    DWORD flags = current ? current->flags : DWORD(PROXY_TYPE_DIRECT);
    if (valueOf(values, kProxyEnable) == L"1")
        flags |= PROXY_TYPE_PROXY;
    else
        flags &= ~DWORD(PROXY_TYPE_PROXY);

    // Non-const local copies, because the option takes a writable pointer; they must live until
    // InternetSetOptionW returns.
    std::wstring server = valueOf(values, kProxyServer);
    std::wstring bypass = valueOf(values, kProxyOverride);
    std::array<INTERNET_PER_CONN_OPTIONW, 3> options{};
    options[0].dwOption = INTERNET_PER_CONN_FLAGS;
    options[0].Value.dwValue = flags | PROXY_TYPE_DIRECT;
    options[1].dwOption = INTERNET_PER_CONN_PROXY_SERVER;
    options[1].Value.pszValue = server.data();
    options[2].dwOption = INTERNET_PER_CONN_PROXY_BYPASS;
    options[2].Value.pszValue = bypass.data();
    INTERNET_PER_CONN_OPTION_LISTW list{};
    list.dwSize = sizeof(list);
    list.dwOptionCount = DWORD(options.size());
    list.pOptions = options.data();
    if (!InternetSetOptionW(nullptr, INTERNET_OPTION_PER_CONNECTION_OPTION, &list, sizeof(list)))
        return lastError();
    return {};
}

std::error_code notifySettingsChanged() {
    std::error_code result;
    // Both are sent even when the first fails.
    if (!InternetSetOptionW(nullptr, INTERNET_OPTION_SETTINGS_CHANGED, nullptr, 0))
        result = lastError();
    // The call comes before the test of `result`, so it runs in either case and an earlier error
    // is not replaced.
    if (!InternetSetOptionW(nullptr, INTERNET_OPTION_REFRESH, nullptr, 0) && !result)
        result = lastError();
    return result;
}

} // namespace ovelin::win32
