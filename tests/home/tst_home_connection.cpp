// The home controller's connection flow against the fake panel and the fake core: what the
// subscription answer starts, when a refetch restarts the core, and the two switches.
#include "home_fixture.h"

#include "shell/app_toast.h"
#include "shell/localization.h"

using namespace ovelin;
using namespace ovelin::test;

namespace {

const QString kNoPlan = QStringLiteral("noplan@ovelin.test");

// The toasts raised while the object lives.
struct ToastSpy {
    ToastSpy() {
        QObject::connect(AppToast::instance(), &AppToast::toastRequested, &context,
                         [this](int kind, const QString& text) {
                             if (kind == AppToast::Error)
                                 errors << text;
                         });
    }
    QObject context;
    QStringList errors;
};

} // namespace

class TstHomeConnection : public QObject {
    Q_OBJECT

private slots:
    // A plan-less account never gets a core, even with a subscription link.
    void noPlanNeverStartsTheCore() {
        HomeFixture f;
        f.signIn(kNoPlan);
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(state.hasSubscribeData(), 10000);
        QVERIFY(!state.subscribeData().value(QStringLiteral("subscribe_url")).toString().isEmpty());
        await(state._fetchSubscribe());
        QCOMPARE(state.connectionState(), QStringLiteral("no_subscription"));
        QVERIFY(!state.loading());
        QVERIFY(!state.coreRunning());
        QCOMPARE(f.coreStarts(), 0);
    }

    void blankSubscribeUrl_data() {
        QTest::addColumn<bool>("coreRunsFirst");
        QTest::newRow("core not started yet") << false;
        QTest::newRow("core already running") << true;
    }
    // No link, no nodes: nothing starts, and a running core is left running.
    void blankSubscribeUrl() {
        QFETCH(bool, coreRunsFirst);
        HomeFixture f;
        f.signIn();
        if (!coreRunsFirst)
            f.panel.control({{"subscribe_url", " \t "}});
        HomePageState state;
        if (coreRunsFirst) {
            QVERIFY(waitUntilReady(state));
            f.panel.control({{"subscribe_url", ""}});
        }
        const int starts = f.coreStarts();
        const auto key = state.nodesKey();
        await(state._fetchSubscribe());
        QVERIFY(state.hasPlan());
        QCOMPARE(f.coreStarts(), starts);
        QCOMPARE(state.coreRunning(), coreRunsFirst);
        QCOMPARE(SingboxService::isRunning(), coreRunsFirst);
        QCOMPARE(state.nodesKey(), key);
        QCOMPARE(state.connectionState(),
                 coreRunsFirst ? QStringLiteral("ready") : QStringLiteral("preparing"));
    }

    // Re-selecting the tab refetches only when the last fetch started long enough ago.
    void refreshWaitsForTheInterval() {
        HomeFixture f;
        mutableTimingsForTest().homeRefreshInterval = 1500ms;
        f.signIn();
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(state.hasSubscribeData(), 10000);
        const auto first = state.lastRefresh();
        QVERIFY(first);
        const int fetches = f.requestsTo(QStringLiteral("user/getSubscribe"));

        state.refresh();
        QCOMPARE(state.lastRefresh(), first);
        QTest::qWait(200);
        QCOMPARE(f.requestsTo(QStringLiteral("user/getSubscribe")), fetches);

        QTest::qWait(int(timings().homeRefreshInterval.count()) -
                     int(first->msecsTo(QDateTime::currentDateTime())) + 100);
        state.refresh();
        QVERIFY(state.lastRefresh() != first);
        QTRY_COMPARE_WITH_TIMEOUT(f.requestsTo(QStringLiteral("user/getSubscribe")), fetches + 1,
                                  10000);
    }

    void refetchRestartsOnlyOnChangedNodes_data() {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("restart");
        QTest::newRow("same nodes") << 0 << false;
        QTest::newRow("a node added, one renamed") << 1 << true;
    }
    // A changed list brings the core back without enhanced mode, on new ports, with the
    // system proxy pointing at the new port; the same list leaves everything alone.
    void refetchRestartsOnlyOnChangedNodes() {
        QFETCH(int, variant);
        QFETCH(bool, restart);
        HomeFixture f;
        f.signIn();
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        await(state._toggleHttpProxy());
        await(state._toggleTunMode());
        QVERIFY(state.tunEnabled());
        const int oldPort = SingboxService::mixedPort().value();
        QCOMPARE(f.systemProxy(), QStringLiteral("127.0.0.1:%1").arg(oldPort));
        const int starts = f.coreStarts();
        const auto oldKey = state.nodesKey();

        f.panel.control({{"node_variant", variant}});
        await(state._fetchSubscribe());

        QCOMPARE(f.coreStarts(), starts + (restart ? 1 : 0));
        QCOMPARE(state.tunEnabled(), !restart);
        QCOMPARE(state.nodesKey() != oldKey, restart);
        const int port = SingboxService::mixedPort().value();
        QCOMPARE(port != oldPort, restart);
        QCOMPARE(f.systemProxy(), QStringLiteral("127.0.0.1:%1").arg(port));
        QVERIFY(state.coreRunning());
        if (restart)
            QTRY_VERIFY_WITH_TIMEOUT(
                state.nodeNames().contains(QStringLiteral("法国 18 VLESS Reality")), 20000);
    }

    // Neither node road answers: the core keeps the list it runs with, the badges their data.
    void nodeFetchFailureKeepsTheNodes() {
        HomeFixture f;
        f.signIn();
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        const NodeList nodes = state.coreNodes();
        const int starts = f.coreStarts();
        // The panel's rates and online marks reached the members (kept below as well).
        const auto badges = [&state] {
            return QStringList{state.nodes()->rateText(QStringLiteral("日本 02 VMess")),
                               state.nodes()->offline(QStringLiteral("美国 14 SS obfs"))
                                   ? QStringLiteral("offline")
                                   : QStringLiteral("online"),
                               state.nodes()->rateText(QStringLiteral("香港 01 | VMess WS"))};
        };
        const QStringList shown{QStringLiteral("×0.5"), QStringLiteral("offline"), QString()};
        QCOMPARE(badges(), shown);

        f.panel.control({{"fail_nodes", true}, {"node_variant", 1}});
        await(state._fetchSubscribe());
        QVERIFY(f.logged(QStringLiteral("[Home] parse subscription nodes failed: ")));
        QCOMPARE(badges(), shown);
        QCOMPARE(state.coreNodes(), nodes);
        QCOMPARE(f.coreStarts(), starts);
        QVERIFY(state.coreRunning());
        QVERIFY(state.error().isEmpty());
    }

    void firstFetchFailure_data() {
        QTest::addColumn<nlohmann::ordered_json>("switches");
        QTest::addColumn<QString>("expectedKey"); // empty: the panel's own message
        QTest::newRow("panel message")
            << nlohmann::ordered_json{{"error_status", 500},
                                      {"error_message", "订阅维护中"},
                                      {"error_path", "/api/v1/user/getSubscribe"}}
            << QString();
        QTest::newRow("answer without data")
            << nlohmann::ordered_json{{"error_status", 200},
                                      {"error_message", "ok"},
                                      {"error_path", "/api/v1/user/getSubscribe"}}
            << QStringLiteral("singbox.parse_failed");
    }
    // Without data on screen the card shows why; a later failure with data on screen is
    // only logged and keeps the data.
    void firstFetchFailure() {
        QFETCH(nlohmann::ordered_json, switches);
        QFETCH(QString, expectedKey);
        HomeFixture f;
        f.signIn();
        f.panel.control(switches);
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(!state.loading(), 10000);
        QCOMPARE(state.error(),
                 expectedKey.isEmpty() ? QStringLiteral("订阅维护中") : trId(expectedKey));
        QCOMPARE(state.connectionState(), QStringLiteral("failed"));
        QVERIFY(!state.hasSubscribeData());

        f.panel.control({{"error_status", 0}});
        await(state._fetchSubscribe());
        QVERIFY(state.hasPlan());
        QVERIFY(state.error().isEmpty());

        f.panel.control(switches);
        QSignalSpy refreshing(&state, &HomePageState::refreshingChanged);
        await(state._fetchSubscribe());
        QVERIFY(state.hasPlan());
        QVERIFY(state.error().isEmpty());
        QVERIFY(!state.loading());
        QCOMPARE(refreshing.count(), 2); // spun while the data stayed on screen, then stopped
        QVERIFY(!state.refreshing());
    }

    void unreachablePanelShowsTheNetworkText() {
        HomeFixture f;
        _setupApiClient(refusedUrl());
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(!state.loading(), 10000);
        QCOMPARE(state.error(), trId("network.unreachable"));
    }

    // A second tap while the restart runs is ignored: one restart, on the same ports.
    void enhancedModeDoubleTapRestartsOnce() {
        HomeFixture f;
        f.signIn();
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        const auto mixed = SingboxService::mixedPort();
        const auto api = SingboxService::clashApiAddress();
        const int starts = f.coreStarts();

        state.toggleTunMode();
        QVERIFY(state.tunSwitching());
        QVERIFY(state.tunEnabled());
        state.toggleTunMode();
        QTRY_VERIFY_WITH_TIMEOUT(!state.tunSwitching(), 20000);

        QCOMPARE(f.coreStarts(), starts + 1);
        QVERIFY(state.tunEnabled());
        QVERIFY(SingboxService::runningWithTun());
        QCOMPARE(SingboxService::mixedPort(), mixed);
        QCOMPARE(SingboxService::clashApiAddress(), api);
        QVERIFY(waitUntilReady(state));
    }

    void enhancedModeFailure_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fault");
        for (const char* locale : {"zh-CN", "zh-HK", "en"}) {
            QTest::addRow("%s, prompt declined", locale)
                << QString::fromLatin1(locale) << QStringLiteral("declined");
            QTest::addRow("%s, host refused", locale)
                << QString::fromLatin1(locale) << QStringLiteral("refused");
        }
        QTest::addRow("zh-CN, TUN core exits at once")
            << QStringLiteral("zh-CN") << QStringLiteral("tun core exits");
    }
    // The switch flips back and the core runs again in the mode it had, on the same ports,
    // with the system proxy pointed at it; the toast says what went wrong, in every
    // language.
    void enhancedModeFailure() {
        QFETCH(QString, locale);
        QFETCH(QString, fault);
        HomeFixture f;
        Localization::instance()->setLocale(locale);
        f.signIn();
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        await(state._toggleHttpProxy());
        const QString proxy = f.systemProxy();
        QVERIFY(!proxy.isEmpty());
        const auto mixed = SingboxService::mixedPort();
        const auto api = SingboxService::clashApiAddress();

        QString expected;
        if (fault == QStringLiteral("declined")) {
            f.core.host.queueStartError(
                CoreHostError(corehost::kAuthCancelled, QStringLiteral("user declined")));
            expected = trId("home.admin_required");
        } else if (fault == QStringLiteral("refused")) {
            f.core.host.queueStartResult(false);
            expected = trId("singbox.start_failed");
        } else {
            // Without the rights to open the device the core dies while starting; the
            // start check must not come before a loaded machine has even started it.
            qputenv("FAKE_CORE_TUN_FAIL", "operation not permitted");
            mutableTimingsForTest().coreStartCheck = 1500ms;
            expected =
                trId("singbox.start_failed_detail").arg(trId("singbox.process_exited_early"));
        }
        ToastSpy toasts;
        await(state._toggleTunMode());

        QVERIFY(!state.tunEnabled());
        QVERIFY(!state.tunSwitching());
        QVERIFY(state.coreRunning());
        QVERIFY(SingboxService::isRunning());
        QVERIFY(!SingboxService::runningWithTun());
        QCOMPARE(SingboxService::mixedPort(), mixed);
        QCOMPARE(SingboxService::clashApiAddress(), api);
        QCOMPARE(f.systemProxy(), proxy);
        QCOMPARE(toasts.errors, QStringList{expected});
        // The core that came back answers: the page reaches its nodes again.
        QVERIFY(waitUntilReady(state));
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
    }

    // When the previous mode cannot be brought back either, the page shows the core as
    // stopped and the user's own proxy setting is back: nothing points at a dead port.
    void enhancedModeFailureWithoutWayBack() {
        HomeFixture f;
        f.signIn();
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        TrayService::init();
        await(state._toggleHttpProxy());
        QVERIFY(!f.systemProxy().isEmpty());

        qputenv("FAKE_CORE_EXIT_AFTER_MS", "0"); // every core from now on dies at once
        // The start check must not come before a loaded machine has even started the core.
        mutableTimingsForTest().coreStartCheck = 1500ms;
        ToastSpy toasts;
        await(state._toggleTunMode());

        QVERIFY(!SingboxService::isRunning());
        QVERIFY(!state.coreRunning());
        QCOMPARE(state.connectionState(), QStringLiteral("preparing"));
        QVERIFY(!state.tunEnabled());
        QVERIFY(!state.tunSwitching());
        QVERIFY(!state.systemProxy());
        QCOMPARE(f.systemProxy(), QString());
        QVERIFY(!QFile::exists(SystemProxy::journalPath()));
        QVERIFY(!TrayService::coreRunning());
        QVERIFY(!TrayService::systemProxyOn());
        QCOMPARE(toasts.errors.size(), 1);
    }

    // The tray's switches reach the page: its proxy switch follows, its enhanced-mode
    // item runs the page's restart.
    void trayTogglesReachThePage() {
        HomeFixture f;
        TrayService::init();
        f.signIn();
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        QVERIFY(TrayService::coreRunning());
        QCOMPARE(TrayService::allNodes(), state.nodeNames());
        // A click during the menu's rebuild guard is ignored by the tray itself.
        QTRY_VERIFY_WITH_TIMEOUT(!TrayService::rebuilding(), 5000);

        await(TrayService::_toggleSystemProxy());
        QVERIFY(state.systemProxy());
        QCOMPARE(f.systemProxy(),
                 QStringLiteral("127.0.0.1:%1").arg(SingboxService::mixedPort().value()));

        QTRY_VERIFY_WITH_TIMEOUT(!TrayService::rebuilding(), 5000);
        TrayService::_toggleTun();
        QVERIFY(state.tunSwitching());
        QTRY_VERIFY_WITH_TIMEOUT(!state.tunSwitching(), 20000);
        QVERIFY(state.tunEnabled());
        QVERIFY(TrayService::tunOn());
    }

    void systemProxyFailureFlipsBack() {
        HomeFixture f;
        f.signIn();
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        f.core.proxy->failWrites = true;
        await(state._toggleHttpProxy());
        QVERIFY(!state.systemProxy());
        QVERIFY(!TrayService::systemProxyOn());
    }

    // The page going away while the core starts: the start finishes, nothing after it
    // touches the page.
    void pageGoneDuringTheStart() {
        HomeFixture f;
        mutableTimingsForTest().coreStartCheck = 1000ms; // room to leave within the start
        f.signIn();
        std::unique_ptr<HomePageState> state;
        // Gone the moment the core is launched, before anything of the page hears of it.
        const QMetaObject::Connection launched =
            QObject::connect(SingboxService::notifier(), &SingboxServiceSignals::coreLaunched,
                             [&state] { state.reset(); });
        state = std::make_unique<HomePageState>();
        QTRY_VERIFY_WITH_TIMEOUT(f.coreStarts() == 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!state, 20000);
        QObject::disconnect(launched);
        // The core still comes up; the continuations that would have polled it find the
        // page gone and stop.
        QTRY_VERIFY_WITH_TIMEOUT(SingboxService::isRunning(), 10000);
        QTest::qWait(int(timings().coreStartCheck.count() + timings().selectorFirstPoll.count() +
                         timings().cachedLatencyPass.count()) *
                     2);
        QVERIFY(!f.logged(QStringLiteral("[SelectorInfo] start polling")));
    }
};

QTEST_MAIN(TstHomeConnection)
#include "tst_home_connection.moc"
