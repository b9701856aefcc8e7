// The selector poll, the saved node and mode, latencies and the node choice, against a
// scripted control API and a core host whose liveness the test decides.
#include "scripted_control_api.h"

#include "home/home_page_state.h"
#include "panel/api_client.h"
#include "platform/app_paths.h"
#include "platform/recording_system_proxy_backend.h"
#include "platform/system_proxy.h"
#include "proxy/raw_http_server.h"
#include "proxy/singbox_service.h"
#include "proxy/tray_service.h"
#include "shell/endpoints.h"
#include "shell/log_buffer.h"
#include "shell/preferences.h"
#include "shell/timings.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QTcpServer>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;
using namespace std::chrono_literals;

namespace {

const QString kAuto = QStringLiteral("自动选择（推荐）");
const QString kGroup = QStringLiteral("/group/节点选择");
const QString kHongKong = QStringLiteral("香港 01");
const QString kJapan = QStringLiteral("日本 02");

using LatencyMap = HomePageState::LatencyMap;
using CachedDelays = QMap<QString, int>;

// Latencies as the views get them: int, or null for no answer.
QVariantMap shown(const LatencyMap& latencies) {
    QVariantMap out;
    for (auto it = latencies.cbegin(); it != latencies.cend(); ++it)
        out.insert(it.key(), it.value() ? QVariant(*it.value()) : QVariant::fromValue(nullptr));
    return out;
}

// Scaled waits, a scripted core and control API; the panel is not set up, so the page's
// own subscription fetch fails at once and only the selector work remains.
struct SelectionWorld {
    SelectionWorld() {
        mutableTimingsForTest().clashApiTimeout = 5s;
        setAppSupportDirectoryForTest(env.dir());
        SystemProxy::setBackendForTest(std::make_unique<RecordingSystemProxyBackend>());
        setCoreHostForTest(&host);
        resetApiClientForTest();
        TrayService::resetForTest();
        LogBuffer::instance().clear();
        api.members = {kAuto, kHongKong, kJapan};
        api.now = kAuto;
        // The location lookups after each poll stay on loopback (and find nothing).
        geolocation.answer(204, {});
        for (const char* key : {"ip_location_primary", "ip_location_fallback"})
            endpoints::setForTest(QString::fromLatin1(key),
                                  QStringLiteral("http://") + geolocation.address());
    }
    ~SelectionWorld() {
        endpoints::resetForTest();
        setCoreHostForTest(nullptr);
        SystemProxy::setBackendForTest(nullptr);
        TrayService::resetForTest();
    }

    static int logged(const QString& text) {
        return int(LogBuffer::instance().exportText().count(text));
    }
    // The poll's whole budget and then some: first wait, 14 waits between attempts.
    static int pollBudgetMs() {
        return int(timings().selectorFirstPoll.count() + 14 * timings().selectorPoll.count()) +
               5000;
    }

    TestEnvironment env{0.05};
    ScriptedCoreHost host;
    ScriptedControlApi api;
    RawHttpServer geolocation;
};

QVariant ms(int value) {
    return QVariant(qint64(value));
}
QVariant none() {
    return QVariant::fromValue(nullptr);
}

} // namespace

Q_DECLARE_METATYPE(std::optional<QString>)

class TstNodeSelection : public QObject {
    Q_OBJECT

private slots:
    // The first answer comes after the 20-second mark: the poll is still there for it.
    void lateControlApiStillAnswers() {
        SelectionWorld w;
        QElapsedTimer clock;
        clock.start();
        const qint64 lateMs = 20000 * 5 / 100;
        w.api.silent = [&] { return clock.elapsed() < lateMs; };
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(!state.nodeNames().isEmpty(), w.pollBudgetMs());
        QCOMPARE(state.nodeNames(), w.api.members);
        QCOMPARE(state.currentNode(), kAuto);
        QVERIFY(w.api.count("GET", kGroup) >= 5);
        QVERIFY(w.logged(QStringLiteral(": group info is null")) >= 4);
    }

    // The first question goes out as soon as the control API takes connections, not after
    // a fixed wait; the recorded delays are read with the names at once.
    void firstQuestionAsSoonAsTheApiAccepts() {
        SelectionWorld w;
        mutableTimingsForTest().selectorFirstPoll = 20s;
        mutableTimingsForTest().cachedLatencyPass = 20s;
        w.api.cached = {{kAuto, 41}};
        QElapsedTimer clock;
        clock.start();
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(!state.nodeNames().isEmpty(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!state.latencyLoading(), 10000);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(state.currentLatency(), ms(41));
        QCOMPARE(w.api.count("GET", kGroup), 1);
        QCOMPARE(w.api.count("GET", QStringLiteral("/proxies")), 1);
    }

    // A control API that does not take connections yet is tried again on a short backoff;
    // the first question goes out once it listens.
    void apiOpeningLateIsAskedWhenItOpens() {
        SelectionWorld w;
        mutableTimingsForTest().selectorFirstPoll = 20s;
        QTcpServer placeholder;
        QVERIFY(placeholder.listen(QHostAddress::LocalHost));
        const quint16 port = placeholder.serverPort();
        placeholder.close();
        // Nothing listens at the address yet; the scripted API is there a moment later.
        SingboxService::setControlApiForTest(QStringLiteral("127.0.0.1:%1").arg(port),
                                             QStringLiteral("secret"));
        QTimer::singleShot(300, [&] {
            SingboxService::setControlApiForTest(w.api.address(), QStringLiteral("secret"));
        });
        QElapsedTimer clock;
        clock.start();
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(!state.nodeNames().isEmpty(), 10000);
        QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(state.nodeNames(), w.api.members);
        QCOMPARE(w.api.count("GET", kGroup), 1);
    }

    // The core dies while the API is silent: the poll asks three times, then notices at
    // the fourth attempt and ends with the core marked stopped.
    void coreDyingDuringThePoll() {
        SelectionWorld w;
        w.api.silent = [&] {
            w.host.running = false;
            return true;
        };
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(!state.coreRunning(), w.pollBudgetMs());
        QCOMPARE(w.api.count("GET", kGroup), 3);
        QCOMPARE(w.logged(QStringLiteral("[SelectorInfo] core stopped, abort polling")), 1);
        QTest::qWait(int(timings().selectorPoll.count()) * 3);
        QCOMPARE(w.api.count("GET", kGroup), 3);
    }

    // A core that never answers: fifteen questions, then a warning; the page stays in
    // "fetching nodes" with the core still counted as running.
    void pollGivesUpAfterFifteenAttempts() {
        SelectionWorld w;
        w.api.silent = [] { return true; };
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(
            w.logged(QStringLiteral("[SelectorInfo] max retries reached (15), abort polling")) == 1,
            w.pollBudgetMs());
        QCOMPARE(w.api.count("GET", kGroup), 15);
        QVERIFY(state.coreRunning());
        QVERIFY(state.nodeNames().isEmpty());
    }

    // Only the newest poll goes on: an older one ends at its next check.
    void aNewPollEndsTheOldOne() {
        SelectionWorld w;
        w.api.silent = [] { return true; };
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(w.api.count("GET", kGroup) == 2, w.pollBudgetMs());
        state._fetchSelectorInfo();
        QTRY_VERIFY_WITH_TIMEOUT(
            w.logged(QStringLiteral("[SelectorInfo] max retries reached (15)")) == 1,
            w.pollBudgetMs());
        QTest::qWait(int(timings().selectorPoll.count()) * 3);
        QVERIFY2(w.api.count("GET", kGroup) <= 2 + 1 + 15,
                 qPrintable(QString::number(w.api.count("GET", kGroup))));
    }

    void savedNodeRestore_data() {
        QTest::addColumn<std::optional<QString>>("saved");
        QTest::addColumn<QStringList>("reachable"); // live tests that succeed
        QTest::addColumn<QString>("shown");
        QTest::addColumn<std::optional<QString>>("savedAfter");
        QTest::addColumn<QStringList>("switches");
        using S = std::optional<QString>;

        QTest::newRow("nothing saved") << S() << QStringList() << kAuto << S() << QStringList();
        QTest::newRow("saved node answers")
            << S(kJapan) << QStringList{kJapan} << kJapan << S(kJapan) << QStringList{kJapan};
        QTest::newRow("saved node fails its test")
            << S(kJapan) << QStringList() << kAuto << S() << QStringList{kJapan, kAuto};
        QTest::newRow("saved node is the current one, not tested")
            << S(kAuto) << QStringList() << kAuto << S(kAuto) << QStringList();
        QTest::newRow("saved node no longer offered")
            << S(QStringLiteral("已下线 09")) << QStringList{QStringLiteral("已下线 09")} << kAuto
            << S(QStringLiteral("已下线 09")) << QStringList();
    }
    void savedNodeRestore() {
        QFETCH(std::optional<QString>, saved);
        QFETCH(QStringList, reachable);
        QFETCH(QString, shown);
        QFETCH(std::optional<QString>, savedAfter);
        QFETCH(QStringList, switches);
        SelectionWorld w;
        if (saved)
            Preferences::setString(QStringLiteral("selected_node"), *saved);
        for (const QString& name : reachable)
            w.api.live.insert(name, 60);

        HomePageState state;
        QCOMPARE(state.currentNode(), saved.value_or(QString())); // shown from the start
        QTRY_VERIFY_WITH_TIMEOUT(!state.nodeNames().isEmpty(), w.pollBudgetMs());
        QCOMPARE(state.currentNode(), shown);
        QCOMPARE(w.api.now, shown);
        QCOMPARE(Preferences::find(QStringLiteral("selected_node")), savedAfter);
        QCOMPARE(w.api.switches(), switches);
        for (const auto& s : w.api.seen())
            if (s.path.endsWith(QStringLiteral("/delay")))
                QVERIFY2(s.query.startsWith(
                             QStringLiteral("timeout=%1&").arg(timings().savedNodeTest.count())),
                         qPrintable(s.query));
    }

    void savedModeIsRestored_data() {
        QTest::addColumn<int>("status");
        QTest::newRow("accepted") << 204;
        QTest::newRow("rejected, ignored") << 400;
    }
    void savedModeIsRestored() {
        QFETCH(int, status);
        SelectionWorld w;
        w.api.modeStatus = status;
        Preferences::setString(QStringLiteral("clash_mode"), QStringLiteral("global"));
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(!state.nodeNames().isEmpty(), w.pollBudgetMs());
        QCOMPARE(w.api.count("PATCH", QStringLiteral("/configs")), 1);
        QCOMPARE(w.api.mode, status == 204 ? QStringLiteral("global") : QStringLiteral("rule"));
    }

    void latencyFill_data() {
        QTest::addColumn<CachedDelays>("cached");
        QTest::addColumn<QVariantMap>("expected");
        QTest::addColumn<int>("liveTests");
        using M = CachedDelays;
        QTest::newRow("all cached")
            << M{{kAuto, 41}, {kHongKong, 41}, {kJapan, 230}}
            << QVariantMap{{kAuto, ms(41)}, {kHongKong, ms(41)}, {kJapan, ms(230)}} << 0;
        QTest::newRow("some cached, no live test")
            << M{{kJapan, 230}}
            << QVariantMap{{kAuto, none()}, {kHongKong, none()}, {kJapan, ms(230)}} << 0;
        // Live results (see below): Hong Kong answers, Japan does not.
        QTest::newRow("nothing cached, live tests")
            << M{} << QVariantMap{{kAuto, ms(35)}, {kHongKong, ms(35)}, {kJapan, none()}} << 3;
    }
    void latencyFill() {
        QFETCH(CachedDelays, cached);
        QFETCH(QVariantMap, expected);
        QFETCH(int, liveTests);
        SelectionWorld w;
        w.api.cached = cached;
        w.api.live = {{kAuto, 35}, {kHongKong, 35}};
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(!state.nodeNames().isEmpty(), w.pollBudgetMs());
        QTRY_VERIFY_WITH_TIMEOUT(!state.latencyMap().isEmpty() && !state.latencyLoading(), 10000);
        QCOMPARE(shown(state.latencyMap()), expected);
        QCOMPARE(state.latencyOf(kJapan), expected.value(kJapan));
        QCOMPARE(w.api.delayTests().size(), liveTests);
        // One read of all proxies per pass, never one per node.
        QCOMPARE(w.api.count("GET", QStringLiteral("/proxies")), liveTests ? 2 : 1);
        QCOMPARE(w.api.count("GET", QStringLiteral("/proxies/") + kJapan), 0);
    }

    void hostileGroupAnswers_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("current");
        QTest::newRow("empty member list")
            << QByteArray(R"({"now":"自动选择（推荐）","all":[]})") << QStringList() << kAuto;
        QTest::newRow("wrong types")
            << QByteArray(R"({"now":7,"all":"香港 01"})") << QStringList() << QStringLiteral("7");
        QTest::newRow("mixed members, no now")
            << QByteArray(R"({"all":["香港 01",5,true]})")
            << QStringList{kHongKong, QStringLiteral("5"), QStringLiteral("true")} << QString();
    }
    // Whatever the group looks like, one answer ends the poll; no names, no latency fill.
    void hostileGroupAnswers() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, names);
        QFETCH(QString, current);
        SelectionWorld w;
        w.api.groupBody = body;
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(w.api.count("GET", kGroup) == 1, w.pollBudgetMs());
        // One of the two is still empty before the answer is taken in: wait for both.
        QTRY_COMPARE_WITH_TIMEOUT(state.currentNode(), current, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(state.nodeNames(), names, 5000);
        QTest::qWait(int(timings().selectorPoll.count() + timings().cachedLatencyPass.count()) * 3);
        QCOMPARE(w.api.count("GET", kGroup), 1);
        if (names.isEmpty()) {
            QVERIFY(state.coreRunning());
            QVERIFY(!state.latencyLoading());
            QCOMPARE(w.api.seen().size(), 1);
        }
    }

    // A choice while the core is down is only remembered; the next poll applies it.
    void choosingANodeWhileTheCoreIsStopped() {
        SelectionWorld w;
        w.host.running = false;
        w.api.live.insert(kJapan, 90);
        HomePageState state;
        runTask(state._onNodeSelected(kJapan));
        QCOMPARE(state.currentNode(), kJapan);
        QCOMPARE(Preferences::find(QStringLiteral("selected_node")), std::optional(kJapan));
        QVERIFY(w.api.switches().isEmpty());

        w.host.running = true;
        runTask(state._syncConnectionStatus());
        QTRY_VERIFY_WITH_TIMEOUT(!state.nodeNames().isEmpty(), w.pollBudgetMs());
        QCOMPARE(w.api.switches(), QStringList{kJapan});
        QCOMPARE(state.currentNode(), kJapan);
    }

    void choosingANode_data() {
        QTest::addColumn<bool>("coreAnswers");
        QTest::newRow("switch accepted") << true;
        QTest::newRow("core unreachable, only logged") << false;
    }
    void choosingANode() {
        QFETCH(bool, coreAnswers);
        SelectionWorld w;
        HomePageState state;
        QTRY_VERIFY_WITH_TIMEOUT(!state.nodeNames().isEmpty(), w.pollBudgetMs());
        if (!coreAnswers) {
            // The switch gets no answer within the control-API wait.
            mutableTimingsForTest().clashApiTimeout = 200ms;
            w.api.dropSwitches = true;
            w.api.switchDelayMs = 2000;
        }
        runTask(state._onNodeSelected(kHongKong));
        QCOMPARE(state.currentNode(), kHongKong);
        QCOMPARE(Preferences::find(QStringLiteral("selected_node")), std::optional(kHongKong));
        QCOMPARE(w.api.switches(), QStringList{kHongKong});
        QCOMPARE(w.api.now, coreAnswers ? kHongKong : kAuto);
        QCOMPARE(w.logged(QStringLiteral("[NodeSelect] switchNode failed: ")), coreAnswers ? 0 : 1);
    }

    // The sheet's speed test fills the sheet and the page; a closed sheet takes no more.
    void sheetSpeedTest() {
        SelectionWorld w;
        HomePageState state;
        QVERIFY(!state.openNodeSheet());
        w.api.cached = {{kJapan, 500}};
        QTRY_VERIFY_WITH_TIMEOUT(!state.nodeNames().isEmpty(), w.pollBudgetMs());
        QTRY_VERIFY_WITH_TIMEOUT(!state.latencyMap().isEmpty() && !state.latencyLoading(), 10000);
        w.api.live = {{kHongKong, 88}, {kAuto, 88}};

        QVERIFY(state.openNodeSheet());
        NodeListModel* sheet = state.sheetNodes();
        QCOMPARE(sheet->names(), state.nodeNames());
        QSignalSpy currentLatency(&state, &HomePageState::currentLatencyChanged);
        QSignalSpy sheetRows(sheet, &QAbstractItemModel::dataChanged);
        QSignalSpy sheetReset(sheet, &QAbstractItemModel::modelReset);
        state.testAllLatencies();
        QVERIFY(state.sheetTesting());
        QTRY_VERIFY_WITH_TIMEOUT(!state.sheetTesting(), 10000);
        const QVariantMap expected{{kAuto, ms(88)}, {kHongKong, ms(88)}, {kJapan, none()}};
        QCOMPARE(shown(sheet->latencies()), expected);
        QCOMPARE(shown(state.latencyMap()), expected);
        // Every result changes its own line of the sheet, and only that line. (Japan had a
        // recorded 500 ms: its failed test is a change too.)
        QCOMPARE(sheetRows.size(), 3);
        for (const QList<QVariant>& change : std::as_const(sheetRows))
            QCOMPARE(change.at(0).toModelIndex(), change.at(1).toModelIndex());
        QCOMPARE(sheetReset.size(), 0);
        QCOMPARE(sheet->latencyOf(kHongKong), ms(88));
        QCOMPARE(sheet->latencyOf(kJapan), none());
        QCOMPARE(sheet->latencyOf(QStringLiteral("unknown")), none());
        // Only the current node's result changes what the node row shows.
        QCOMPARE(currentLatency.size(), 1);
        QCOMPARE(state.currentNode(), kAuto);
        QCOMPARE(state.currentLatency(), ms(88));

        w.api.live = {{kHongKong, 12}, {kAuto, 12}, {kJapan, 12}};
        w.api.liveDelayMs = 300;
        state.testAllLatencies();
        state.closeNodeSheet();
        QTest::qWait(800);
        QCOMPARE(shown(state.latencyMap()), expected);
    }
};

QTEST_MAIN(TstNodeSelection)
#include "tst_node_selection.moc"
