#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace ovelin::win32 {

inline constexpr wchar_t kInternetSettingsKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
inline constexpr wchar_t kProxyEnable[] = L"ProxyEnable";
inline constexpr wchar_t kProxyServer[] = L"ProxyServer";
inline constexpr wchar_t kProxyOverride[] = L"ProxyOverride";

// Registry value name → value as text: "ProxyEnable" as its decimal number, the others as
// stored. An empty text is a value that is not set.
using ProxyValues = std::map<std::wstring, std::wstring>;

// The user's proxy in the Internet Settings key (normally of HKEY_CURRENT_USER).
class InternetSettings {
public:
    explicit InternetSettings(HKEY root = HKEY_CURRENT_USER,
                              std::wstring subkey = kInternetSettingsKey);

    // All three values, empty for one that is not set (a missing "ProxyEnable" means off,
    // but a restore must put back "missing", not "0"). None when the key cannot be opened
    // (`error` says why).
    std::optional<ProxyValues> read(std::error_code& error) const;
    // Writes the names present in `values` (unknown names are refused before anything is
    // written); an empty text deletes the value. "ProxyEnable" goes last, so that a
    // program that reacts to it finds the server already there.
    std::error_code write(const ProxyValues& values) const;

    // What the client does to change the proxy: the LAN connection's WinINet options get
    // the values as they will be (setWinInetProxy), then the registry gets `values` (last,
    // because WinINet writes these registry values itself, and a value the user never had
    // must stay absent), then running programs are told (notifySettingsChanged). Returns
    // the registry's result; WinINet's goes to `winInetError`.
    std::error_code apply(const ProxyValues& values, std::error_code& winInetError) const;

private:
    HKEY m_root;
    std::wstring m_subkey;
};

// The values a proxy at host:port with the loopback bypass reads back as, and "off".
ProxyValues httpProxyValues(const std::wstring& host, unsigned port);
ProxyValues disabledValues();

// Mirrors the values into the LAN connection's WinINet options
// (INTERNET_OPTION_PER_CONNECTION_OPTION), keeping its automatic-configuration flags.
std::error_code setWinInetProxy(const ProxyValues& values);
// Tells running programs that the settings changed (INTERNET_OPTION_SETTINGS_CHANGED,
// then INTERNET_OPTION_REFRESH).
std::error_code notifySettingsChanged();

// The LAN connection's WinINet options as WinINet reports them: the flags
// (PROXY_TYPE_*), the proxy server and the bypass list.
struct WinInetProxy {
    DWORD flags = 0;
    std::wstring server;
    std::wstring bypass;
};
std::optional<WinInetProxy> queryWinInet(std::error_code& error);

} // namespace ovelin::win32
