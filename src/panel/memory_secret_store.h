#pragma once

#include "panel/secret_store.h"

#include <QHash>

#include <chrono>

namespace ovelin {

// The test double of the keychain: secrets in a map, answers after an optional delay,
// and a switch that makes every call fail as if no keychain service were reachable.
class MemorySecretStore : public SecretStore {
public:
    QCoro::Task<Result> read(QString key) override;
    QCoro::Task<Result> write(QString key, QString value) override;
    QCoro::Task<Result> remove(QString key) override;

    void setUnavailable(bool unavailable) { m_unavailable = unavailable; }
    void setDelay(std::chrono::milliseconds delay) { m_delay = delay; }
    const QHash<QString, QString>& contents() const { return m_values; }
    void put(const QString& key, const QString& value) { m_values.insert(key, value); }

private:
    QCoro::Task<> pause() const;
    Result unavailable() const;

    QHash<QString, QString> m_values;
    bool m_unavailable = false;
    std::chrono::milliseconds m_delay{0};
};

} // namespace ovelin
