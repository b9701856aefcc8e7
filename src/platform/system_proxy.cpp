#include "platform/system_proxy.h"

#include "platform/app_paths.h"
#include "platform/login_items.h"
#include "platform/proxy_journal.h"
#include "platform/turn_gate.h"
#include "shell/app_logger.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace ovelin {

namespace {

using proxyjournal::Journal;

const QString kLoopback = QStringLiteral("127.0.0.1");

std::unique_ptr<SystemProxyBackend>& installedBackend() {
    static std::unique_ptr<SystemProxyBackend> backend;
    return backend;
}

TurnGate& gate() {
    // Allocated and not deleted, so the gate stays valid while other static objects are destroyed
    // at exit.
    static TurnGate* gate = new TurnGate;
    return *gate;
}

proxyjournal::Snapshot plain(const ProxySnapshot& snapshot) {
    proxyjournal::Snapshot converted;
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it)
        converted.emplace(it.key().toStdString(), it.value().toStdString());
    return converted;
}

ProxySnapshot fromPlain(const proxyjournal::Snapshot& snapshot) {
    ProxySnapshot converted;
    for (const auto& [name, value] : snapshot)
        converted.insert(QString::fromStdString(name), QString::fromStdString(value));
    return converted;
}

bool saveJournal(const Journal& journal) {
    // QSaveFile writes to a temporary file and puts it in place on commit(). If a step fails, an
    // earlier journal stays whole.
    QSaveFile file(SystemProxy::journalPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The user's proxy setting (it may name their own hosts) is theirs alone.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const std::string text =
        proxyjournal::serialize(SystemProxy::backend().name().toStdString(), journal);
    if (file.write(text.data(), qint64(text.size())) != qint64(text.size()))
        return false;
    return file.commit();
}

// None when there is no journal; a damaged one is reported and removed.
std::optional<Journal> loadJournal() {
    QFile file(SystemProxy::journalPath());
    if (!file.exists() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = file.readAll();
    // Closed before a possible removal below, since Windows does not normally delete a file that
    // is still open.
    file.close();
    auto journal = proxyjournal::parse(std::string_view(text.constData(), size_t(text.size())));
    if (journal)
        return journal;
    appLogger.w(QStringLiteral("[SystemProxy] unreadable journal removed: ") +
                SystemProxy::journalPath());
    QFile::remove(SystemProxy::journalPath());
    return std::nullopt;
}

// The journal and the login-time restore entry go together: once the user's setting is
// back, nothing is left to restore at the next login.
void removeJournal() {
    QFile::remove(SystemProxy::journalPath());
    LoginItems::setRestoreGuard(false);
}

// Puts back what the journal recorded when the current setting is still ours; drops the
// journal unless the setting could not be read or written (then a later run retries).
QCoro::Task<bool> replay(const Journal& journal) {
    // The caller must hold the gate's turn, as this does not acquire one, and must keep the
    // journal alive until the task ends.
    SystemProxyBackend& backend = SystemProxy::backend();
    const auto current = co_await backend.read();
    // A failed read stays distinct from an empty snapshot: the first postpones the restore, while
    // the second is compared like any other setting.
    const std::optional<proxyjournal::Snapshot> seen =
        current ? std::optional(plain(*current)) : std::nullopt;
    switch (proxyjournal::replayStep(seen, journal)) {
    case proxyjournal::Replay::Postpone:
        appLogger.w(QStringLiteral("[SystemProxy] cannot read the system proxy; restore "
                                   "postponed"));
        co_return false;
    case proxyjournal::Replay::LeaveAlone:
        appLogger.i(QStringLiteral("[SystemProxy] system proxy was changed since; left as "
                                   "the user set it"));
        removeJournal();
        co_return true;
    case proxyjournal::Replay::Restore:
        break;
    }
    const bool restored = co_await backend.write(fromPlain(journal.previous));
    if (!restored) {
        appLogger.w(QStringLiteral("[SystemProxy] could not restore the previous system proxy"));
        co_return false;
    }
    appLogger.i(QStringLiteral("[SystemProxy] previous system proxy restored"));
    // Removed only after the write has succeeded. In the opposite order, a client that ended in
    // between would lose the only record of the user's setting.
    removeJournal();
    co_return true;
}

} // namespace

SystemProxyBackend& SystemProxy::backend() {
    auto& backend = installedBackend();
    // Created on first use, so a test can install its own backend before a platform one is made.
    if (!backend)
        backend = createPlatformSystemProxyBackend();
    return *backend;
}

void SystemProxy::setBackendForTest(std::unique_ptr<SystemProxyBackend> backend) {
    // Must not happen while an operation runs, because enable() and replay() hold a reference to
    // the backend across their waits. A null pointer makes the next backend() call create the
    // platform one.
    installedBackend() = std::move(backend);
}

QString SystemProxy::journalPath() {
    // The backend's name is part of the file name, so one backend does not replay settings
    // recorded by another.
    return QDir(appSupportDirectory())
        .filePath(QStringLiteral("system-proxy-") + backend().name() +
                  QStringLiteral(".journal.json"));
}

bool SystemProxy::pointsAtCore() {
    return QFile::exists(journalPath());
}

QCoro::Task<bool> SystemProxy::enable(quint16 port) {
    const auto turn = co_await gate().acquire();
    SystemProxyBackend& proxy = backend();
    const auto current = co_await proxy.read();
    if (!current) {
        appLogger.w(QStringLiteral("[SystemProxy] cannot read the system proxy; not changed"));
        co_return false;
    }
    const ProxySnapshot target = proxy.httpProxySnapshot(kLoopback, port);
    const Journal journal =
        proxyjournal::journalForEnable(plain(*current), plain(target), loadJournal());
    if (!saveJournal(journal)) {
        appLogger.w(QStringLiteral("[SystemProxy] cannot record the previous system proxy in ") +
                    journalPath() + QStringLiteral("; not changed"));
        co_return false;
    }
    const bool written = co_await proxy.write(target);
    if (!written) {
        // Undo whatever part was written, so the user keeps a working setting.
        appLogger.w(QStringLiteral("[SystemProxy] setting the system proxy failed; restoring"));
        const bool undone = co_await proxy.write(fromPlain(journal.previous));
        if (undone)
            removeJournal();
        co_return false;
    }
    // Should the client not get to restore it (a crash, a power loss), the next login does.
    LoginItems::setRestoreGuard(true);
    appLogger.i(QStringLiteral("[SystemProxy] system proxy set to ") + kLoopback +
                QLatin1Char(':') + QString::number(port));
    co_return true;
}

QCoro::Task<bool> SystemProxy::clear() {
    const auto turn = co_await gate().acquire();
    const auto journal = loadJournal();
    // Having no journal counts as success, since there is nothing to put back. False comes only
    // from a replay that could not read or write the setting, and the journal is then kept.
    if (!journal) {
        appLogger.d(QStringLiteral("[SystemProxy] system proxy was not set by us; left alone"));
        co_return true;
    }
    co_return co_await replay(*journal);
}

QCoro::Task<> SystemProxy::recoverFromJournal() {
    const auto turn = co_await gate().acquire();
    const auto journal = loadJournal();
    if (!journal) {
        // An entry whose journal is gone has nothing left to do.
        if (LoginItems::restoreGuard())
            LoginItems::setRestoreGuard(false);
        co_return;
    }
    appLogger.i(QStringLiteral("[SystemProxy] restoring the system proxy left set by an "
                               "earlier run"));
    co_await replay(*journal);
}

} // namespace ovelin
