#pragma once

#ifdef Q_OS_WIN

#include "platform/system_proxy_backend.h"

namespace ovelin {

// Windows: the current user's Internet Settings registry values ("ProxyEnable",
// "ProxyServer", "ProxyOverride") and the WinINet per-connection options of the LAN
// connection, then the WinINet change notifications so running programs pick it up.
class WindowsProxyBackend : public SystemProxyBackend {
public:
    QString name() const override { return QStringLiteral("windows"); }
    bool available() const override { return true; }
    QCoro::Task<std::optional<ProxySnapshot>> read() override;
    QCoro::Task<bool> write(ProxySnapshot snapshot) override;
    ProxySnapshot httpProxySnapshot(const QString& host, quint16 port) const override;
    ProxySnapshot disabledSnapshot() const override;
};

} // namespace ovelin

#endif
