/*
 * Answers secret store calls from a hash in memory. Each call first waits in pause(), then checks
 * the unavailable switch, and only then touches the hash, so a change made during the delay
 * affects the answer.
 */
#include "panel/memory_secret_store.h"

#include <QCoro/QCoroTimer>

namespace ovelin {

QCoro::Task<> MemorySecretStore::pause() const {
    // A zero delay skips the timer, so the call does not wait for the event loop.
    if (m_delay.count() > 0)
        co_await QCoro::sleepFor(m_delay);
}

SecretStore::Result MemorySecretStore::unavailable() const {
    return {Status::Unavailable, {}, QStringLiteral("no keychain service (test switch)")};
}

QCoro::Task<SecretStore::Result> MemorySecretStore::read(QString key) {
    co_await pause();
    if (m_unavailable)
        co_return unavailable();
    const auto it = m_values.constFind(key);
    if (it == m_values.constEnd())
        co_return Result{Status::NotFound, {}, {}};
    co_return Result{Status::Ok, *it, {}};
}

QCoro::Task<SecretStore::Result> MemorySecretStore::write(QString key, QString value) {
    co_await pause();
    if (m_unavailable)
        co_return unavailable();
    m_values.insert(key, value);
    co_return Result{Status::Ok, {}, {}};
}

QCoro::Task<SecretStore::Result> MemorySecretStore::remove(QString key) {
    co_await pause();
    if (m_unavailable)
        co_return unavailable();
    // Removing an absent key also ends in Ok, matching the keychain store.
    m_values.remove(key);
    co_return Result{Status::Ok, {}, {}};
}

} // namespace ovelin
