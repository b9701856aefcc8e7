#include "platform/system_proxy.h"

#include "platform/app_paths.h"
#include "platform/turn_gate.h"
#include "shell/app_logger.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <nlohmann/json.hpp>

namespace ovelin {

namespace {

using json = nlohmann::ordered_json;

const QString kLoopback = QStringLiteral("127.0.0.1");

// What was there before the client first pointed the proxy at itself, and what it wrote.
struct Journal {
    ProxySnapshot previous;
    ProxySnapshot written;
};

std::unique_ptr<SystemProxyBackend>& installedBackend() {
    static std::unique_ptr<SystemProxyBackend> backend;
    return backend;
}

TurnGate& gate() {
    static TurnGate* gate = new TurnGate;
    return *gate;
}

json toJson(const ProxySnapshot& snapshot) {
    json object = json::object();
    for (auto it = snapshot.cbegin(); it != snapshot.cend(); ++it)
        object[it.key().toStdString()] = it.value().toStdString();
    return object;
}

std::optional<ProxySnapshot> snapshotFromJson(const json& object) {
    if (!object.is_object())
        return std::nullopt;
    ProxySnapshot snapshot;
    for (const auto& [key, value] : object.items()) {
        if (!value.is_string())
            return std::nullopt;
        snapshot.insert(QString::fromStdString(key),
                        QString::fromStdString(value.get<std::string>()));
    }
    return snapshot;
}

// The setting is still exactly what the client wrote (the user has not changed it since).
bool stillOurs(const ProxySnapshot& current, const ProxySnapshot& written) {
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        if (current.value(it.key()) != it.value())
            return false;
    }
    return true;
}

bool saveJournal(const Journal& journal) {
    const json document{{"backend", SystemProxy::backend().name().toStdString()},
                        {"previous", toJson(journal.previous)},
                        {"written", toJson(journal.written)}};
    QSaveFile file(SystemProxy::journalPath());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The user's proxy setting (it may name their own hosts) is theirs alone.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const std::string text = document.dump(2);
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
    file.close();
    const json document =
        json::parse(text.constData(), text.constData() + text.size(), nullptr, false);
    if (document.is_object()) {
        const auto previous = snapshotFromJson(document.value("previous", json()));
        const auto written = snapshotFromJson(document.value("written", json()));
        if (previous && written && !written->isEmpty())
            return Journal{*previous, *written};
    }
    appLogger.w(QStringLiteral("[SystemProxy] unreadable journal removed: ") +
                SystemProxy::journalPath());
    QFile::remove(SystemProxy::journalPath());
    return std::nullopt;
}

void removeJournal() {
    QFile::remove(SystemProxy::journalPath());
}

// Puts back what the journal recorded when the current setting is still ours; drops the
// journal unless the setting could not be read or written (then a later run retries).
QCoro::Task<bool> replay(const Journal& journal) {
    SystemProxyBackend& backend = SystemProxy::backend();
    const auto current = co_await backend.read();
    if (!current) {
        appLogger.w(QStringLiteral("[SystemProxy] cannot read the system proxy; restore "
                                   "postponed"));
        co_return false;
    }
    if (!stillOurs(*current, journal.written)) {
        appLogger.i(QStringLiteral("[SystemProxy] system proxy was changed since; left as "
                                   "the user set it"));
        removeJournal();
        co_return true;
    }
    const bool restored = co_await backend.write(journal.previous);
    if (!restored) {
        appLogger.w(QStringLiteral("[SystemProxy] could not restore the previous system proxy"));
        co_return false;
    }
    appLogger.i(QStringLiteral("[SystemProxy] previous system proxy restored"));
    removeJournal();
    co_return true;
}

} // namespace

SystemProxyBackend& SystemProxy::backend() {
    auto& backend = installedBackend();
    if (!backend)
        backend = createPlatformSystemProxyBackend();
    return *backend;
}

void SystemProxy::setBackendForTest(std::unique_ptr<SystemProxyBackend> backend) {
    installedBackend() = std::move(backend);
}

QString SystemProxy::journalPath() {
    return QDir(appSupportDirectory())
        .filePath(QStringLiteral("system-proxy-") + backend().name() +
                  QStringLiteral(".journal.json"));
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
    // Enabling again (a new port) keeps the user's setting from before the first time.
    const auto recorded = loadJournal();
    Journal journal{current.value(), target};
    if (recorded && stillOurs(*current, recorded->written))
        journal.previous = recorded->previous;
    if (!saveJournal(journal)) {
        appLogger.w(QStringLiteral("[SystemProxy] cannot record the previous system proxy in ") +
                    journalPath() + QStringLiteral("; not changed"));
        co_return false;
    }
    const bool written = co_await proxy.write(target);
    if (!written) {
        // Undo whatever part was written, so the user keeps a working setting.
        appLogger.w(QStringLiteral("[SystemProxy] setting the system proxy failed; restoring"));
        const bool undone = co_await proxy.write(journal.previous);
        if (undone)
            removeJournal();
        co_return false;
    }
    appLogger.i(QStringLiteral("[SystemProxy] system proxy set to ") + kLoopback +
                QLatin1Char(':') + QString::number(port));
    co_return true;
}

QCoro::Task<bool> SystemProxy::clear() {
    const auto turn = co_await gate().acquire();
    const auto journal = loadJournal();
    if (!journal) {
        appLogger.d(QStringLiteral("[SystemProxy] system proxy was not set by us; left alone"));
        co_return true;
    }
    co_return co_await replay(*journal);
}

QCoro::Task<> SystemProxy::recoverFromJournal() {
    const auto turn = co_await gate().acquire();
    const auto journal = loadJournal();
    if (!journal)
        co_return;
    appLogger.i(QStringLiteral("[SystemProxy] restoring the system proxy left set by an "
                               "earlier run"));
    co_await replay(*journal);
}

} // namespace ovelin
