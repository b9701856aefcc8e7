#pragma once

#include "platform/system_proxy_backend.h"

namespace ovelin {

// GNOME (and desktops sharing its settings): org.gnome.system.proxy through `gsettings`.
// Snapshot names: "mode", "ignore-hosts", "http.host", "http.port", "https.host",
// "https.port", "socks.host", "socks.port", "ftp.host", "ftp.port"; values are gsettings'
// own GVariant text.
class GnomeProxyBackend : public SystemProxyBackend {
public:
    explicit GnomeProxyBackend(QString program = QStringLiteral("gsettings"));
    QString name() const override { return QStringLiteral("gnome"); }
    bool available() const override { return true; }
    QCoro::Task<std::optional<ProxySnapshot>> read() override;
    QCoro::Task<bool> write(ProxySnapshot snapshot) override;
    ProxySnapshot httpProxySnapshot(const QString& host, quint16 port) const override;
    ProxySnapshot disabledSnapshot() const override;

private:
    QString m_program;
};

// KDE Plasma: the "Proxy Settings" group of kioslaverc through kreadconfig/kwriteconfig
// (5 or 6). Snapshot names: "ProxyType", "httpProxy", "httpsProxy", "socksProxy",
// "ftpProxy", "NoProxyFor".
class KdeProxyBackend : public SystemProxyBackend {
public:
    KdeProxyBackend(QString readProgram, QString writeProgram);
    QString name() const override { return QStringLiteral("kde"); }
    bool available() const override { return true; }
    QCoro::Task<std::optional<ProxySnapshot>> read() override;
    QCoro::Task<bool> write(ProxySnapshot snapshot) override;
    ProxySnapshot httpProxySnapshot(const QString& host, quint16 port) const override;
    ProxySnapshot disabledSnapshot() const override;

private:
    QString m_readProgram;
    QString m_writeProgram;
};

// No desktop proxy setting was found: says so in the log and changes nothing.
class NoDesktopProxyBackend : public SystemProxyBackend {
public:
    QString name() const override { return QStringLiteral("none"); }
    bool available() const override { return false; }
    QCoro::Task<std::optional<ProxySnapshot>> read() override;
    QCoro::Task<bool> write(ProxySnapshot snapshot) override;
    ProxySnapshot httpProxySnapshot(const QString&, quint16) const override { return {}; }
    ProxySnapshot disabledSnapshot() const override { return {}; }
};

} // namespace ovelin
