/*
 * Checks that processes are found and killed by the full path of their executable. Detached copies
 * of /bin/sleep play the stray core and a neighbour; the core is found, killed and looked up
 * again, while the neighbour has to survive. A second case asks for the test program's own path
 * and for an empty one.
 */
#include "platform/orphan_killer.h"
#include "process_helpers.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// A failed start shows only in the pid, so callers must check that it is above zero. The argument
// limits an unkilled copy to 30 seconds.
qint64 startDetachedCopy(const QString& path) {
    qint64 pid = 0;
    QProcess::startDetached(path, {QStringLiteral("30")}, {}, &pid);
    return pid;
}

} // namespace

class TstOrphanKiller : public QObject {
    Q_OBJECT

private slots:
    void killsOnlyProcessesOfThatExecutable_data() {
        QTest::addColumn<bool>("replacedAfterStart");
        QTest::newRow("running copy") << false;
        // A reinstall renames a new file over the core; the stray one still counts.
        QTest::newRow("copy replaced after start") << true;
    }
    void killsOnlyProcessesOfThatExecutable() {
        QFETCH(bool, replacedAfterStart);
        QTemporaryDir dir;
        const QString core = dir.filePath(QStringLiteral("core"));
        // Same program, a path that merely starts with the core's path.
        const QString neighbour = dir.filePath(QStringLiteral("core2"));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), core));
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), neighbour));

        const qint64 orphan = startDetachedCopy(core);
        ProcessGuard orphanGuard(orphan);
        const qint64 other = startDetachedCopy(neighbour);
        ProcessGuard otherGuard(other);
        QVERIFY(orphan > 0 && other > 0);
        QTRY_VERIFY(OrphanKiller::findProcesses(core).contains(orphan));
        if (replacedAfterStart) {
            // QFile::copy does not overwrite, so the old file goes first. The running process
            // keeps the unlinked file, and the new one is a different file under the same path.
            QVERIFY(QFile::remove(core));
            QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), core));
        }

        const QList<OrphanKillResult> results = OrphanKiller::killProcesses(core);
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first().pid, orphan);
        QVERIFY(results.first().killed);
        // The process may take a moment to disappear after the kill, hence the polling.
        QTRY_VERIFY(!processAlive(orphan));
        QVERIFY(processAlive(other));
        QVERIFY(OrphanKiller::findProcesses(core).isEmpty());
    }

    void neverKillsItself() {
        const QString self = QCoreApplication::applicationFilePath();
        // This path surely has a running process, the test itself, so an empty result shows that
        // its own pid is left out.
        QVERIFY(!OrphanKiller::findProcesses(self).contains(QCoreApplication::applicationPid()));
        QVERIFY(OrphanKiller::killProcesses(self).isEmpty());
        QVERIFY(OrphanKiller::findProcesses(QString()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstOrphanKiller)
#include "tst_orphan_killer.moc"
