/*
 * Runs QtKeychain jobs as awaitable tasks that end in a SecretStore::Result. Each store method
 * builds a job with makeJob and hands it to run, which connects a JobOutcome, starts the job and
 * waits until the outcome has been recorded. The service name is the only state the calls share.
 */
#include "panel/keychain_secret_store.h"

#include <QCoro/QCoroSignal>
#include <qt6keychain/keychain.h>

#include <QObject>

#include <memory>

namespace ovelin {

namespace {

// What a keychain job ended with, taken at the moment it says so. A job may report more
// than once (a failing back end followed by its fallback): only the first report counts,
// and the job itself stays QtKeychain's to delete.
class JobOutcome : public QObject {
    Q_OBJECT
public:
    bool reported = false;
    SecretStore::Result result;

    // Only a successful read job fills in a value; for write and delete jobs the cast gives null.
    void take(QKeychain::Job* job) {
        if (reported)
            return;
        // Set before done() is emitted, since run tests this flag to decide whether to wait.
        reported = true;
        switch (job->error()) {
        case QKeychain::NoError:
            result.status = SecretStore::Status::Ok;
            if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(job))
                result.value = read->textData();
            break;
        case QKeychain::EntryNotFound:
            result.status = SecretStore::Status::NotFound;
            break;
        default:
            result.status = SecretStore::Status::Unavailable;
            result.error = job->errorString();
            break;
        }
        emit done();
    }

signals:
    void done();
};

// The waiting coroutine may resume inside done(), while JobOutcome is still emitting, so its
// deletion is left to the event loop.
struct DeleteLater {
    void operator()(QObject* o) const { o->deleteLater(); }
};

template <typename Job> Job* makeJob(const QString& service, const QString& key) {
    auto* job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

QCoro::Task<SecretStore::Result> run(QKeychain::Job* job) {
    std::unique_ptr<JobOutcome, DeleteLater> outcome(new JobOutcome);
    JobOutcome* o = outcome.get();
    // Connected before start(), so even an immediate finish is seen. The direct connection reads
    // the job inside its own signal, before auto-deletion can remove it.
    QObject::connect(
        job, &QKeychain::Job::finished, o, [o](QKeychain::Job* j) { o->take(j); },
        Qt::DirectConnection);
    // If the job finishes within start(), done() has already fired and awaiting it would hang,
    // hence the check that follows.
    job->start();
    if (!o->reported)
        co_await qCoro(o, &JobOutcome::done);
    co_return SecretStore::Result(o->result);
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QString service)
    : m_service(std::move(service)) {}

QCoro::Task<SecretStore::Result> KeychainSecretStore::read(QString key) {
    return run(makeJob<QKeychain::ReadPasswordJob>(m_service, key));
}

QCoro::Task<SecretStore::Result> KeychainSecretStore::write(QString key, QString value) {
    auto* job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    return run(job);
}

QCoro::Task<SecretStore::Result> KeychainSecretStore::remove(QString key) {
    Result result = co_await run(makeJob<QKeychain::DeletePasswordJob>(m_service, key));
    // Deleting an absent key counts as success, so removal can be repeated.
    if (result.status == Status::NotFound)
        result.status = Status::Ok;
    co_return result;
}

} // namespace ovelin

#include "keychain_secret_store.moc"
