#pragma once

#include <QCoro/QCoroTask>

#include <QString>

namespace ovelin {

// Where the client keeps secrets: the operating system's keychain in the client, an
// in-memory double in tests.
class SecretStore {
public:
    enum class Status {
        Ok,
        NotFound,    // the store works but holds nothing under the key
        Unavailable, // no store could be reached (no keychain service, no session bus, …)
    };
    struct Result {
        Status status = Status::Unavailable;
        QString value; // the secret, when a read found one
        QString error; // why the store failed, for the log
    };

    virtual ~SecretStore() = default;
    virtual QCoro::Task<Result> read(QString key) = 0;
    virtual QCoro::Task<Result> write(QString key, QString value) = 0;
    // Removing a key that is not there is Ok.
    virtual QCoro::Task<Result> remove(QString key) = 0;
};

} // namespace ovelin
