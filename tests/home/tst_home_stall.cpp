// A large account must not freeze the window: parsing, converting and building for ten
// thousand nodes happen off the UI thread, so from the subscription answer to a running
// core with its node names shown, the UI thread's event loop keeps turning.
#include "event_loop_probe.h"
#include "home_fixture.h"

#include "shell/app_logger.h"
#include "shell/log_buffer.h"

#include <QEventLoop>
#include <QFile>
#include <QThread>

#include <algorithm>
#include <ctime>

using namespace ovelin;
using namespace ovelin::test;

namespace {

constexpr qint64 kLongestStallMs = 50;

// Runs the event loop (no sleeping between turns, unlike QTest::qWaitFor) until the page
// shows the core ready or `timeoutMs` passes.
bool runUntilReady(const HomePageState& state, int timeoutMs) {
    QEventLoop loop;
    const auto check = [&] {
        if (state.connectionState() == QStringLiteral("ready"))
            loop.quit();
    };
    QObject::connect(&state, &HomePageState::connectionStateChanged, &loop, check);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    check();
    loop.exec();
    return state.connectionState() == QStringLiteral("ready");
}

// The log lines written within 200 ms before `at`: what the loop was busy with.
QStringList loggedBefore(const QDateTime& at) {
    QStringList lines;
    for (const LogEntry& entry : LogBuffer::instance().entries())
        if (entry.time <= at && entry.time.msecsTo(at) <= 200)
            lines << entry.message.left(160);
    return lines;
}

// A figure of this process from /proc/self/status ("Threads", "VmRSS" in kB).
qint64 processStatus(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(qstrlen(field)) + 1)
                .trimmed()
                .split(' ')
                .first()
                .toLongLong();
    return -1;
}

// CPU time (user and system) this process has used, in milliseconds.
qint64 cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

// Runs the event loop until `done` holds or `timeoutMs` passes; the time it took, or -1.
template <typename Done> qint64 msUntil(const QElapsedTimer& clock, Done done, int timeoutMs) {
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    tick.start();
    if (!done())
        loop.exec();
    return done() ? clock.elapsed() : -1;
}

// How long after `from` (on `clock`) this process first stays under `percent` of one
// processor over a whole `windowMs`: samples every 100 ms, at most `limitMs` of waiting.
qint64 msUntilIdle(const QElapsedTimer& clock, qint64 from, double percent, int windowMs,
                   int limitMs) {
    struct Sample {
        qint64 at;
        qint64 cpu;
    };
    QList<Sample> samples;
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(100);
    qint64 idleAt = -1;
    const auto sample = [&] {
        samples.append({clock.elapsed(), cpuMs()});
        for (qsizetype i = 0; i < samples.size(); ++i) {
            if (samples.at(i).at < from)
                continue;
            const Sample& last = samples.constLast();
            if (last.at - samples.at(i).at < windowMs)
                break;
            const double used =
                100.0 * double(last.cpu - samples.at(i).cpu) / double(last.at - samples.at(i).at);
            if (used < percent) {
                idleAt = samples.at(i).at - from;
                loop.quit();
                return;
            }
        }
    };
    QObject::connect(&tick, &QTimer::timeout, &loop, sample);
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    sample();
    tick.start();
    loop.exec();
    return idleAt;
}

} // namespace

class TstHomeStall : public QObject {
    Q_OBJECT

private slots:
    void largeAccountKeepsTheLoopTurning_data() {
        QTest::addColumn<QStringList>("panelArgs");
        // The panel's own node list, and the subscription body when the panel has none.
        QTest::newRow("panel nodes")
            << QStringList{QStringLiteral("--node-variant"), QStringLiteral("10000")};
        QTest::newRow("subscription body") << QStringList{
            QStringLiteral("--node-variant"), QStringLiteral("10000"),
            QStringLiteral("--error-status"), QStringLiteral("500"),
            QStringLiteral("--error-path"),   QStringLiteral("/api/v1/user/server/fetch")};
    }

    void largeAccountKeepsTheLoopTurning() {
        QFETCH(QStringList, panelArgs);
        HomeFixture f(0.05, panelArgs);
        f.signIn();
        appLogger.setConsoleEnabled(false);

        EventLoopProbe probe;
        probe.start();
        HomePageState state;
        const bool ready = runUntilReady(state, 120000);
        probe.stop();
        appLogger.setConsoleEnabled(true);
        QVERIFY(ready);
        // Every node, and the automatic and regional groups.
        QVERIFY(state.nodeNames().size() > 10000);

        for (const EventLoopProbe::Stall& stall : probe.stallsOver(20))
            qInfo("stall of %lld ms of work (%lld ms passed), after: %s", stall.ms, stall.wallMs,
                  qPrintable(loggedBefore(stall.endedAt).join(QStringLiteral(" / "))));
        qInfo("longest stall of the event loop: %lld ms of work", probe.longestMs());
        QVERIFY2(probe.longestMs() < kLongestStallMs, "the UI thread stopped for too long");
        await(SingboxService::stop());
    }

    // After connecting a 5,000-node account the client measures every node once (the core
    // has no recorded delays yet) and then rests: the fill ends and its request threads go
    // away. The processor use afterwards is printed with the other figures.
    void largeAccountSettlesAfterTheLatencyFill() {
        const qint64 threadsBefore = processStatus("Threads:");
        HomeFixture f(0.05, {QStringLiteral("--node-variant"), QStringLiteral("5000")});
        mutableTimingsForTest().latencyTest = 5s;
        f.signIn();
        appLogger.setConsoleEnabled(false);
        HomePageState state;
        QVERIFY(runUntilReady(state, 120000));
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(!state.latencyLoading(), 120000);
        const qint64 fillMs = clock.elapsed();
        appLogger.setConsoleEnabled(true);
        const HomePageState::LatencyMap latencies = state.latencyMap();
        const auto measured =
            std::count_if(latencies.cbegin(), latencies.cend(),
                          [](const auto& latency) { return latency.has_value(); });
        // Every node has its answer (the demo list has nodes that never answer).
        QCOMPARE(latencies.size(), state.nodeNames().size());
        QVERIFY(measured > 0);

        QTest::qWait(1000);
        const qint64 cpuBefore = cpuMs();
        QElapsedTimer idle;
        idle.start();
        // A plain event loop: QTest::qWait would wake a hundred times a second itself.
        QEventLoop rest;
        QTimer::singleShot(2000, &rest, &QEventLoop::quit);
        rest.exec();
        const double idleCpu = 100.0 * double(cpuMs() - cpuBefore) / double(idle.elapsed());
        const qint64 threads = processStatus("Threads:");
        qInfo("latency fill of %lld nodes (%lld answered): %lld ms; afterwards %.1f %% CPU, %lld "
              "threads "
              "(%lld before the page), RSS %lld MB",
              qint64(latencies.size()), qint64(measured), fillMs, idleCpu, threads, threadsBefore,
              processStatus("VmRSS:") / 1024);
        // The request threads of the fill are gone; the page adds its worker pool at most.
        QVERIFY2(threads <= threadsBefore + QThread::idealThreadCount() + 4,
                 qPrintable(QString::number(threads)));
        await(SingboxService::stop());
    }

    // From the sign-in to the selected node's name and its latency on the node row, with the
    // client's own waits (nothing scaled), then how long until the process is idle again.
    void firstNodeAfterSignIn_data() {
        QTest::addColumn<QStringList>("panelArgs");
        QTest::newRow("demo account") << QStringList();
        QTest::newRow("5000 nodes")
            << QStringList{QStringLiteral("--node-variant"), QStringLiteral("5000")};
    }
    void firstNodeAfterSignIn() {
        QFETCH(QStringList, panelArgs);
        HomeFixture f(1.0, panelArgs);
        appLogger.setConsoleEnabled(false);
        QElapsedTimer clock;
        const QDateTime signedInAt = QDateTime::currentDateTime();
        clock.start();
        f.signIn();
        HomePageState state;
        const auto nameShown = [&] {
            return state.connectionState() == QStringLiteral("ready") &&
                   !state.currentNode().isEmpty();
        };
        const qint64 nameMs = msUntil(clock, nameShown, 60000);
        const qint64 latencyMs = msUntil(
            clock,
            [&] {
                return nameShown() && state.currentLatency().isValid() &&
                       !state.currentLatency().isNull();
            },
            60000);
        const qint64 idleMs = nameMs < 0 ? -1 : msUntilIdle(clock, nameMs, 2.0, 2000, 30000);
        appLogger.setConsoleEnabled(true);
        qInfo("%lld nodes: node name %s shown %lld ms after the sign-in, its latency at %lld ms; "
              "under 2 %% CPU over 2 s from %lld ms after the name",
              qint64(state.nodeNames().size()), qPrintable(state.currentNode()), nameMs, latencyMs,
              idleMs);
        // Where the time went: the first log line of each step, after the sign-in.
        QStringList steps;
        for (const char* step :
             {"[SingboxService] connectWithNodes:", "[SingboxService] startWithConfig called",
              "[SelectorInfo] start polling", "[SelectorInfo] now="}) {
            for (const LogEntry& entry : LogBuffer::instance().entries())
                if (entry.message.startsWith(QLatin1String(step))) {
                    steps << QStringLiteral("%1 at %2 ms")
                                 .arg(QLatin1String(step))
                                 .arg(signedInAt.msecsTo(entry.time));
                    break;
                }
        }
        qInfo("steps: %s", qPrintable(steps.join(QStringLiteral("; "))));
        QVERIFY(nameMs >= 0);
        await(SingboxService::stop());
    }

    // The node sheet's speed test of a 5,000-node account: how long it takes, the longest
    // the UI thread is busy in one piece meanwhile, and the threads it needs.
    void speedTestOfALargeAccount() {
        HomeFixture f(0.05, {QStringLiteral("--node-variant"), QStringLiteral("5000")});
        mutableTimingsForTest().latencyTest = 5s;
        f.signIn();
        appLogger.setConsoleEnabled(false);
        HomePageState state;
        QVERIFY(runUntilReady(state, 120000));
        QTRY_VERIFY_WITH_TIMEOUT(!state.latencyLoading(), 120000);
        QTest::qWait(500);
        const qint64 threadsBefore = processStatus("Threads:");
        QVERIFY(state.openNodeSheet());
        qint64 peakThreads = threadsBefore;
        QTimer threadWatch;
        threadWatch.setInterval(50);
        QObject::connect(&threadWatch, &QTimer::timeout,
                         [&] { peakThreads = std::max(peakThreads, processStatus("Threads:")); });
        threadWatch.start();
        EventLoopProbe probe;
        probe.start();
        QElapsedTimer clock;
        clock.start();
        state.testAllLatencies();
        const qint64 testMs = msUntil(
            clock, [&] { return !state.sheetTesting(); }, 120000);
        probe.stop();
        threadWatch.stop();
        QTest::qWait(1000);
        const qint64 threadsAfter = processStatus("Threads:");
        appLogger.setConsoleEnabled(true);
        const HomePageState::LatencyMap latencies = state.sheetNodes()->latencies();
        const auto measured =
            std::count_if(latencies.cbegin(), latencies.cend(),
                          [](const auto& latency) { return latency.has_value(); });
        qInfo("speed test of %lld nodes (%lld answered): %lld ms, longest UI-thread work %lld ms; "
              "threads %lld before, %lld at most, %lld a second after",
              qint64(state.sheetNodes()->names().size()), qint64(measured), testMs,
              probe.longestMs(), threadsBefore, peakThreads, threadsAfter);
        QVERIFY(testMs >= 0);
        QVERIFY(measured > 0);
        state.closeNodeSheet();
        await(SingboxService::stop());
    }
    // Resident memory at rest, 30 s after connecting, with the node list shown: the figure
    // of the controller side of the client (no window, no map) for small and large accounts.
    void restingMemory_data() {
        QTest::addColumn<QStringList>("panelArgs");
        QTest::newRow("demo account") << QStringList();
        QTest::newRow("5000 nodes")
            << QStringList{QStringLiteral("--node-variant"), QStringLiteral("5000")};
        QTest::newRow("20000 nodes")
            << QStringList{QStringLiteral("--node-variant"), QStringLiteral("20000")};
    }
    void restingMemory() {
        QFETCH(QStringList, panelArgs);
        const qint64 rssBefore = processStatus("VmRSS:");
        // The client's own waits: a core with 20,000 nodes takes a while to open its API.
        HomeFixture f(1.0, panelArgs);
        f.signIn();
        appLogger.setConsoleEnabled(false);
        QElapsedTimer clock;
        clock.start();
        {
            HomePageState state;
            QVERIFY(runUntilReady(state, 120000));
            QTRY_VERIFY_WITH_TIMEOUT(!state.latencyLoading(), 120000);
            qint64 peak = processStatus("VmHWM:");
            QEventLoop rest;
            QTimer::singleShot(int(std::max<qint64>(0, 30000 - clock.elapsed())), &rest,
                               &QEventLoop::quit);
            rest.exec();
            peak = processStatus("VmHWM:");
            appLogger.setConsoleEnabled(true);
            qInfo("%lld nodes: resident memory at rest %lld MiB (%lld MiB before the account, "
                  "peak so far %lld MiB)",
                  qint64(state.nodeNames().size()), processStatus("VmRSS:") / 1024,
                  rssBefore / 1024, peak / 1024);
        }
        await(SingboxService::stop());
    }
};

QTEST_MAIN(TstHomeStall)
#include "tst_home_stall.moc"
