/*
 * Picks the proxy backend for the running desktop and builds setting and clearing out of a
 * backend's own snapshots and its write. Neither operation reads or records the earlier setting,
 * so a caller that wants it back must read it first.
 */
#include "platform/system_proxy_backend.h"

#ifdef Q_OS_WIN
#include "platform/system_proxy_windows.h"
#else
#include "platform/system_proxy_linux.h"
#endif

#include <QStandardPaths>

namespace ovelin {

QCoro::Task<bool> SystemProxyBackend::setHttpProxy(QString host, quint16 port) {
    co_return co_await write(httpProxySnapshot(host, port));
}

QCoro::Task<bool> SystemProxyBackend::clear() {
    co_return co_await write(disabledSnapshot());
}

std::unique_ptr<SystemProxyBackend> createPlatformSystemProxyBackend() {
#ifdef Q_OS_WIN
    return std::make_unique<WindowsProxyBackend>();
#else
    auto find = [](const char* name) { return QStandardPaths::findExecutable(name); };
    const QString desktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
    if (desktop.contains(QStringLiteral("KDE"))) {
        // Reader and writer must come from the same generation: with only kreadconfig6 and
        // kwriteconfig5 installed, neither pair is complete and the choice falls through to
        // gsettings.
        for (const auto& [reader, writer] : {std::pair{"kreadconfig6", "kwriteconfig6"},
                                             std::pair{"kreadconfig5", "kwriteconfig5"}}) {
            if (!find(reader).isEmpty() && !find(writer).isEmpty())
                return std::make_unique<KdeProxyBackend>(find(reader), find(writer));
        }
    }
    const QString gsettings = find("gsettings");
    if (!gsettings.isEmpty())
        return std::make_unique<GnomeProxyBackend>(gsettings);
    return std::make_unique<NoDesktopProxyBackend>();
#endif
}

} // namespace ovelin
