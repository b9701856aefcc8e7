#pragma once

#include "platform/system_proxy_backend.h"

#include <QStringList>

#include <chrono>

namespace ovelin {

// An in-memory system proxy for tests: keeps the setting in `current`, records every call
// ("read", "write") and can be told to fail.
class RecordingSystemProxyBackend : public SystemProxyBackend {
public:
    QString name() const override { return QStringLiteral("recording"); }
    bool available() const override { return m_available; }
    QCoro::Task<std::optional<ProxySnapshot>> read() override;
    QCoro::Task<bool> write(ProxySnapshot snapshot) override;
    ProxySnapshot httpProxySnapshot(const QString& host, quint16 port) const override;
    ProxySnapshot disabledSnapshot() const override;

    // The setting a user would see ("mode", "host", "port").
    ProxySnapshot current = {{QStringLiteral("mode"), QStringLiteral("none")}};
    QStringList calls;
    QList<ProxySnapshot> writes;
    bool failReads = false;
    bool failWrites = false;
    // Each call completes only after this long, like a real settings tool.
    std::chrono::milliseconds delay{0};
    void setAvailable(bool available) { m_available = available; }

private:
    bool m_available = true;
};

} // namespace ovelin
