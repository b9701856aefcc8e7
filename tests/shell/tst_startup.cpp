/*
 * Drives StartupApp through its startup sequence, retry, exit clean-up, log copying and chat
 * switch. The functions in startupSteps() are replaced by doubles that append their names to a
 * StepLog, so a test can compare what was called, and in what order, with the screen the app ends
 * on. Paths that end the process run in a child instead: a test starts its own executable with a
 * switch, main plays that role, and the parent checks exit code and output. The step table and the
 * log buffer belong to the whole process, so a test sets the steps it depends on before it runs
 * the app.
 */
#include "platform/exit_requests.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/log_buffer.h"
#include "shell/startup_app.h"
#include "support/task_wait.h"

#include <QCoro/QCoroTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <cstring>

using namespace ovelin;
using ovelin::test::runTask;
using namespace std::chrono_literals;

namespace {

// Records every step the sequence and the clean-up call, in order.
struct StepLog {
    QStringList calls;

    // The name is logged before the sleep, so calls holds the order in which steps start, and a
    // failing step is listed too. The coroutine reads name and fail from the closure again after
    // the sleep, so both that closure and this StepLog must stay alive until the step ends.
    std::function<QCoro::Task<>()> step(const QString& name, bool fail = false) {
        return [this, name, fail]() -> QCoro::Task<> {
            calls << name;
            // A real suspension returns control to the caller in mid-sequence. Without it a whole
            // run would finish inside the first call, and the tests that act on a running sequence
            // or clean-up would find nothing running.
            co_await QCoro::sleepFor(5ms);
            if (fail)
                throw std::runtime_error(("failed: " + name).toStdString());
        };
    }
};

// Fills the table for one test. The steps keep a reference to log, which must therefore outlive
// every run that uses them. An empty endpoint stands for a server that can't be reached.
void installDoubles(StepLog& log, std::optional<QString> endpoint, bool loggedIn) {
    auto& s = startupSteps();
    // Starting from a fresh table drops steps left by an earlier test, which would still point to
    // that test's destroyed StepLog.
    s = StartupSteps{};
    s.setupWindow = log.step("window");
    s.initTray = log.step("tray");
    s.stopCore = log.step("stopCore");
    s.ensureCoreBinary = log.step("binary");
    s.initApi = [&log, endpoint]() -> QCoro::Task<std::optional<QString>> {
        log.calls << "initApi";
        co_await QCoro::sleepFor(5ms);
        co_return endpoint;
    };
    // This double never suspends, so it finishes within the call.
    s.checkLogin = [&log, loggedIn]() -> QCoro::Task<bool> {
        log.calls << "checkLogin";
        co_return loggedIn;
    };
    // hideWindow is a plain function, not a coroutine, so its exception comes straight out of the
    // call rather than out of a co_await. The clean-up has to survive both kinds.
    s.hideWindow = [&log] {
        log.calls << "hide";
        throw std::runtime_error("no window");
    };
    s.destroyTray = log.step("destroyTray");
    // Fails in every test that installs the doubles. As stopCore comes after it in the clean-up,
    // seeing "stopCore" in the log proves that a failure does not cut the clean-up short.
    s.clearSystemProxy = log.step("clearProxy", true);
}

} // namespace

// Qt Test runs the private slots one after another in one process, so steps set by one test stay
// in the table for the next unless they are replaced.
class TstStartup : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. The buffer must start empty, because tests
    // search its whole text and one of them depends on there being nothing to copy.
    void init() {
        appLogger.setConsoleEnabled(false);
        LogBuffer::instance().clear();
    }

    void sequenceChoosesScreen_data() {
        QTest::addColumn<std::optional<QString>>("endpoint");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QStringList>("calls");
        const QStringList full = {"window", "tray", "stopCore", "binary", "initApi", "checkLogin"};
        QTest::newRow("signed in")
            << std::optional<QString>("http://p.test/") << true << "auth" << full;
        QTest::newRow("signed out")
            << std::optional<QString>("http://p.test/") << false << "unauth" << full;
        // loggedIn is true here on purpose: without an endpoint the login must not even be asked
        // for. full.mid(0, 5) ends at "initApi", which leaves out "checkLogin".
        QTest::newRow("no endpoint")
            << std::optional<QString>() << true << "error" << full.mid(0, 5);
    }

    void sequenceChoosesScreen() {
        QFETCH(std::optional<QString>, endpoint);
        QFETCH(bool, loggedIn);
        StepLog log;
        installDoubles(log, endpoint, loggedIn);
        StartupApp app(nullptr);
        QStringList progress;
        // Collects the key at each change, so a skipped, repeated or misplaced progress step shows
        // up as a different list.
        connect(&app, &StartupApp::progressChanged, [&] { progress << app.progress(); });
        runTask(app._bootstrap());
        QTEST(app.screenName(), "screen");
        QTEST(log.calls, "calls");
        QVERIFY(!app.busy());
        const QStringList keys = {"app.initializing", "app.preparing_engine",
                                  "app.connecting_server", "app.verifying_account"};
        // Without an endpoint the run stops while connecting, so only the first three keys are
        // expected and "app.verifying_account" is never announced.
        QCOMPARE(progress, endpoint ? keys : keys.mid(0, 3));
        if (!endpoint)
            QCOMPARE(app.errorKey(), QString("app.server_unreachable"));
        if (endpoint)
            QVERIFY(LogBuffer::instance().exportText().contains("active API: " + *endpoint));
    }

    // Stopping an old core and preparing the binary are optional for the sequence: both throw
    // here, yet the run goes on to the login check and reaches "auth".
    void failingCoreStepsDoNotStopTheSequence() {
        StepLog log;
        installDoubles(log, QString("http://p.test/"), true);
        startupSteps().stopCore = log.step("stopCore", true);
        startupSteps().ensureCoreBinary = log.step("binary", true);
        StartupApp app(nullptr);
        runTask(app._bootstrap());
        QCOMPARE(app.screenName(), QString("auth"));
        // "failed: " appears twice because the second one is part of the exception text that
        // StepLog::step builds, "failed: binary".
        QVERIFY(LogBuffer::instance().exportText().contains(
            "sing-box binary pre-import failed: failed: binary"));
    }

    // Unlike the core steps, a failing tray step ends the run on the error screen. busy() must be
    // false again by then, or the retry would be ignored.
    void throwingStepShowsErrorAndAllowsRetry() {
        StepLog log;
        installDoubles(log, QString("http://p.test/"), true);
        startupSteps().initTray = log.step("tray", true);
        StartupApp app(nullptr);
        runTask(app._bootstrap());
        QVERIFY(!app.busy());
        QCOMPARE(app.screenName(), QString("error"));
        // The step may be swapped now because the first run has ended and no longer uses the old
        // closure.
        startupSteps().initTray = log.step("tray");
        runTask(app._retryBootstrap());
        QCOMPARE(app.screenName(), QString("auth"));
        QVERIFY(app.errorKey().isEmpty());
    }

    void retryWhileRunningDoesNothing() {
        StepLog log;
        installDoubles(log, std::nullopt, false);
        StartupApp app(nullptr);
        // A QCoro task starts at once and runs to its first suspension, here the sleep in the
        // window step. So the app is already busy when the call returns, and retry() and
        // startSequence() meet a running sequence.
        auto running = app._bootstrap();
        QVERIFY(app.busy());
        app.retry();
        app.startSequence();
        runTask(std::move(running));
        QCOMPARE(log.calls.count("window"), 1);
        QCOMPARE(app.screenName(), QString("error"));
        // Once idle, retry runs the sequence again from the start.
        QSignalSpy screens(&app, &StartupApp::screenChanged);
        runTask(app._retryBootstrap());
        // The log is not cleared between the runs: one call from the first and one from the retry
        // make 2.
        QCOMPARE(log.calls.count("window"), 2);
        QCOMPARE(screens.count(), 2); // loading, then error again
    }

    // Two of the four steps throw, hide and clearProxy, and still all four run and the exit is
    // allowed exactly once.
    void cleanupRunsInOrderAndIgnoresFailures() {
        StepLog log;
        installDoubles(log, std::nullopt, false);
        StartupApp app(nullptr);
        QSignalSpy allowed(&app, &StartupApp::exitAllowed);
        app.handleExitRequest();
        app.handleExitRequest(); // a second request while cleaning up is ignored
        // wait() looks only for a signal that comes after it is called. The sleeps in the steps
        // make sure exitAllowed has not been sent before this point.
        QVERIFY(allowed.wait(2000));
        QCOMPARE(log.calls, (QStringList{"hide", "destroyTray", "clearProxy", "stopCore"}));
        QCOMPARE(allowed.count(), 1);
    }

    // closeApp ends the process, so it can only be tested in a child. Exit code 0 tells that it
    // ended the child itself, since main returns 3 if closeApp comes back.
    void closeAppExitsAtOnceWithoutCleanup() {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--close-app-child"});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QVERIFY(!child.readAllStandardOutput().contains("cleanup"));
    }

    // Left unhandled, each of these signals would kill the child, which QProcess reports as
    // CrashExit. NormalExit with code 0 therefore shows that the signal was turned into an orderly
    // quit.
    void exitSignalRunsCleanupThenQuits_data() {
        QTest::addColumn<int>("signo");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

    void exitSignalRunsCleanupThenQuits() {
        QFETCH(int, signo);
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--exit-signal-child"});
        QVERIFY(child.waitForReadyRead(10000)); // "ready": handlers are installed
        // Reading this line also removes it from the output, so the comparison below sees just the
        // clean-up steps.
        QVERIFY(child.readLine().startsWith("ready"));
        ::kill(pid_t(child.processId()), signo);
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"destroyTray", "clearProxy", "stopCore"}));
    }

    // The session ends: Qt quits the client by itself, without an exit request. The
    // clean-up still runs to its end, the core's stop included, before the process goes.
    void sessionEndQuitWaitsForTheCleanup() {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {"--session-end-child"});
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // "core stopped" is printed 300 ms after "stopCore". It appears only if the process stays
        // alive until that step has really finished, not merely started.
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{"ready", "destroyTray", "clearProxy", "stopCore", "core stopped"}));
    }

    // An exit request's clean-up that is still running when the quit comes is waited for,
    // not started a second time; one that has finished is not repeated.
    void quitJoinsTheRunningCleanup() {
        StepLog log;
        installDoubles(log, std::nullopt, false);
        StartupApp app(nullptr);
        QSignalSpy allowed(&app, &StartupApp::exitAllowed);
        // Returns with the clean-up suspended in destroyTray's sleep, the first step that waits.
        app.handleExitRequest();
        // Must not return before the clean-up is done: the checks that follow run no event loop of
        // their own.
        app.finishCleanupBeforeQuit();
        QCOMPARE(log.calls, (QStringList{"hide", "destroyTray", "clearProxy", "stopCore"}));
        QCOMPARE(allowed.count(), 1);
        app.finishCleanupBeforeQuit();
        app.handleExitRequest();
        QCOMPARE(log.calls.size(), 4);
    }

    // An empty buffer must not replace what the user has on the clipboard. The second half adds
    // one entry to show that the same call does copy once there is something to copy.
    void copyLogWithEmptyBufferLeavesClipboard() {
        StartupApp app(nullptr);
        QString copied = "untouched";
        startupSteps().copyToClipboard = [&](const QString& t) { copied = t; };
        app.copyLog();
        QCOMPARE(copied, QString("untouched"));
        LogBuffer::instance().add(LogLevel::Info, "x");
        app.copyLog();
        QVERIFY(copied != "untouched" && !copied.isEmpty());
        // The lambda refers to the local copied, so it must not stay in the table after this test.
        startupSteps().copyToClipboard = nullptr;
    }

    // The contact button needs a configured chat site and a chat this build can open.
    void contactNeedsAChatToOpen() {
        StartupApp app(nullptr);
        config::overrideForTest(QStringLiteral("crisp_id"), QStringLiteral("site"));
        startupSteps().openChat = nullptr;
        QVERIFY(!app.chatEnabled());
        // A callable that does nothing is enough here, as only chatEnabled() is asked and the chat
        // is never opened.
        startupSteps().openChat = [] {};
        QVERIFY(app.chatEnabled());
        config::overrideForTest(QStringLiteral("crisp_id"), QString());
        QVERIFY(!app.chatEnabled());
        startupSteps().openChat = nullptr;
        config::resetForTest();
    }
};

// Serves as test runner and as the child of three tests. The switches are handled before qExec,
// which would take them for its own arguments. A child sets only the steps it reports on.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--close-app-child") == 0) {
        auto cleanup = []() -> QCoro::Task<> {
            std::printf("cleanup\n");
            co_return;
        };
        startupSteps().clearSystemProxy = cleanup;
        startupSteps().stopCore = cleanup;
        startupSteps().destroyTray = cleanup;
        StartupApp::instance()->closeApp();
        // Any code other than 0 would do; it makes the parent's exit code check fail if closeApp
        // returns.
        return 3; // never reached
    }
    if (argc > 1 && std::strcmp(argv[1], "--exit-signal-child") == 0) {
        auto say = [](const char* what) {
            return [what]() -> QCoro::Task<> {
                std::printf("%s\n", what);
                // Standard output is a pipe here and would be held back in a buffer. The flush
                // lets the parent see a line when it is printed, which matters most for "ready",
                // as the parent waits for it.
                std::fflush(stdout);
                co_return;
            };
        };
        startupSteps().destroyTray = say("destroyTray");
        startupSteps().clearSystemProxy = say("clearProxy");
        startupSteps().stopCore = say("stopCore");
        // Has to come before "ready": the parent sends its signal as soon as it reads that word.
        routeExitRequests(app, *StartupApp::instance());
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();
    }
    if (argc > 1 && std::strcmp(argv[1], "--session-end-child") == 0) {
        auto say = [](const char* what, std::chrono::milliseconds pause = 0ms) {
            return [what, pause]() -> QCoro::Task<> {
                std::printf("%s\n", what);
                std::fflush(stdout);
                if (pause.count() > 0) {
                    co_await QCoro::sleepFor(pause);
                    std::printf("core stopped\n");
                    std::fflush(stdout);
                }
            };
        };
        startupSteps().destroyTray = say("destroyTray");
        startupSteps().clearSystemProxy = say("clearProxy");
        // The pause suspends the step, so the quit arrives at a clean-up that needs a running
        // event loop to finish.
        startupSteps().stopCore = say("stopCore", 300ms);
        routeExitRequests(app, *StartupApp::instance());
        std::printf("ready\n");
        std::fflush(stdout);
        // What the platform does when the session manager ends the session.
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
        // The quit is posted through a timer because quitting has no effect before the loop runs.
        return app.exec();
    }
    TstStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_startup.moc"
