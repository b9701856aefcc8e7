/*
 * Tests how SingboxBinary finds a core, decides whether to import it, writes it and copies the
 * rule sets, using real files and a TestCoreHost in place of the real host. init() points the
 * class at three fresh temporary folders: m_base as the support directory, m_assets as the asset
 * store and m_local as the place for local copies. A test puts files into them, calls the class,
 * and reads back files, log lines and the number of installBinary calls. The packaged core is a
 * tiny shell script, so it can be compared byte by byte and also be run.
 */
#include "platform/app_paths.h"
#include "platform/test_core_host.h"
#include "proxy/singbox_binary.h"
#include "shell/log_buffer.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// Creates the parent folders first, since QFile does not, and names such as
// "assets/singbox/geoip-cn.srs" need them. The result is true only when the whole content was
// accepted, so callers wrap it in QVERIFY.
bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// A missing file and an empty one look the same here. The tests therefore expect non-empty bytes,
// against which a missing file fails.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Searches the whole buffer for a part of a message, so level symbols and tags around the text
// don't matter. Since init() clears the buffer, a hit comes from the current test.
bool logged(const QString& message) {
    for (const LogEntry& entry : LogBuffer::instance().entries()) {
        if (entry.message.contains(message))
            return true;
    }
    return false;
}

// 29 bytes that form a valid script. The tests rely on both the length and the word "packaged",
// which one of them swaps for another of equal length.
const QByteArray kPackagedCore = "#!/bin/sh\necho packaged core\n";

} // namespace

class TstSingboxBinary : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row, so rows can't see one
    // another's files. m_host outlives them all, which is why its forced result and its recorded
    // calls are cleared here; otherwise callCount() would add up across tests.
    void init() {
        m_env = std::make_unique<TestEnvironment>(0.01);
        m_base = std::make_unique<QTemporaryDir>();
        m_assets = std::make_unique<QTemporaryDir>();
        m_local = std::make_unique<QTemporaryDir>();
        setAppSupportDirectoryForTest(m_base->path());
        SingboxBinary::setAssetStoreRootForTest(m_assets->path());
        SingboxBinary::setLocalCandidateRootsForTest({m_local->path()});
        setCoreHostForTest(&m_host);
        m_host.setInstallResult(std::nullopt);
        m_host.clearCalls();
        LogBuffer::instance().clear();
    }
    // Qt Test calls this even after a failed check has ended a test early, so the redirects don't
    // reach the next test. The temporary folders stay until init() replaces them or the test
    // object is destroyed.
    void cleanup() {
        setCoreHostForTest(nullptr);
        SingboxBinary::resetForTest();
        setAppSupportDirectoryForTest({});
        m_env.reset();
    }

    // The packaged core sits in the asset store, or as a file beside the client (how it
    // ships); either way a client update that replaced it is installed over the old core.
    void importDecision_data() {
        QTest::addColumn<QString>("packagedIn");   // "store" or "beside the client"
        QTest::addColumn<QByteArray>("installed"); // empty: nothing installed
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("imports");
        QTest::addColumn<QString>("reason"); // the log line naming why it re-imports
        // Has the length of the packaged core but other bytes, so a comparison of sizes alone
        // would take it for the same core.
        const QByteArray sameSizeOtherBytes(kPackagedCore.size(), 'x');
        // The 3 is the length of "old", the installed content in the row that expects this line;
        // the full text reads "(3 → 29)".
        const QString sizeChanged =
            QStringLiteral("asset binary size changed (3 → %1), will re-import")
                .arg(kPackagedCore.size());
        const QString contentChanged = QStringLiteral("asset binary content changed");
        for (const char* where : {"store", "beside the client"}) {
            const QString in = QString::fromLatin1(where);
            QTest::addRow("%s: nothing installed", where)
                << in << QByteArray() << false << true << QString();
            QTest::addRow("%s: the same core", where)
                << in << kPackagedCore << false << false << QString();
            QTest::addRow("%s: the same core, forced", where)
                << in << kPackagedCore << true << true << QString();
            QTest::addRow("%s: client update changed the size", where)
                << in << QByteArray("old") << false << true << sizeChanged;
            QTest::addRow("%s: client update with the same size", where)
                << in << sameSizeOtherBytes << false << true << contentChanged;
        }
    }
    void importDecision() {
        QFETCH(QString, packagedIn);
        QFETCH(QByteArray, installed);
        QFETCH(bool, force);
        QFETCH(bool, imports);
        QFETCH(QString, reason);
        // The core goes to just one of the two places, so a row can't pass by finding it in the
        // other.
        if (packagedIn == QLatin1String("store"))
            packageAsset(SingboxBinary::assetBinaryName(), kPackagedCore);
        else
            QVERIFY(writeFile(QDir(m_local->path()).filePath(SingboxBinary::assetBinaryName()),
                              kPackagedCore));
        packageAsset(QStringLiteral("assets/singbox/geoip-cn.srs"), "GEOIP");
        const QString core = SingboxBinary::_binaryPath();
        if (!installed.isEmpty())
            QVERIFY(writeFile(core, installed));

        // The task's result tells whether an import took place, not whether a core is present: it
        // is false when the same core is already installed.
        QCOMPARE(runTask(SingboxBinary::ensureBinaryFromAssetsIfMissing(force)), imports);
        QCOMPARE(readFile(core), imports ? kPackagedCore : installed);
        // An import has to go through the host exactly once, and a skipped one must not reach it.
        QCOMPARE(m_host.callCount(QStringLiteral("installBinary")), imports ? 1 : 0);
        if (imports) {
            // Matching bytes don't show that the file may be executed; running it and getting exit
            // code 0 does.
            QCOMPARE(QProcess::execute(core, {}), 0);
            QVERIFY(logged(QStringLiteral("[SingboxBinary] loaded raw binary: %1 bytes")
                               .arg(kPackagedCore.size())));
        } else {
            QVERIFY(
                logged(QStringLiteral("[SingboxBinary] binary already exists, skipping import")));
        }
        if (!reason.isEmpty())
            QVERIFY2(logged(reason), qPrintable(reason));
        // Rule sets are copied on every call, whether or not the core is imported.
        QCOMPARE(readFile(QDir(m_base->path()).filePath(QStringLiteral("geoip-cn.srs"))),
                 QByteArray("GEOIP"));
    }

    // The installed core stays in place across starts until the file beside the client is
    // replaced by an update: then the next start installs the new one.
    void replacedPackagedFileIsInstalledAtTheNextStart() {
        const QString packaged = QDir(m_local->path()).filePath(SingboxBinary::assetBinaryName());
        QVERIFY(writeFile(packaged, kPackagedCore));
        QVERIFY(runTask(SingboxBinary::ensureBinaryFromAssetsIfMissing()));
        // Nothing has changed since the first call, so this one must not import again.
        QVERIFY(!runTask(SingboxBinary::ensureBinaryFromAssetsIfMissing()));

        QByteArray update = kPackagedCore;
        // Both words have eight letters, so the size stays at 29 and only a comparison of the
        // contents can notice the update.
        update.replace("packaged", "upgraded");
        QCOMPARE(update.size(), kPackagedCore.size());
        QVERIFY(writeFile(packaged, update));
        QVERIFY(runTask(SingboxBinary::ensureBinaryFromAssetsIfMissing()));
        QCOMPARE(readFile(SingboxBinary::_binaryPath()), update);
        QVERIFY(!runTask(SingboxBinary::ensureBinaryFromAssetsIfMissing()));
        // Of the four calls, the first and the third imported.
        QCOMPARE(m_host.callCount(QStringLiteral("installBinary")), 2);
    }

    // The asset store stays empty here, so the core can come only from the local root.
    void importsFromALocalCopyWhenNotPackaged() {
        QVERIFY(writeFile(QDir(m_local->path()).filePath(SingboxBinary::assetBinaryName()),
                          kPackagedCore));
        QVERIFY(runTask(SingboxBinary::ensureBinaryFromAssetsIfMissing()));
        QCOMPARE(readFile(SingboxBinary::_binaryPath()), kPackagedCore);
    }

    void importFailures_data() {
        QTest::addColumn<bool>("packaged");
        QTest::addColumn<QString>("message");
        QTest::newRow("no packaged core") << false << QStringLiteral("singbox.binary_not_found");
        QTest::newRow("install refused")
            << true << QStringLiteral("singbox.install_permission_failed");
    }
    void importFailures() {
        QFETCH(bool, packaged);
        QFETCH(QString, message);
        if (packaged)
            packageAsset(SingboxBinary::assetBinaryName(), kPackagedCore);
        // The refusal is set for both rows. Without a packaged core the error is still "not
        // found", so the search must fail before the install is tried.
        m_host.setInstallResult(false);
        try {
            runTask(SingboxBinary::ensureBinaryFromAssetsIfMissing());
            // Reached only if nothing was thrown; without it, an import that wrongly succeeds
            // would pass unnoticed.
            QFAIL("import succeeded");
        } catch (const SingboxBinaryError& error) {
            // Without loaded translations the key comes back, with its argument filled in.
            QVERIFY2(error.message().startsWith(message), qPrintable(error.message()));
            // A failed search must not leave a file at the installed path, where a later start
            // would take it for a core.
            if (!packaged)
                QVERIFY(!QFile::exists(SingboxBinary::_binaryPath()));
        }
    }

    void runnablePath_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("localCopy");
        QTest::addColumn<QString>("expected"); // "installed" or "local"
        QTest::newRow("installed wins") << true << true << "installed";
        QTest::newRow("development layout runs the packaged file") << false << true << "local";
        // With no core anywhere the installed path is returned all the same, so a returned path
        // does not prove that a file exists there.
        QTest::newRow("neither: the installed path") << false << false << "installed";
    }
    void runnablePath() {
        QFETCH(bool, installed);
        QFETCH(bool, localCopy);
        QFETCH(QString, expected);
        const QString local = QDir(m_local->path()).filePath(SingboxBinary::assetBinaryName());
        if (installed)
            QVERIFY(writeFile(SingboxBinary::_binaryPath(), kPackagedCore));
        if (localCopy)
            QVERIFY(writeFile(local, kPackagedCore));
        QCOMPARE(SingboxBinary::resolveRunnableBinaryPath(),
                 expected == QLatin1String("local") ? local : SingboxBinary::_binaryPath());
        QCOMPARE(SingboxBinary::configPath(),
                 QDir(m_base->path()).filePath(QStringLiteral("config.json")));
    }

    void theDevelopmentCoreNextToTheClientIsACandidate() {
        // Drops the local root set by init(), so that the candidate list is built from the default
        // places.
        SingboxBinary::resetForTest();
        const QString besideClient =
            QDir(QCoreApplication::applicationDirPath()).filePath(SingboxBinary::assetBinaryName());
        // The candidates are compared as strings, so the expected path is cleaned to the same form
        // first.
        QVERIFY(SingboxBinary::_buildLocalAssetCandidates(SingboxBinary::assetBinaryName())
                    .contains(QDir::cleanPath(besideClient)));
    }

    // A core planted in the working directory runs with the user's rights: only a
    // development build looks there.
    void workingDirectoryIsSearchedOnlyInDevelopmentBuilds_data() {
        QTest::addColumn<bool>("development");
        QTest::newRow("release build") << false;
        QTest::newRow("development build") << true;
    }
    void workingDirectoryIsSearchedOnlyInDevelopmentBuilds() {
        QFETCH(bool, development);
        SingboxBinary::resetForTest();
        SingboxBinary::setWorkingDirectorySearchForTest(development);
        QTemporaryDir workingDirectory;
        const QString planted =
            QDir(workingDirectory.path()).filePath(SingboxBinary::assetBinaryName());
        QVERIFY(writeFile(planted, "#!/bin/sh\necho planted\n"));
        // The working directory belongs to the whole process. The results are therefore gathered
        // in variables and the directory is restored before they are compared: a failing QCOMPARE
        // would return at once and leave the process in a folder about to be deleted.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(workingDirectory.path()));

        const QString runnable = SingboxBinary::resolveRunnableBinaryPath();
        const bool candidate =
            SingboxBinary::_buildLocalAssetCandidates(SingboxBinary::assetBinaryName())
                .contains(QDir::cleanPath(planted));
        // Stays false when the search throws, so "not found" counts as "not imported" for the
        // release row.
        bool imported = false;
        try {
            imported = runTask(SingboxBinary::ensureBinaryFromAssetsIfMissing(true));
        } catch (const SingboxBinaryError&) {
            // Nothing packaged anywhere else: not found.
        }
        QVERIFY(QDir::setCurrent(previous));

        // The planted core must be treated alike in three ways: as the file to run, as a listed
        // candidate and as the source of an import.
        QCOMPARE(runnable == planted, development);
        QCOMPARE(candidate, development);
        QCOMPARE(imported, development);
    }

    // The installed core is running: its file cannot be opened for writing (busy text
    // file), so the bytes go to ".new" and are renamed over it.
    void writeFallsBackToRenameWhenTheCoreIsRunning() {
        const QString core = SingboxBinary::_binaryPath();
        // A real executable is needed here. With a script the running program would be the shell,
        // and the script file itself would stay writable, so the fallback would not be reached.
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), core));
        QProcess running;
        // Thirty seconds is meant to outlast the checks; the process is killed at the end of the
        // test.
        running.start(core, {QStringLiteral("30")});
        QVERIFY(running.waitForStarted());

        SingboxBinary::_atomicWriteBinary(core, kPackagedCore);
        // The rename puts a new file under the old name, while the running process keeps the old
        // one open.
        QCOMPARE(readFile(core), kPackagedCore);
        QVERIFY(!QFile::exists(core + QStringLiteral(".new")));
        running.kill();
        running.waitForFinished();
    }

    void failedReplaceLeavesNoStagedFile() {
        // A folder where the core should be: neither writing nor renaming can replace it.
        const QString core = SingboxBinary::_binaryPath();
        // The inner folder keeps the outer one from being empty, so it can't simply be removed to
        // make room either.
        QVERIFY(QDir().mkpath(core + QStringLiteral("/keep")));
        try {
            SingboxBinary::_atomicWriteBinary(core, kPackagedCore);
            QFAIL("write succeeded");
        } catch (const SingboxBinaryError& error) {
            // The message says that the path can't be replaced and may be in use. Only this start
            // is compared, because the cause follows the colon.
            QVERIFY2(error.message().startsWith(QStringLiteral("无法替换 ") + core +
                                                QStringLiteral("（可能被占用）：")),
                     qPrintable(error.message()));
        }
        QVERIFY(!QFile::exists(core + QStringLiteral(".new")));
        QVERIFY(QFileInfo(core).isDir());
    }

    void ruleSetCopy_data() {
        QTest::addColumn<QByteArray>("existing"); // empty: absent
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<bool>("logsCopy");
        QTest::newRow("missing") << QByteArray() << QByteArray("GEOSITE-1") << true;
        // Rule sets are judged by size alone, unlike the core: "geosite-0" and "GEOSITE-1" both
        // have 9 bytes, so the existing file stays although its content differs. "old" with 3
        // bytes is replaced.
        QTest::newRow("same size is left")
            << QByteArray("geosite-0") << QByteArray("geosite-0") << false;
        QTest::newRow("other size is replaced")
            << QByteArray("old") << QByteArray("GEOSITE-1") << true;
    }
    void ruleSetCopy() {
        QFETCH(QByteArray, existing);
        QFETCH(QByteArray, expected);
        QFETCH(bool, logsCopy);
        // geoip is packaged nowhere: skipped without complaint; geosite only as a local copy.
        QVERIFY(writeFile(
            QDir(m_local->path()).filePath(QStringLiteral("assets/singbox/geosite-cn.srs")),
            "GEOSITE-1"));
        const QString target = QDir(m_base->path()).filePath(QStringLiteral("geosite-cn.srs"));
        if (!existing.isEmpty())
            QVERIFY(writeFile(target, existing));

        SingboxBinary::_copyRuleSetsFromAssets();
        QCOMPARE(readFile(target), expected);
        // Compared with the flag and not merely required, so a copy line logged when the file was
        // left alone fails too.
        QCOMPARE(
            logged(QStringLiteral("[SingboxBinary] copied rule-set: geosite-cn.srs (9 bytes)")),
            logsCopy);
        QVERIFY(!QFile::exists(QDir(m_base->path()).filePath(QStringLiteral("geoip-cn.srs"))));
    }

private:
    // The name may contain folders, which writeFile() creates below the asset store root. A
    // failure here is recorded, but ends only this helper, not the calling test.
    void packageAsset(const QString& name, const QByteArray& bytes) {
        QVERIFY(writeFile(QDir(m_assets->path()).filePath(name), bytes));
    }

    TestCoreHost m_host;
    // Held by pointer so that init() can build new ones for each test; replacing a QTemporaryDir
    // deletes the old folder with its content.
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_base;
    std::unique_ptr<QTemporaryDir> m_assets;
    std::unique_ptr<QTemporaryDir> m_local;
};

QTEST_GUILESS_MAIN(TstSingboxBinary)
#include "tst_singbox_binary.moc"
