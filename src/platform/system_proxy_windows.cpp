#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/system_proxy_windows.h"

#include "shell/app_logger.h"

#include <qt_windows.h>
#include <wininet.h>

#include <string>

#pragma comment(lib, "wininet.lib")
#pragma comment(lib, "advapi32.lib")

namespace ovelin {

namespace {

const wchar_t* const kSettingsKey =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings";
const QString kEnable = QStringLiteral("ProxyEnable");
const QString kServer = QStringLiteral("ProxyServer");
const QString kOverride = QStringLiteral("ProxyOverride");

class SettingsKey {
public:
    explicit SettingsKey(REGSAM access) {
        if (RegOpenKeyExW(HKEY_CURRENT_USER, kSettingsKey, 0, access, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    ~SettingsKey() {
        if (m_key)
            RegCloseKey(m_key);
    }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

QString readString(HKEY key, const QString& name) {
    const std::wstring nameW = name.toStdWString();
    DWORD type = 0;
    DWORD size = 0;
    if (RegQueryValueExW(key, nameW.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ) || size == 0)
        return {};
    std::wstring buffer(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, nameW.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()),
                         &size) != ERROR_SUCCESS)
        return {};
    return QString::fromWCharArray(buffer.c_str());
}

QString readDword(HKEY key, const QString& name) {
    const std::wstring nameW = name.toStdWString();
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegQueryValueExW(key, nameW.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&value),
                         &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return {};
    return QString::number(value);
}

bool writeValue(HKEY key, const QString& name, const QString& value, bool dword) {
    const std::wstring nameW = name.toStdWString();
    if (value.isEmpty()) {
        const LSTATUS status = RegDeleteValueW(key, nameW.c_str());
        return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
    }
    if (dword) {
        const DWORD number = value.toULong();
        return RegSetValueExW(key, nameW.c_str(), 0, REG_DWORD,
                              reinterpret_cast<const BYTE*>(&number),
                              sizeof(number)) == ERROR_SUCCESS;
    }
    const std::wstring text = value.toStdWString();
    return RegSetValueExW(key, nameW.c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()),
                          DWORD((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

// Mirrors the registry values into the LAN connection's WinINet options (which is what
// WinINet actually consults), keeping its automatic-configuration flags as they are.
bool applyToWinInet(bool enable, const QString& server, const QString& bypass) {
    INTERNET_PER_CONN_OPTIONW query[1];
    query[0].dwOption = INTERNET_PER_CONN_FLAGS;
    INTERNET_PER_CONN_OPTION_LISTW list{};
    list.dwSize = sizeof(list);
    list.pszConnection = nullptr;
    list.dwOptionCount = 1;
    list.pOptions = query;
    DWORD size = sizeof(list);
    DWORD flags = PROXY_TYPE_DIRECT;
    if (InternetQueryOptionW(nullptr, INTERNET_OPTION_PER_CONNECTION_OPTION, &list, &size))
        flags = query[0].Value.dwValue;
    flags = enable ? (flags | PROXY_TYPE_PROXY) : (flags & ~DWORD(PROXY_TYPE_PROXY));

    std::wstring serverW = server.toStdWString();
    std::wstring bypassW = bypass.toStdWString();
    INTERNET_PER_CONN_OPTIONW options[3];
    options[0].dwOption = INTERNET_PER_CONN_FLAGS;
    options[0].Value.dwValue = flags | PROXY_TYPE_DIRECT;
    options[1].dwOption = INTERNET_PER_CONN_PROXY_SERVER;
    options[1].Value.pszValue = serverW.data();
    options[2].dwOption = INTERNET_PER_CONN_PROXY_BYPASS;
    options[2].Value.pszValue = bypassW.data();
    list.dwOptionCount = 3;
    list.pOptions = options;
    const bool ok =
        InternetSetOptionW(nullptr, INTERNET_OPTION_PER_CONNECTION_OPTION, &list, sizeof(list));
    InternetSetOptionW(nullptr, INTERNET_OPTION_SETTINGS_CHANGED, nullptr, 0);
    InternetSetOptionW(nullptr, INTERNET_OPTION_REFRESH, nullptr, 0);
    return ok;
}

} // namespace

QCoro::Task<std::optional<ProxySnapshot>> WindowsProxyBackend::read() {
    SettingsKey key(KEY_QUERY_VALUE);
    if (!key.get())
        co_return std::nullopt;
    QString enable = readDword(key.get(), kEnable);
    co_return ProxySnapshot{{kEnable, enable.isEmpty() ? QStringLiteral("0") : enable},
                            {kServer, readString(key.get(), kServer)},
                            {kOverride, readString(key.get(), kOverride)}};
}

QCoro::Task<bool> WindowsProxyBackend::write(ProxySnapshot snapshot) {
    SettingsKey key(KEY_QUERY_VALUE | KEY_SET_VALUE);
    if (!key.get())
        co_return false;
    bool ok = true;
    if (snapshot.contains(kServer))
        ok = writeValue(key.get(), kServer, snapshot.value(kServer), false) && ok;
    if (snapshot.contains(kOverride))
        ok = writeValue(key.get(), kOverride, snapshot.value(kOverride), false) && ok;
    if (snapshot.contains(kEnable))
        ok = writeValue(key.get(), kEnable, snapshot.value(kEnable), true) && ok;
    const bool enabled = readDword(key.get(), kEnable) == QStringLiteral("1");
    if (!applyToWinInet(enabled, readString(key.get(), kServer), readString(key.get(), kOverride)))
        appLogger.d(QStringLiteral("[SystemProxy] WinINet did not take the proxy options"));
    co_return ok;
}

ProxySnapshot WindowsProxyBackend::httpProxySnapshot(const QString& host, quint16 port) const {
    return {{kEnable, QStringLiteral("1")},
            {kServer, host + QLatin1Char(':') + QString::number(port)},
            {kOverride, QStringLiteral("localhost;127.*;<local>")}};
}

ProxySnapshot WindowsProxyBackend::disabledSnapshot() const {
    return {{kEnable, QStringLiteral("0")}};
}

} // namespace ovelin

#endif
