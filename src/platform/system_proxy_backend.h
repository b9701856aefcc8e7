#pragma once

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace ovelin {

// One desktop's proxy setting as the backend stores it: setting name → stored text (for
// GNOME the GVariant text of each gsettings key, for Windows the registry values). `read`
// gives every name the backend knows, with an empty text for a value that is not set;
// `write` changes only the names present and removes those whose text is empty.
// Comparable, and small enough to keep in a journal (no passwords are ever included).
using ProxySnapshot = QMap<QString, QString>;

// The current user's system proxy on one kind of desktop.
class SystemProxyBackend {
public:
    virtual ~SystemProxyBackend() = default;

    // Short stable name ("gnome", "kde", "windows", "none", …); part of the journal name.
    virtual QString name() const = 0;
    // false when there is no desktop proxy setting to change; such a backend does nothing.
    virtual bool available() const = 0;

    // The current setting; none when it cannot be read.
    virtual QCoro::Task<std::optional<ProxySnapshot>> read() = 0;
    // Writes every setting of `snapshot`; true on success.
    virtual QCoro::Task<bool> write(ProxySnapshot snapshot) = 0;

    // What `read` gives back once an HTTP(S) proxy at host:port is set, loopback bypassed.
    virtual ProxySnapshot httpProxySnapshot(const QString& host, quint16 port) const = 0;
    // What `read` gives back with the proxy off.
    virtual ProxySnapshot disabledSnapshot() const = 0;

    QCoro::Task<bool> setHttpProxy(QString host, quint16 port);
    QCoro::Task<bool> clear();
};

// The backend for the desktop this process runs on: Windows (WinINet + registry), KDE
// (kioslaverc through kwriteconfig), GNOME (gsettings), else one that only logs.
std::unique_ptr<SystemProxyBackend> createPlatformSystemProxyBackend();

} // namespace ovelin
