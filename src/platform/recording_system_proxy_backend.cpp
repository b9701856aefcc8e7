/*
 * Simulates a desktop's proxy setting with a map in memory. Reads and writes first log themselves,
 * then wait for the set delay, and only then fail or act on the map.
 */
#include "platform/recording_system_proxy_backend.h"

#include <QCoro/QCoroTimer>

namespace ovelin {

QCoro::Task<std::optional<ProxySnapshot>> RecordingSystemProxyBackend::read() {
    calls.append(QStringLiteral("read"));
    if (delay.count() > 0)
        co_await QCoro::sleepFor(delay);
    // Checked after the delay, so a failure switched on while the call is waiting still takes
    // effect.
    if (failReads || !m_available)
        co_return std::nullopt;
    // Like a real desktop: every setting is there, unset ones empty.
    ProxySnapshot snapshot;
    for (const char* name : {"mode", "host", "port"})
        snapshot.insert(QLatin1String(name), current.value(QLatin1String(name)));
    co_return snapshot;
}

QCoro::Task<bool> RecordingSystemProxyBackend::write(ProxySnapshot snapshot) {
    calls.append(QStringLiteral("write"));
    // Recorded before the outcome is known, so failed attempts show up in writes too.
    writes.append(snapshot);
    if (delay.count() > 0)
        co_await QCoro::sleepFor(delay);
    if (failWrites || !m_available)
        co_return false;
    // Names absent from the snapshot keep their values; an empty value unsets its name.
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it) {
        if (it.value().isEmpty())
            current.remove(it.key());
        else
            current.insert(it.key(), it.value());
    }
    co_return true;
}

ProxySnapshot RecordingSystemProxyBackend::httpProxySnapshot(const QString& host,
                                                             quint16 port) const {
    return {{QStringLiteral("mode"), QStringLiteral("manual")},
            {QStringLiteral("host"), host},
            {QStringLiteral("port"), QString::number(port)}};
}

ProxySnapshot RecordingSystemProxyBackend::disabledSnapshot() const {
    // Only the mode is named, so writing this leaves an earlier host and port in place.
    return {{QStringLiteral("mode"), QStringLiteral("none")}};
}

} // namespace ovelin
