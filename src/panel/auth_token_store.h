#pragma once

#include "panel/secret_store.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <memory>
#include <optional>

// The account token: a process-wide cache in front of the operating system's keychain
// (service named after the brand title, key "auth_token"). The token is never written
// in the clear; where no keychain can be reached it lives for this run only.
namespace ovelin {

// The cached token; otherwise the one in the keychain (a clear-text "auth_token"
// preference left by an older client is moved into the keychain first), then cached.
QCoro::Task<std::optional<QString>> getAuthToken();
// Caches the token at once and completes when the keychain holds it (or failed to).
QCoro::Task<> saveAuthToken(QString token);
// Empties the cache at once and completes when the keychain entry is gone.
QCoro::Task<> clearAuthToken();
// What the panel client sends: the cache only, never a keychain read.
std::optional<QString> cachedAuthToken();

// The keychain by default; tests put an in-memory store here.
void useSecretStore(std::shared_ptr<SecretStore> store);
std::shared_ptr<SecretStore> secretStore();
// Forgets the cache (not the stored token), as at a fresh start.
void resetAuthTokenCacheForTest();

} // namespace ovelin
