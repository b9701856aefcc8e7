/*
 * Runs the core host and its test double against small shell scripts that play the core, and
 * checks how a core starts, stops, fails to launch and ends when its client goes. A test writes a
 * script into a temporary folder, starts it through the host, then learns the pid and arguments
 * from files the script leaves beside itself. Liveness is read from /proc, independently of what
 * the host reports. Fresh folders are made before each run and leftover processes are killed after
 * it, so a pid should go to `guard` as soon as it is known. The killed-client rows run the host in
 * a separate core-parent process, because the test cannot kill itself.
 */
#include "platform/app_paths.h"
#include "platform/process_core_host.h"
#include "platform/test_core_host.h"
#include "process_helpers.h"
#include "shell/timings.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// A core stand-in: records its pid and arguments beside itself, then waits to be stopped.
QString sleepingCore(const QDir& dir, const QString& name = QStringLiteral("core"),
                     const QString& prelude = {}) {
    // The prelude runs first, so whatever it does is finished once a pid is recorded, and so is
    // the args file. `exec` keeps the shell's pid, which makes `$$` the pid of the sleep as well,
    // and a signal ignored by the prelude stays ignored in it. Args are overwritten by each start
    // while pids are appended, one line per start.
    return writeScript(dir.filePath(name),
                       prelude + QStringLiteral("\ndir=$(dirname \"$0\")\n"
                                                "printf '%s\\n' \"$@\" > \"$dir/args\"\n"
                                                "echo $$ >> \"$dir/pids\"\n"
                                                "exec sleep 30"));
}

// Pids in the order the cores started. A file that does not exist yet gives an empty list, so
// tests can poll the size while the script is still coming up.
QList<qint64> recordedPids(const QDir& dir) {
    QFile file(dir.filePath(QStringLiteral("pids")));
    QList<qint64> pids;
    if (file.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : file.readAll().split('\n')) {
            // The newline after the last pid leaves an empty piece in the split, which would
            // otherwise count as a pid of 0.
            if (!line.trimmed().isEmpty())
                pids << line.trimmed().toLongLong();
        }
    }
    return pids;
}

// Runs start and turns a CoreHostError into its code (empty on success).
QString startError(CoreHost& host, const QString& binary, bool tun) {
    // The script never opens its config, so the path need not exist. A start that merely returns
    // false also ends in the empty string; only a thrown CoreHostError gives a code.
    try {
        runTask(host.start(binary, QStringLiteral("/tmp/none.json"), tun));
    } catch (const CoreHostError& error) {
        return error.code();
    }
    return {};
}

// Looks for common wordings of a missing file, whatever the case: "No such file or directory"
// matches, "Permission denied" does not.
bool soundsLikeMissingFile(const QString& text) {
    const QString lower = text.toLower();
    for (const char* words : {"doesn't exist", "does not exist", "not found", "no such file"}) {
        if (lower.contains(QLatin1String(words)))
            return true;
    }
    return false;
}

} // namespace

class TstCoreHost : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and again before each data row, so no row sees
    // scripts or pid files of another.
    void init() {
        m_env = std::make_unique<TestEnvironment>(0.01);
        m_dir = std::make_unique<QTemporaryDir>();
        m_base = std::make_unique<QTemporaryDir>();
        setAppSupportDirectory(m_base->path());
    }
    // Runs even when a failed check has returned early from the test. Clearing the guards kills
    // what is still alive; the temporary folders stay until the next `init` replaces them or the
    // object goes.
    void cleanup() {
        m_guards.clear();
        setAppSupportDirectoryForTest({});
        m_env.reset();
    }

    void startLaunchesCoreOnConfigAndStopEndsIt() {
        ProcessCoreHost host(ProcessCoreHost::Elevation::None);
        QSignalSpy exited(&host, &CoreHost::coreExited);
        const QDir dir(m_dir->path());
        const QString binary = sleepingCore(dir);
        const QString config = dir.filePath(QStringLiteral("config.json.tmp"));

        QVERIFY(runTask(host.start(binary, config, false)));
        // A successful start does not mean the script has reached its pid line yet, hence the
        // polling. The args file is written before the pid, so it can be read straight after this.
        QTRY_COMPARE(recordedPids(dir).size(), 1);
        const qint64 pid = recordedPids(dir).first();
        guard(pid);
        QVERIFY(host.isRunning());
        QCOMPARE(readLines(dir.filePath(QStringLiteral("args"))),
                 QStringList({"run", "-c", config, "-D", appSupportDirectory()}));

        runTask(host.stop());
        QVERIFY(!host.isRunning());
        // Checked without polling: `stop` may complete only when the process has ended. One
        // waiting to be reaped counts as ended here.
        QVERIFY(!processAlive(pid));
        QCOMPARE(exited.size(), 1);
        // The second signal argument tells a requested stop (true) from a core that went by itself
        // (false).
        QCOMPARE(exited.first().at(1).toBool(), true);
    }

    // One host runs one core at a time, so a start on a busy host has to end the old core first.
    // Both starts use the same script, and the pids file tells them apart: index 0 is the first
    // core, index 1 the second.
    void secondStartStopsTheFirstCore() {
        ProcessCoreHost host(ProcessCoreHost::Elevation::None);
        const QDir dir(m_dir->path());
        const QString binary = sleepingCore(dir);

        QVERIFY(runTask(host.start(binary, QStringLiteral("a.json"), false)));
        QTRY_COMPARE(recordedPids(dir).size(), 1);
        guard(recordedPids(dir).at(0));
        QVERIFY(runTask(host.start(binary, QStringLiteral("b.json"), false)));
        QTRY_COMPARE(recordedPids(dir).size(), 2);
        guard(recordedPids(dir).at(1));

        QVERIFY(!processAlive(recordedPids(dir).at(0)));
        QVERIFY(processAlive(recordedPids(dir).at(1)));
        QVERIFY(host.isRunning());
        runTask(host.stop());
        QVERIFY(!processAlive(recordedPids(dir).at(1)));
    }

    void stopKillsCoreThatIgnoresTerminate() {
        ProcessCoreHost host(ProcessCoreHost::Elevation::None);
        const QDir dir(m_dir->path());
        // The ignored TERM passes through `exec` to the sleep, so only a forced kill can end this
        // core before its 30 seconds are over.
        const QString binary = sleepingCore(dir, QStringLiteral("core"), "trap '' TERM");
        QVERIFY(runTask(host.start(binary, QStringLiteral("c.json"), false)));
        QTRY_COMPARE(recordedPids(dir).size(), 1);
        const qint64 pid = recordedPids(dir).first();
        guard(pid);

        QElapsedTimer elapsed;
        elapsed.start();
        runTask(host.stop());
        // A shorter time would mean the core was killed without getting its full grace period to
        // end politely.
        QVERIFY(elapsed.elapsed() >= timings().coreStopGrace.count());
        QVERIFY(!processAlive(pid));
        QVERIFY(!host.isRunning());
    }

    // Far more output than a pipe holds: the core must go on running (never blocked on a
    // full pipe) while only the last lines are kept.
    void outputIsDrainedAndItsTailKept() {
        ProcessCoreHost host(ProcessCoreHost::Elevation::None);
        const QDir dir(m_dir->path());
        // The loop writes 4000 lines of about 130 bytes, some 520 kB, against the 64 KiB a Linux
        // pipe holds by default. The `started` file is touched after the loop, so it appears only
        // if somebody kept reading; a blocked core would never get there.
        const QString binary =
            writeScript(dir.filePath(QStringLiteral("core")),
                        QStringLiteral("pad=$(printf '%0120d' 0)\ni=0\nwhile [ $i -lt 4000 ]; do\n"
                                       "  echo \"line $i $pad\"\n  i=$((i+1))\ndone\n"
                                       "echo 'last words' >&2\n"
                                       "touch \"$(dirname \"$0\")/started\"\nexec sleep 30"));
        QVERIFY(runTask(host.start(binary, QStringLiteral("d.json"), false)));
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath(QStringLiteral("started"))), 20000);
        // The file can show up before the host has read the last of the output, so the tail is
        // polled too. The words come from stderr, which shows that both streams land in the same
        // tail.
        QTRY_VERIFY(host.recentOutput().contains(QStringLiteral("last words")));
        const QStringList tail = host.recentOutput();
        QVERIFY(tail.size() <= 50);
        // Counting starts at 0, so 3999 is the last numbered line. The pad is 0 printed to a width
        // of 120, which gives 120 zeros; finding it whole shows that long lines are not cut.
        QVERIFY(tail.contains(QStringLiteral("line 3999 ") + QString(120, QLatin1Char('0'))));
        runTask(host.stop());
    }

    // The script ends with status 3 and nobody calls `stop`, so the signal must carry 3 and false.
    void coreExitingByItselfIsReportedWithItsOutput() {
        ProcessCoreHost host(ProcessCoreHost::Elevation::None);
        QSignalSpy exited(&host, &CoreHost::coreExited);
        const QString binary = writeScript(QDir(m_dir->path()).filePath(QStringLiteral("core")),
                                           QStringLiteral("echo 'FATAL bad inbound' >&2\nexit 3"));
        QVERIFY(runTask(host.start(binary, QStringLiteral("e.json"), false)));
        QTRY_COMPARE(exited.size(), 1);
        QCOMPARE(exited.first().at(0).toInt(), 3);
        QCOMPARE(exited.first().at(1).toBool(), false);
        QVERIFY(!host.isRunning());
        // Read right after the signal, so the output has to be complete by the time the exit is
        // announced. The exact comparison also rules out blank or added lines.
        QCOMPARE(host.recentOutput(), QStringList{QStringLiteral("FATAL bad inbound")});
    }

    void launchFailures_data() {
        QTest::addColumn<bool>("createFile");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("missingWording");
        QTest::newRow("missing executable") << false << corehost::kBinaryMissing << true;
        // Not runnable: must not read like a missing file, or the client would reinstall.
        QTest::newRow("not executable") << true << corehost::kLaunchFailed << false;
    }
    // Both rows must throw, but with different codes and wording, since the caller acts on the
    // difference.
    void launchFailures() {
        QFETCH(bool, createFile);
        QFETCH(QString, code);
        QFETCH(bool, missingWording);
        const QString binary = QDir(m_dir->path()).filePath(QStringLiteral("core"));
        if (createFile) {
            QFile file(binary);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("#!/bin/sh\nsleep 30\n");
            file.close();
            // The content is a valid script and just the execute permission is missing. Linux
            // refuses to run a file with no execute bit even for root, so the row holds whoever
            // runs the tests.
            QFile::setPermissions(binary, QFile::ReadOwner | QFile::WriteOwner);
        }
        ProcessCoreHost host(ProcessCoreHost::Elevation::None);
        try {
            runTask(host.start(binary, QStringLiteral("f.json"), false));
            QFAIL("start succeeded");
        } catch (const CoreHostError& error) {
            QCOMPARE(error.code(), code);
            QCOMPARE(soundsLikeMissingFile(error.message()), missingWording);
        }
        QVERIFY(!host.isRunning());
    }

    void declinedOrFailedElevation_data() {
        QTest::addColumn<QString>("helper"); // body of the elevation command; empty: absent
        QTest::addColumn<QString>("code");
        QTest::newRow("prompt dismissed") << "exit 126" << corehost::kAuthCancelled;
        // Status 127 is also what a shell gives for a command it cannot find, so this row supplies
        // the message that goes with a refusal.
        QTest::newRow("not authorised")
            << "echo 'Error executing command as another user: Not authorized' >&2\nexit 127"
            << corehost::kAuthCancelled;
        QTest::newRow("helper broken") << "exit 1" << corehost::kElevationFailed;
        // The null string makes the test skip writing the script, so the host is pointed at a path
        // that does not exist.
        QTest::newRow("helper absent") << QString() << corehost::kElevationFailed;
    }
    // No helper here runs the command it is given, so a recorded pid would mean the host had
    // started the core without elevation.
    void declinedOrFailedElevation() {
        QFETCH(QString, helper);
        QFETCH(QString, code);
        const QDir dir(m_dir->path());
        const QString elevate = dir.filePath(QStringLiteral("elevate"));
        if (!helper.isEmpty())
            writeScript(elevate, helper);
        ProcessCoreHost host;
        host.setElevationCommand(elevate);
        const QString binary = sleepingCore(dir);
        try {
            runTask(host.start(binary, QStringLiteral("g.json"), true));
            QFAIL("start succeeded");
        } catch (const CoreHostError& error) {
            QCOMPARE(error.code(), code);
            // Holds for the absent helper too: what is missing there is the elevation command, not
            // the core, and the message must not suggest otherwise.
            QVERIFY2(!soundsLikeMissingFile(error.message()), qPrintable(error.message()));
        }
        QVERIFY(!host.isRunning());
        QVERIFY(recordedPids(dir).isEmpty());
    }

    // The elevation command here grants at once; the supervisor must still launch the
    // core, report it launched, and end it on stop (politely or, if ignored, by force).
    void elevatedCoreRunsUnderSupervisorAndStops_data() {
        QTest::addColumn<QString>("prelude");
        QTest::newRow("core obeys terminate") << QString();
        QTest::newRow("core ignores terminate") << "trap '' TERM";
    }
    void elevatedCoreRunsUnderSupervisorAndStops() {
        QFETCH(QString, prelude);
        // After the core, the supervisor still hands its files back: a few processes more.
        mutableTimingsForTest().coreStopGrace = std::chrono::milliseconds(1000);
        const QDir dir(m_dir->path());
        ProcessCoreHost host;
        // `exec "$@"` turns the helper into the command it was handed, with the same pid and user,
        // so the elevated path runs without a prompt or root rights.
        host.setElevationCommand(
            writeScript(dir.filePath(QStringLiteral("elevate")), QStringLiteral("exec \"$@\"")));
        const QString binary = sleepingCore(dir, QStringLiteral("core"), prelude);
        const QString config = dir.filePath(QStringLiteral("tun.json"));

        QVERIFY(runTask(host.start(binary, config, true)));
        QTRY_COMPARE(recordedPids(dir).size(), 1);
        const qint64 pid = recordedPids(dir).first();
        guard(pid);
        // The same arguments as in a plain start: going through the supervisor must not add, drop
        // or reorder any.
        QCOMPARE(readLines(dir.filePath(QStringLiteral("args"))),
                 QStringList({"run", "-c", config, "-D", appSupportDirectory()}));
        QVERIFY(host.isRunning());

        runTask(host.stop());
        QVERIFY(!processAlive(pid));
        QVERIFY(!host.isRunning());
    }

    // An elevated core writes its cache into the user's data folder as root. Once it has
    // ended, everything it made there belongs to the folder's owner again (here another
    // user plays the owner, since the test itself is the elevated side), except what
    // reaches outside the folder: a link's target and a file with a second name elsewhere.
    void elevatedCoresFilesAreHandedBack() {
        if (::geteuid() != 0)
            QSKIP("acting as the elevated side needs root");
        mutableTimingsForTest().coreStopGrace = std::chrono::milliseconds(1000);
        const uint owner = 65534;
        const QDir dir(m_dir->path());
        const QDir data(m_base->path());
        // The folder's owner decides who gets the files back, so it has to differ from root, who
        // runs this test and creates the files.
        QVERIFY(::chown(QFile::encodeName(data.path()).constData(), owner, owner) == 0);
        const QString outside = dir.filePath(QStringLiteral("outside"));
        const QString linked = dir.filePath(QStringLiteral("linked"));
        // Both files lie outside the data folder and belong to root from the start, so any change
        // of owner on them comes from the hand-back.
        for (const QString& path : {outside, linked}) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        ProcessCoreHost host;
        host.setElevationCommand(
            writeScript(dir.filePath(QStringLiteral("elevate")), QStringLiteral("exec \"$@\"")));
        // The core is called as `run -c <config> -D <folder>`, so `$5` is the data folder. The
        // prelude puts in a file, a folder with a file inside, a symbolic link to `outside` and a
        // hard link to `linked`, one for each case the hand-back must tell apart.
        const QString prelude =
            QStringLiteral("d=\"$5\"\necho db > \"$d/cache.db\"\nmkdir \"$d/logs\"\n"
                           "echo x > \"$d/logs/core.log\"\nln -s '%1' \"$d/link\"\n"
                           "ln '%2' \"$d/second-name\"")
                .arg(outside, linked);
        QVERIFY(runTask(host.start(sleepingCore(dir, QStringLiteral("core"), prelude),
                                   QStringLiteral("tun.json"), true)));
        QTRY_COMPARE(recordedPids(dir).size(), 1);
        guard(recordedPids(dir).first());
        // Root owns the file while the core runs, so the new owner seen later can only come from
        // the stop.
        QCOMPARE(QFileInfo(data.filePath(QStringLiteral("cache.db"))).ownerId(), 0u);
        runTask(host.stop());
        QVERIFY(!host.isRunning());

        // Not polled: the stop must not complete before the files are handed back. The nested log
        // shows that the walk goes into subfolders.
        for (const char* name : {"cache.db", "logs", "logs/core.log"})
            QCOMPARE(QFileInfo(data.filePath(QLatin1String(name))).ownerId(), owner);
        // `outside` would change if the link were followed. `linked` shares its inode with
        // `second-name`, so changing the owner through the name inside the folder would change it
        // here as well.
        for (const QString& path : {outside, linked})
            QCOMPARE(QFileInfo(path).ownerId(), 0u);
        QCOMPARE(QFileInfo(data.filePath(QStringLiteral("link"))).isSymLink(), true);
    }

    // The client vanishing (here: the host destroyed) must not leave a root core behind.
    void elevatedCoreEndsWithItsClient() {
        const QDir dir(m_dir->path());
        // Held by pointer so that the host can be destroyed in the middle of the test, with no
        // call to `stop`.
        auto host = std::make_unique<ProcessCoreHost>();
        host->setElevationCommand(
            writeScript(dir.filePath(QStringLiteral("elevate")), QStringLiteral("exec \"$@\"")));
        QVERIFY(runTask(host->start(sleepingCore(dir), QStringLiteral("h.json"), true)));
        QTRY_COMPARE(recordedPids(dir).size(), 1);
        const qint64 pid = recordedPids(dir).first();
        guard(pid);
        host.reset();
        // Nothing waits for the core once the host is gone, so its end is polled for.
        QTRY_VERIFY(!processAlive(pid));
    }

    // A client that dies without a word (a crash, kill -9) takes its core along within a
    // second, also through the elevated chain, whose set-uid command drops the death signal
    // (here the elevation command clears it the same way), and also when the root-side
    // supervisor is the one killed.
    void coreEndsWithAKilledClient_data() {
        QTest::addColumn<bool>("elevated");
        QTest::addColumn<QString>("prelude"); // of the core script
        QTest::addColumn<bool>("killSupervisor");
        QTest::newRow("plain") << false << QString() << false;
        QTest::newRow("plain, core ignores terminate") << false << "trap '' TERM" << false;
        QTest::newRow("elevated") << true << QString() << false;
        QTest::newRow("elevated, core ignores terminate") << true << "trap '' TERM" << false;
        QTest::newRow("elevated, supervisor killed") << true << QString() << true;
    }
    void coreEndsWithAKilledClient() {
        QFETCH(bool, elevated);
        QFETCH(QString, prelude);
        QFETCH(bool, killSupervisor);
        const QDir dir(m_dir->path());
        // The order core-parent expects: data folder, timing factor, core. A fourth argument,
        // added below for the elevated rows, is what makes it choose the elevated path.
        QStringList args{m_base->path(), QStringLiteral("0.01"),
                         sleepingCore(dir, QStringLiteral("core"), prelude)};
        if (elevated)
            args << writeScript(dir.filePath(QStringLiteral("elevate")),
                                QStringLiteral("exec setpriv --pdeathsig clear -- \"$@\""));
        QProcess client;
        client.start(binDir() + QStringLiteral("/core-parent"), args);
        QVERIFY(client.waitForStarted(10000));
        // Declared after `client`, so it is destroyed first and kills a surviving client before
        // QProcess cleans up.
        ProcessGuard clientGuard(client.processId());
        QTRY_COMPARE_WITH_TIMEOUT(recordedPids(dir).size(), 1, 10000);
        const qint64 core = recordedPids(dir).first();
        guard(core);
        // The core may record its pid before the host's start has returned. Waiting for this line
        // makes sure the whole chain is up before anything is killed.
        QTRY_VERIFY_WITH_TIMEOUT(client.canReadLine(), 10000);
        QCOMPARE(client.readLine().trimmed(), QByteArray("started"));

        // In the supervisor row the victim is found as the core's parent, because the client knows
        // only the elevation command it launched.
        const qint64 victim = killSupervisor ? parentPid(core) : client.processId();
        // `parentPid` gives 0 when it finds nothing, and `kill` with pid 0 would signal the test's
        // own process group.
        QVERIFY(victim > 0 && victim != core);
        ::kill(pid_t(victim), SIGKILL);
        // A fixed second, not scaled by the timing factor: this is the promise itself, and it is
        // the same for a core that ignores TERM.
        QTRY_VERIFY_WITH_TIMEOUT(!processAlive(core), 1000);
    }

    void testHostRecordsCallsAndRunsTunCoresDirectly() {
        TestCoreHost host;
        const QDir dir(m_dir->path());
        const QString binary = sleepingCore(dir);

        QVERIFY(runTask(host.start(binary, QStringLiteral("i.json"), true)));
        QTRY_COMPARE(recordedPids(dir).size(), 1);
        guard(recordedPids(dir).first());
        // Tun mode is requested, yet the core is a direct child of the test: this host puts no
        // supervisor or elevation command in between.
        QCOMPARE(parentPid(recordedPids(dir).first()), QCoreApplication::applicationPid());
        QVERIFY(runTask(host.start(binary, QStringLiteral("j.json"), false)));
        QTRY_COMPARE(recordedPids(dir).size(), 2);
        guard(recordedPids(dir).at(1));

        // The stop inside the second start is the host's own business, not a caller's.
        QCOMPARE(host.callCount(QStringLiteral("start")), 2);
        QCOMPARE(host.callCount(QStringLiteral("stop")), 0);
        QCOMPARE(
            host.calls().first().arguments,
            QVariantMap({{"binaryPath", binary}, {"configPath", "i.json"}, {"tunMode", true}}));
        // The argument is recorded only when it is true; a plain start leaves the key out instead
        // of storing false.
        QVERIFY(!host.calls().at(1).arguments.contains(QStringLiteral("tunMode")));

        // Queued outcomes are used up in the order they were added, one per start: the first start
        // below throws, the second returns false.
        host.queueStartError(CoreHostError(corehost::kAuthCancelled, QStringLiteral("no")));
        host.queueStartResult(false);
        QCOMPARE(startError(host, binary, true), corehost::kAuthCancelled);
        QCOMPARE(runTask(host.start(binary, QStringLiteral("k.json"), false)), false);
        // Still two pids: a start answered from the queue launches nothing.
        QCOMPARE(recordedPids(dir).size(), 2);
        runTask(host.stop());
        QVERIFY(!processAlive(recordedPids(dir).at(1)));
    }

    // A missing file gives false rather than an exception. An existing one gains the execute bit,
    // and running it shows that the bit is enough.
    void installBinaryMakesTheFileRunnable() {
        ProcessCoreHost host;
        const QString path = QDir(m_dir->path()).filePath(QStringLiteral("core"));
        QVERIFY(!runTask(host.installBinary(path)));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\nexit 0\n");
        file.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(runTask(host.installBinary(path)));
        QVERIFY(QFileInfo(path).permissions() & QFile::ExeOwner);
        QCOMPARE(QProcess::execute(path, {}), 0);
    }

private:
    static void setAppSupportDirectory(const QString& path) { setAppSupportDirectoryForTest(path); }
    // A file that cannot be opened gives an empty list. Empty lines are dropped, so an empty
    // argument would not show up.
    static QStringList readLines(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void guard(qint64 pid) { m_guards.push_back(std::make_unique<ProcessGuard>(pid)); }

    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<QTemporaryDir> m_base;
    // Held by pointer because a guard kills in its destructor: if the vector copied guards while
    // growing, destroying the old copies would kill running cores.
    std::vector<std::unique_ptr<ProcessGuard>> m_guards;
};

// Builds a QCoreApplication, so the tests have the event loop that processes and coroutines need
// but no display.
QTEST_GUILESS_MAIN(TstCoreHost)
#include "tst_core_host.moc"
