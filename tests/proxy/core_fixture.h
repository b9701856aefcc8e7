/*
 * Lets the client's core management run against a fake core executable in temporary folders, with
 * the core host and system proxy replaced by test objects. The constructor lays out the files,
 * installs the process-wide overrides, and only then resets the service and supervisor. The
 * destructor works in the opposite direction: it stops the service while the overrides still
 * stand, then resets and removes them. Because these overrides are global, two fixtures must not
 * be alive at once in a process.
 */
#pragma once

#include "platform/app_paths.h"
#include "platform/core_host.h"
#include "platform/orphan_killer.h"
#include "platform/recording_system_proxy_backend.h"
#include "platform/system_proxy.h"
#include "platform/test_core_host.h"
#include "proxy/core_supervisor.h"
#include "proxy/singbox_binary.h"
#include "proxy/singbox_service.h"
#include "shell/localization.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace ovelin::test {

// A working directory with the fake core installed as the client's core, the rule sets the
// configuration names, a packaged copy for reinstalls, a recording host and system proxy.
// The folder name holds a space, so anything that goes through a shell shows up.
class CoreFixture {
public:
    explicit CoreFixture(double timingFactor)
        : env(timingFactor)
        , base(QDir::tempPath() + QStringLiteral("/ovelin core XXXXXX"))
        , assets(QDir::tempPath() + QStringLiteral("/ovelin assets XXXXXX")) {
        Localization::instance()->init();
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
        setAppSupportDirectoryForTest(base.path());
        const QString fakeCore = binDir() + QStringLiteral("/fake-core");
        QFile::copy(fakeCore, corePath());
        // Sets the owner's execute bit explicitly, so the copy can be started whatever mode the
        // source file had.
        QFile(corePath()).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const QString& name : SingboxBinary::ruleSetNames())
            touch(base.filePath(name));
        QDir(assets.path()).mkpath(QStringLiteral("assets/singbox"));
        QFile::copy(fakeCore, assets.filePath(SingboxBinary::assetBinaryName()));
        SingboxBinary::setAssetStoreRootForTest(assets.path());
        SingboxBinary::setLocalCandidateRootsForTest({});
        setCoreHostForTest(&host);
        auto backend = std::make_unique<RecordingSystemProxyBackend>();
        // Take the pointer before the move, since backend is null afterwards.
        proxy = backend.get();
        SystemProxy::setBackendForTest(std::move(backend));
        SingboxService::resetForTest();
        CoreSupervisor::instance()->resetForTest();
    }

    ~CoreFixture() {
        // A destructor is implicitly noexcept, so an exception escaping from the stop would end
        // the program and skip the cleanup below.
        try {
            runTask(SingboxService::stop());
        } catch (...) {
        }
        CoreSupervisor::instance()->resetForTest();
        SingboxService::resetForTest();
        // The global pointer refers to a member of this fixture, so it must be cleared before host
        // is destroyed.
        setCoreHostForTest(nullptr);
        SystemProxy::setBackendForTest(nullptr);
        SingboxBinary::resetForTest();
        // Environment variables outlive the fixture, so one left set would change the fake core's
        // behaviour in the next test.
        for (const char* name : {"FAKE_CORE_EXIT_AFTER_MS", "FAKE_CORE_EXIT_IF_EXISTS",
                                 "FAKE_CORE_CHECK_FAIL", "FAKE_CORE_TUN_FAIL", "FAKE_CORE_RECORD",
                                 "FAKE_CORE_TRAFFIC_INTERVAL_MS", "FAKE_CORE_CRASH_ON_SIGUSR1"})
            qunsetenv(name);
    }

    QString corePath() const { return base.filePath(QStringLiteral("core")); }
    QString plainConfigPath() const { return base.filePath(QStringLiteral("config.json.tmp")); }
    QString encryptedConfigPath() const { return base.filePath(QStringLiteral("config.json")); }
    // Core processes running from the installed path, whoever started them.
    QList<qint64> coreProcesses() const { return OrphanKiller::findProcesses(corePath()); }

    // Creates an empty file; an existing one is truncated to zero length.
    static void touch(const QString& path) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
    }

    static std::vector<nlohmann::ordered_json> nodes() {
        auto node = [](const char* name, int port) {
            return nlohmann::ordered_json{{"protocol", "vless"},
                                          {"name", name},
                                          {"address", "127.0.0.1"},
                                          {"port", port},
                                          {"uuid", "2f1c7c7e-8a55-4b1e-9d47-0f6a3c1d2e11"},
                                          {"rawConfig", nlohmann::ordered_json::object()}};
        };
        return {node("香港 01", 443), node("JP 02", 8443)};
    }

    // Members are destroyed in reverse order after the destructor body, so the temporary folders
    // go only once the stop has been attempted, and env goes last.
    TestEnvironment env;
    QTemporaryDir base;
    QTemporaryDir assets;
    TestCoreHost host;
    // Borrowed: ownership went to SystemProxy, so do not delete it.
    RecordingSystemProxyBackend* proxy = nullptr;
};

} // namespace ovelin::test
