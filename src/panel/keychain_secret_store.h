#pragma once

#include "panel/secret_store.h"

namespace ovelin {

// The operating system's keychain through QtKeychain (Credential Manager on Windows, the
// Secret Service on Linux, Keychain on macOS). Never falls back to a clear-text file.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service);

    QCoro::Task<Result> read(QString key) override;
    QCoro::Task<Result> write(QString key, QString value) override;
    QCoro::Task<Result> remove(QString key) override;

private:
    QString m_service;
};

} // namespace ovelin
