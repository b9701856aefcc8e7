/*
 * Connects the backend interface to the Internet Settings wrapper, converting between Qt and wide
 * strings and logging failures. Reading and writing never suspend, so their work is done on the
 * calling thread. QtGlobal is included ahead of the guard because it defines Q_OS_WIN; on other
 * systems the rest compiles to nothing.
 */
#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/system_proxy_windows.h"

#include "platform/win32/proxy_settings.h"
#include "platform/win32/text.h"
#include "shell/app_logger.h"

namespace ovelin {

namespace {

ProxySnapshot toSnapshot(const win32::ProxyValues& values) {
    ProxySnapshot snapshot;
    for (const auto& [name, value] : values)
        snapshot.insert(QString::fromStdWString(name), QString::fromStdWString(value));
    return snapshot;
}

// Empty texts are passed on and not dropped, since in a snapshot they stand for values to remove.
win32::ProxyValues toValues(const ProxySnapshot& snapshot) {
    win32::ProxyValues values;
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it)
        values.emplace(it.key().toStdWString(), it.value().toStdWString());
    return values;
}

// Expects an error whose number is a Windows error code; its category is not looked at.
QString describe(const std::error_code& error) {
    return QString::fromStdWString(win32::errorText(DWORD(error.value())));
}

} // namespace

QCoro::Task<std::optional<ProxySnapshot>> WindowsProxyBackend::read() {
    std::error_code error;
    const auto values = win32::InternetSettings().read(error);
    if (!values) {
        appLogger.w(QStringLiteral("[SystemProxy] cannot open the Internet Settings: ") +
                    describe(error));
        co_return std::nullopt;
    }
    co_return toSnapshot(*values);
}

QCoro::Task<bool> WindowsProxyBackend::write(ProxySnapshot snapshot) {
    std::error_code winInet;
    const std::error_code written = win32::InternetSettings().apply(toValues(snapshot), winInet);
    if (written) {
        appLogger.w(QStringLiteral("[SystemProxy] writing the Internet Settings failed: ") +
                    describe(written));
    }
    // A refusal by WinINet is only logged. The result depends on the error that apply returns, so
    // true does not promise that WinINet took the options.
    if (winInet) {
        appLogger.d(QStringLiteral("[SystemProxy] WinINet did not take the proxy options: ") +
                    describe(winInet));
    }
    co_return !written;
}

ProxySnapshot WindowsProxyBackend::httpProxySnapshot(const QString& host, quint16 port) const {
    return toSnapshot(win32::httpProxyValues(host.toStdWString(), port));
}

ProxySnapshot WindowsProxyBackend::disabledSnapshot() const {
    return toSnapshot(win32::disabledValues());
}

} // namespace ovelin

#endif
