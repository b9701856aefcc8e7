#include "panel/auth_token_store.h"

#include "panel/keychain_secret_store.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/preferences.h"

#include <QCoro/QCoroSignal>

#include <QObject>

namespace ovelin {

namespace {

const QString kTokenKey = QStringLiteral("auth_token");

// Announces that the keychain has caught up with the cache.
class PersistNotifier : public QObject {
    Q_OBJECT
signals:
    void idle();
};

struct TokenState {
    std::optional<QString> cache;
    // Bumps with every save and clear; once it moved, the cache is the truth for this run.
    quint64 generation = 0;
    quint64 persistedGeneration = 0;
    bool persisting = false;
    std::shared_ptr<SecretStore> store;
    PersistNotifier notifier;
};

TokenState& state() {
    static TokenState s;
    return s;
}

void warnUnavailable(const QString& error) {
    appLogger.w(QStringLiteral("[Auth] keychain unavailable, the token is kept for this run "
                               "only: ") +
                error);
}

// One writer at a time, always writing the newest state: a quick save-then-clear can
// never leave the older token in the keychain.
QCoro::Task<> persistLoop() {
    TokenState& s = state();
    s.persisting = true;
    const std::shared_ptr<SecretStore> store = secretStore();
    while (s.persistedGeneration != s.generation) {
        const quint64 generation = s.generation;
        const std::optional<QString> token = s.cache;
        // Two statements, not a conditional: g++ 12 destroys the result of a co_await
        // inside ?: twice.
        SecretStore::Result result;
        if (token)
            result = co_await store->write(kTokenKey, *token);
        else
            result = co_await store->remove(kTokenKey);
        if (result.status == SecretStore::Status::Unavailable)
            warnUnavailable(result.error);
        s.persistedGeneration = generation;
    }
    s.persisting = false;
    emit s.notifier.idle();
}

QCoro::Task<> setAndPersist(std::optional<QString> token) {
    TokenState& s = state();
    s.cache = std::move(token);
    ++s.generation;
    // A copy from an older client must not outlive a change of the token.
    Preferences::remove(kTokenKey);
    if (!s.persisting)
        persistLoop();
    while (s.persisting)
        co_await qCoro(&s.notifier, &PersistNotifier::idle);
}

QCoro::Task<std::optional<QString>> migrateClearTextToken(QString token) {
    appLogger.i(QStringLiteral("[Auth] moving the stored token into the keychain"));
    co_await setAndPersist(std::move(token));
    co_return cachedAuthToken();
}

} // namespace

std::shared_ptr<SecretStore> secretStore() {
    TokenState& s = state();
    if (!s.store)
        s.store = std::make_shared<KeychainSecretStore>(
            config::value(u"title", QStringLiteral("Ovelin")));
    return s.store;
}

void useSecretStore(std::shared_ptr<SecretStore> store) {
    state().store = std::move(store);
}

std::optional<QString> cachedAuthToken() {
    return state().cache;
}

QCoro::Task<std::optional<QString>> getAuthToken() {
    TokenState& s = state();
    // Always hand out copies: QCoro's co_return moves out of a named object it is given.
    if (s.cache || s.generation != 0)
        co_return cachedAuthToken();
    if (const auto legacy = Preferences::find(kTokenKey)) {
        if (!legacy->isEmpty())
            co_return co_await migrateClearTextToken(*legacy);
        Preferences::remove(kTokenKey);
    }
    const std::shared_ptr<SecretStore> store = secretStore();
    const SecretStore::Result result = co_await store->read(kTokenKey);
    if (s.generation != 0) // saved or cleared while the keychain answered: that wins
        co_return cachedAuthToken();
    if (result.status == SecretStore::Status::Ok && !result.value.isEmpty())
        s.cache = result.value;
    else if (result.status == SecretStore::Status::Unavailable)
        appLogger.w(QStringLiteral("[Auth] keychain unavailable, no stored token: ") +
                    result.error);
    co_return cachedAuthToken();
}

QCoro::Task<> saveAuthToken(QString token) {
    co_await setAndPersist(std::move(token));
}

QCoro::Task<> clearAuthToken() {
    co_await setAndPersist(std::nullopt);
}

void resetAuthTokenCacheForTest() {
    TokenState& s = state();
    s.cache.reset();
    s.generation = 0;
    s.persistedGeneration = 0;
}

} // namespace ovelin

#include "auth_token_store.moc"
