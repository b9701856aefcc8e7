// A large account must not freeze the window: parsing, converting and building for ten
// thousand nodes happen off the UI thread, so from the subscription answer to a running
// core with its node names shown, the UI thread's event loop keeps turning.
#include "event_loop_probe.h"
#include "home_fixture.h"

#include "shell/app_logger.h"

#include <QEventLoop>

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
            qInfo("stall of %lld ms, after: %s", stall.ms,
                  qPrintable(loggedBefore(stall.endedAt).join(QStringLiteral(" / "))));
        qInfo("longest stall of the event loop: %lld ms", probe.longestMs());
        QVERIFY2(probe.longestMs() < kLongestStallMs, "the UI thread stopped for too long");
        await(SingboxService::stop());
    }
};

QTEST_MAIN(TstHomeStall)
#include "tst_home_stall.moc"
