/*
 * Runs SystemProxy against an in-memory backend and a journal in a temporary folder. Enabling
 * records the previous setting in the journal and writes the local one; clear, or
 * recoverFromJournal after a crash, puts the old one back only while the current setting is still
 * the one written. Cases change the backend through m_backend to play the user, a fault or a slow
 * desktop, then compare its current setting, its recorded writes and the journal file. A crash is
 * played by installing a new backend, so m_backend has to be reassigned each time.
 */
#include "platform/app_paths.h"
#include "platform/recording_system_proxy_backend.h"
#include "platform/system_proxy.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

namespace {

const ProxySnapshot kUsersOwn{{"mode", "manual"}, {"host", "10.0.0.2"}, {"port", "3128"}};
// Differs from both kUsersOwn and ours(), so a kept change cannot be mistaken for a restore.
const ProxySnapshot kUsersLater{{"mode", "manual"}, {"host", "corp.example"}, {"port", "8080"}};
const ProxySnapshot kOff{{"mode", "none"}};

// The setting expected after enable(port): 12450 gives the port entry "12450", since snapshot
// values are strings.
ProxySnapshot ours(quint16 port) {
    return {{"mode", "manual"}, {"host", "127.0.0.1"}, {"port", QString::number(port)}};
}

} // namespace

class TstSystemProxy : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_env = std::make_unique<TestEnvironment>(0.01);
        m_base = std::make_unique<QTemporaryDir>();
        setAppSupportDirectoryForTest(m_base->path());
        m_backend = install(kUsersOwn);
    }
    void cleanup() {
        SystemProxy::setBackendForTest(nullptr);
        setAppSupportDirectoryForTest({});
        m_env.reset();
    }

    // "clear" is the normal exit; "recover" is the next start after a run that died with
    // the proxy still pointing at it (the process state is gone, only the journal is left).
    void restoresTheUsersPreviousSetting_data() {
        QTest::addColumn<bool>("afterCrash");
        QTest::addColumn<QList<int>>("ports"); // enable calls before the restore
        QTest::newRow("clear") << false << QList<int>{12450};
        QTest::newRow("recover after crash") << true << QList<int>{12450};
        // The second enable finds ours(12450) as the current setting. Recording that as the
        // previous one would restore a dead local port instead of kUsersOwn.
        QTest::newRow("clear after a port change") << false << QList<int>{12450, 12451};
        QTest::newRow("recover after a port change") << true << QList<int>{12450, 12451};
    }
    void restoresTheUsersPreviousSetting() {
        QFETCH(bool, afterCrash);
        QFETCH(QList<int>, ports);
        for (int port : ports)
            QVERIFY(runTask(SystemProxy::enable(quint16(port))));
        QCOMPARE(m_backend->current, ours(quint16(ports.last())));
        const QFileInfo journal(SystemProxy::journalPath());
        QVERIFY(journal.isFile());
        // Only the owner may have access: mode 0600 masks to nothing and passes, while 0644 leaves
        // the two read bits and fails.
        QCOMPARE(journal.permissions() &
                     (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());

        if (afterCrash) {
            // The desktop's setting outlives the crash, so the new backend starts from what the
            // old one held.
            m_backend = install(m_backend->current);
            runTask(SystemProxy::recoverFromJournal());
        } else {
            QVERIFY(runTask(SystemProxy::clear()));
        }
        QCOMPARE(m_backend->current, kUsersOwn);
        QVERIFY(!QFile::exists(SystemProxy::journalPath()));
    }

    void aLaterChangeByTheUserIsKept_data() {
        QTest::addColumn<bool>("afterCrash");
        QTest::newRow("clear") << false;
        QTest::newRow("recover after crash") << true;
    }
    void aLaterChangeByTheUserIsKept() {
        QFETCH(bool, afterCrash);
        QVERIFY(runTask(SystemProxy::enable(12450)));
        m_backend->current = kUsersLater;
        if (afterCrash)
            m_backend = install(kUsersLater);
        // Drops the write made by enable, so the check below sees only what the undo itself
        // writes.
        m_backend->writes.clear();

        if (afterCrash)
            runTask(SystemProxy::recoverFromJournal());
        else
            QVERIFY(runTask(SystemProxy::clear()));
        QCOMPARE(m_backend->current, kUsersLater);
        // The current value alone would not reveal a write that put back the same setting.
        QVERIFY(m_backend->writes.isEmpty());
        QVERIFY(!QFile::exists(SystemProxy::journalPath()));
    }

    void nothingRecordedMeansNothingToUndo() {
        // Having no journal counts as success for clear, not as a failure.
        QVERIFY(runTask(SystemProxy::clear()));
        runTask(SystemProxy::recoverFromJournal());
        QVERIFY(m_backend->writes.isEmpty());
        QCOMPARE(m_backend->current, kUsersOwn);
    }

    void enableChangesNothingItCannotUndo_data() {
        QTest::addColumn<QString>("fault");
        QTest::newRow("setting unreadable") << "read";
        QTest::newRow("no desktop") << "desktop";
        QTest::newRow("journal unwritable") << "journal";
    }
    void enableChangesNothingItCannotUndo() {
        QFETCH(QString, fault);
        if (fault == QLatin1String("read"))
            m_backend->failReads = true;
        else if (fault == QLatin1String("desktop"))
            m_backend->setAvailable(false);
        else
            QVERIFY(QDir().mkpath(SystemProxy::journalPath())); // a folder in its place

        QVERIFY(!runTask(SystemProxy::enable(12450)));
        QVERIFY(m_backend->writes.isEmpty());
        QCOMPARE(m_backend->current, kUsersOwn);
        // Tests isFile rather than exists, because in the "journal" row a folder stands at this
        // path.
        QVERIFY(!QFileInfo(SystemProxy::journalPath()).isFile());
    }

    void failedWriteIsUndoneAndForgotten() {
        m_backend->failWrites = true;
        QVERIFY(!runTask(SystemProxy::enable(12450)));
        // Writes work again from here, so a wrong replay would show up in the current setting
        // instead of failing unnoticed.
        m_backend->failWrites = false;
        // A journal left over from the failure must not undo anything now.
        runTask(SystemProxy::recoverFromJournal());
        QCOMPARE(m_backend->current, kUsersOwn);
        QVERIFY(!QFile::exists(SystemProxy::journalPath()));
    }

    void damagedJournalIsDroppedWithoutTouchingTheProxy() {
        QFile journal(SystemProxy::journalPath());
        QVERIFY(journal.open(QIODevice::WriteOnly));
        // The array and the object are never closed, so this does not parse as JSON.
        journal.write("{\"previous\": 12, \"written\": [");
        journal.close();
        runTask(SystemProxy::recoverFromJournal());
        QVERIFY(m_backend->writes.isEmpty());
        QVERIFY(!QFile::exists(SystemProxy::journalPath()));
    }

    // A quick on/off from the tray while the desktop tool is slow: the clear must see the
    // journal the enable is writing, or the proxy stays pointed at a core that is gone.
    void overlappingCallsRunInOrder() {
        m_backend->delay = std::chrono::milliseconds(20);
        // QCoro tasks start when called, so clear is issued while enable is still waiting on the
        // delayed backend. Waiting for the first before calling the second would remove the
        // overlap.
        auto enabling = SystemProxy::enable(12450);
        auto clearing = SystemProxy::clear();
        QVERIFY(runTask(std::move(enabling)));
        QVERIFY(runTask(std::move(clearing)));
        // A clear that overtook the enable would find no journal, report success and leave
        // ours(12450) in place.
        QCOMPARE(m_backend->current, kUsersOwn);
        QVERIFY(!QFile::exists(SystemProxy::journalPath()));
    }

private:
    // SystemProxy takes ownership, and the returned pointer is for use only until the next backend
    // is set. The setting is copied before the swap because the caller may pass a reference into
    // the backend being replaced.
    static RecordingSystemProxyBackend* install(const ProxySnapshot& current) {
        auto backend = std::make_unique<RecordingSystemProxyBackend>();
        backend->current = current;
        RecordingSystemProxyBackend* raw = backend.get();
        SystemProxy::setBackendForTest(std::move(backend));
        return raw;
    }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_base;
    RecordingSystemProxyBackend* m_backend = nullptr;
};

QTEST_GUILESS_MAIN(TstSystemProxy)
#include "tst_system_proxy.moc"
