// The client's main path end to end with real processes on loopback: start-up installs the
// packaged (fake) core and finds the fake panel; after sign-in the home controller fetches
// the subscription and nodes, starts the core, learns the node names and latencies, and
// the user's switches reach the core and the system proxy; quitting leaves nothing behind.
#include "home_fixture.h"

#include "app/startup_wiring.h"
#include "links/singbox_subscription.h"
#include "proxy/singbox_clash_api.h"
#include "shell/app_config.h"
#include "shell/preferences.h"
#include "shell/startup_app.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <algorithm>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// GET `url` through the core's mixed inbound; the body, or empty text on failure.
QByteArray getThroughCore(const QUrl& url, int mixedPort) {
    QNetworkAccessManager nam;
    nam.setProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), quint16(mixedPort)));
    std::unique_ptr<QNetworkReply> reply(nam.get(QNetworkRequest(url)));
    if (!QTest::qWaitFor([&] { return reply->isFinished(); }, 10000))
        return {};
    return reply->error() == QNetworkReply::NoError ? reply->readAll() : QByteArray();
}

QString coreGroupNow() {
    const auto group = await(SingboxClashApi::fetchGroupInfo());
    return group ? QString::fromStdString(group->value("now", std::string())) : QString();
}

QString coreMode() {
    const auto configs = await(SingboxClashApi::fetchClashConfig());
    return configs ? QString::fromStdString(configs->value("mode", std::string())) : QString();
}

const QString kChosen = QStringLiteral("日本 06 VLESS WS");

} // namespace

class TstHomeE2e : public QObject {
    Q_OBJECT

private slots:
    void mainPath() {
        HomeFixture f;
        // Start-up installs the core from the packaged assets.
        QFile::remove(f.core.corePath());
        config::overrideForTest(QStringLiteral("fallback_api"), f.panel.baseUrl());
        installStartupWiring();
        startupSteps().setupWindow = nullptr; // no window in this test
        startupSteps().hideWindow = nullptr;
        resetApiClientForTest();

        StartupApp app(nullptr);
        await(app._bootstrap());
        QCOMPARE(app.screenName(), QStringLiteral("unauth"));
        QVERIFY(QFile::exists(f.core.corePath()));
        QVERIFY(TrayService::initialised());

        f.signIn();
        HomePageState state;

        // Subscription, panel nodes, core, selector poll, latencies.
        QVERIFY(waitUntilReady(state));
        QCOMPARE(f.coreStarts(), 1);
        QVERIFY(f.requestsTo(QStringLiteral("user/server/fetch")) >= 1);
        const QStringList names = state.nodeNames();
        QCOMPARE(names.first(), QStringLiteral("自动选择（推荐）"));
        QVERIFY(names.contains(QStringLiteral("香港 01 | VMess WS")));
        QVERIFY(names.contains(kChosen));
        QVERIFY(std::none_of(names.begin(), names.end(), [](const QString& n) {
            return n.startsWith(QStringLiteral("剩余流量"));
        }));
        QCOMPARE(state.currentNode(), QStringLiteral("自动选择（推荐）"));
        QCOMPARE(TrayService::allNodes(), names);
        // The panel's shown notices came with the start, and the subscription card's figures.
        QTRY_COMPARE_WITH_TIMEOUT(state.notices().size(), 4, 5000);
        QCOMPARE(state.subscriptionView().value("badge").toString(), QStringLiteral("active"));
        QCOMPARE(state.subscriptionView().value("percent").toInt(), 12);
        QTRY_VERIFY_WITH_TIMEOUT(
            !state.latencyLoading() && state.latencyMap().size() == names.size(), 20000);
        QVERIFY(state.latencyOf(kChosen).toLongLong() >= 1);
        QVERIFY(!f.connectivity.requests.isEmpty()); // measured for real, on loopback

        // A node choice reaches the core and is remembered.
        await(state._onNodeSelected(kChosen));
        QCOMPARE(coreGroupNow(), kChosen);
        QCOMPARE(Preferences::find(QStringLiteral("selected_node")), std::optional(kChosen));
        QCOMPARE(TrayService::currentNode(), kChosen);

        // The system proxy points at the mixed inbound, which carries HTTP.
        const int port = SingboxService::mixedPort().value();
        await(state._toggleHttpProxy());
        QCOMPARE(f.systemProxy(), QStringLiteral("127.0.0.1:%1").arg(port));
        RawHttpServer origin;
        origin.answer(200, "hello through the core");
        QCOMPARE(
            getThroughCore(QUrl(QStringLiteral("http://%1/via-mixed").arg(origin.address())), port),
            QByteArray("hello through the core"));
        QCOMPARE(origin.requests.size(), 1);
        QVERIFY(origin.requests.first().target.endsWith("/via-mixed"));

        // Enhanced mode: the same ports, a TUN start, node and routing mode come back.
        Preferences::setString(QStringLiteral("clash_mode"), QStringLiteral("global"));
        const auto api = SingboxService::clashApiAddress();
        await(state._toggleTunMode());
        QVERIFY(state.tunEnabled());
        QCOMPARE(f.coreStarts(), 2);
        QVariantMap lastStart;
        for (const auto& call : f.core.host.calls())
            if (call.method == QStringLiteral("start"))
                lastStart = call.arguments;
        QCOMPARE(lastStart.value(QStringLiteral("tunMode")), QVariant(true));
        QCOMPARE(SingboxService::mixedPort(), std::optional(port));
        QCOMPARE(SingboxService::clashApiAddress(), api);
        QTRY_VERIFY_WITH_TIMEOUT(
            f.logged(QStringLiteral("[SelectorInfo] restored saved clash mode: global")), 20000);
        QCOMPARE(state.currentNode(), kChosen);
        QCOMPARE(coreGroupNow(), kChosen);
        QCOMPARE(coreMode().toLower(), QStringLiteral("global"));
        QCOMPARE(f.systemProxy(), QStringLiteral("127.0.0.1:%1").arg(port));

        // Refresh: the same nodes keep the core, changed nodes restart it.
        await(state._fetchSubscribe());
        QCOMPARE(f.coreStarts(), 2);
        f.panel.control({{"node_variant", 1}});
        await(state._fetchSubscribe());
        QCOMPARE(f.coreStarts(), 3);
        QVERIFY(!state.tunEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(
            state.nodeNames().contains(QStringLiteral("法国 18 VLESS Reality")), 20000);
        QCOMPARE(f.systemProxy(),
                 QStringLiteral("127.0.0.1:%1").arg(SingboxService::mixedPort().value()));

        // Quit: system proxy restored, no core left.
        await(app._cleanupAndExit());
        QCOMPARE(f.systemProxy(), QString());
        QVERIFY(!SingboxService::isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(f.core.coreProcesses().isEmpty(), 5000);
        startupSteps() = StartupSteps();
    }

    // From the subscription answer to a running core with names shown, the client should
    // add nothing but its one described wait (the 1.5 s start check; the node list is asked
    // for beside it, as soon as the launched core's control API takes connections) and a
    // little work of its own. The log's times split the path into its three stretches;
    // the figures are printed, and the test fails only when the work is far off.
    void timingOfTheMainPath() {
        HomeFixture f;
        mutableTimingsForTest().coreStartCheck = 1500ms;
        mutableTimingsForTest().selectorFirstPoll = 3000ms;
        f.signIn();

        QList<qint64> totals;
        for (int run = 0; run < 3; ++run) {
            LogBuffer::instance().clear();
            QElapsedTimer clock;
            clock.start();
            await(apiClient().get(QStringLiteral("user/getSubscribe")));
            const qint64 answer = clock.elapsed();
            const QDateTime created = QDateTime::currentDateTime();
            HomePageState state;
            QSignalSpy settled(&state, &HomePageState::coreStartSettled);
            QVERIFY(waitUntilReady(state));
            const QDateTime shown = QDateTime::currentDateTime();
            const QDateTime connect =
                loggedAt(QStringLiteral("[SingboxService] connectWithNodes:"));
            const QDateTime poll = loggedAt(QStringLiteral("[SelectorInfo] start polling"));
            QVERIFY(connect.isValid() && poll.isValid());

            // Subscription answer, node list and the decision (no wait in it).
            const qint64 before = created.msecsTo(connect) - answer;
            // Configuration and launch.
            const qint64 start = connect.msecsTo(poll);
            // The 1.5 s check (the control API's opening and the group question beside it),
            // the saved node and mode.
            const qint64 first = poll.msecsTo(shown) - 1500;
            totals << before + start + first;
            qInfo("run %d: panel round trip %lld ms; own work: before the start %lld ms, "
                  "start to launch %lld ms, launch to names shown beyond the 1.5 s check %lld ms; "
                  "total %lld ms",
                  run, answer, before, start, first, totals.last());
            // The start check ends before the next run's start.
            QTRY_VERIFY_WITH_TIMEOUT(settled.count() > 0, 10000);
            await(SingboxService::stop());
        }
        std::sort(totals.begin(), totals.end());
        qInfo("client's own work from answer to names shown: best %lld ms, median %lld ms",
              totals.first(), totals[1]);
        QVERIFY2(totals.first() < 1000, "the main path spends far more than its waits");
    }

private:
    static QDateTime loggedAt(const QString& text) {
        const auto entries = LogBuffer::instance().entries();
        for (const LogEntry& entry : entries)
            if (entry.message.contains(text))
                return entry.time;
        return {};
    }
};

QTEST_MAIN(TstHomeE2e)
#include "tst_home_e2e.moc"
