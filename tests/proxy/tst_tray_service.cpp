/*
 * Drives the tray service through its static interface and checks the menu it builds, the
 * callbacks it fires and the log lines it writes. State goes in through a node list model and
 * updateState(); the menu is read back as a list of object names, and clicks are simulated by
 * triggering actions. Tests that connect use the core fixture, and the node switching test uses a
 * local HTTP server instead. The tray's state is shared by all tests, so it is reset before and
 * after each one. A click on a mode switch counts only once the guard that follows a menu rebuild
 * has run out.
 */
#include "core_fixture.h"
#include "raw_http_server.h"

#include "proxy/node_list_model.h"
#include "proxy/tray_service.h"
#include "shell/app_config.h"
#include "shell/log_buffer.h"
#include "shell/timings.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;
using namespace std::chrono_literals;

namespace {

// The menu as object names in order, "-" for a separator, submenus in brackets.
QStringList layout(QMenu* menu) {
    QStringList items;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
            items << QStringLiteral("-");
            continue;
        }
        QString item = action->objectName();
        // The star comes before the bracket of a submenu, so a list with its second node chosen
        // reads "tray.node_submenu[node:香港 01,node:JP 02*]".
        if (action->isCheckable() && action->isChecked())
            item += QStringLiteral("*");
        if (action->menu())
            item += QStringLiteral("[") + layout(action->menu()).join(QLatin1Char(',')) +
                    QStringLiteral("]");
        items << item;
    }
    return items;
}

// Looks the action up anew on each call, because a rebuild can replace the menu and a kept pointer
// would belong to the old one. findChild searches nested children too, which is how node items
// inside the submenu are found. Null when there is no menu or no action of that name.
QAction* item(const QString& name) {
    QMenu* menu = TrayService::_menu();
    return menu ? menu->findChild<QAction*>(name) : nullptr;
}

// qWaitFor keeps the event loop running, so the guard's end can be noticed while waiting. False if
// the guard still holds after five seconds.
bool guardOver() {
    return QTest::qWaitFor([] { return !TrayService::rebuilding(); }, 5000);
}

// Searches the whole buffer for a substring. init() empties the buffer, so a match comes from the
// current test.
bool logged(const QString& text) {
    return LogBuffer::instance().exportText().contains(text);
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each row of a
// data-driven one, so a row never starts with the tray state of the row before.
class TstTrayService : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_core = std::make_unique<CoreFixture>(0.1);
        // Long enough that a click straight after a rebuild, and a 50 ms wait after it, still fall
        // within the guard; short enough that guardOver() ends well inside its limit.
        mutableTimingsForTest().trayRebuildGuard = 200ms;
        TrayService::resetForTest();
        LogBuffer::instance().clear();
        m_proxyToggles.clear();
        m_tunRequests.clear();
        m_switched.clear();
        m_left = 0;
        // The callbacks only record what they are told, so tests can check both the values and how
        // often they came. The leave handler counts, which lets the quit test go on and look at
        // what is left.
        TrayService::setOnSystemProxyToggled([this](bool on) { m_proxyToggles << on; });
        TrayService::setOnTunToggleRequested([this](bool on) { m_tunRequests << on; });
        TrayService::setOnNodeSwitched([this](const QString& name) { m_switched << name; });
        TrayService::setLeaveHandler([this] { ++m_left; });
        // The model outlives the single test, so names and choice from an earlier one have to be
        // emptied before it is attached.
        m_nodes.setNames({});
        m_nodes.setSelected({});
        TrayService::setNodeList(&m_nodes);
    }

    // The tray is reset while the core fixture still exists.
    void cleanup() {
        TrayService::resetForTest();
        m_core.reset();
    }

    void updatesBeforeInitAreIgnored() {
        showNodes({QStringLiteral("a")}, QStringLiteral("a"));
        TrayService::updateState(true, true, true);
        TrayService::refreshLabels();
        QVERIFY(!TrayService::initialised());
        QVERIFY(TrayService::_menu() == nullptr);
        QVERIFY(TrayService::allNodes().isEmpty());
        QVERIFY(!TrayService::coreRunning());

        // The model is still attached, so it is emptied to keep init() from picking up "a". The
        // short menu then shows that the earlier "running" update was dropped and not saved for
        // later: the two switches are absent.
        m_nodes.setNames({});
        TrayService::init();
        QCOMPARE(layout(TrayService::_menu()), QStringList({"tray.show_window", "-", "tray.quit"}));
    }

    // Without a system tray (as here, offscreen) the service still works and says so.
    void initCreatesTheIconOnce() {
        TrayService::init();
        QSystemTrayIcon* icon = TrayService::_icon();
        QVERIFY(icon);
        QVERIFY(!icon->icon().isNull());
        QCOMPARE(icon->toolTip(), config::value(u"title", QStringLiteral("Ovelin")));
        QCOMPARE(icon->contextMenu(), TrayService::_menu());
        // A second init() must keep the first icon, hence the comparison of pointers.
        TrayService::init();
        QCOMPARE(TrayService::_icon(), icon);
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            QVERIFY(logged(QStringLiteral("[Tray] no system tray")));

        // After destroy() the service is back to ignoring updates: the model holds "a", yet the
        // tray's list stays empty.
        TrayService::destroy();
        QVERIFY(!TrayService::initialised());
        showNodes({QStringLiteral("a")}, {});
        TrayService::updateState(true, false, false);
        QVERIFY(TrayService::allNodes().isEmpty());
    }

    void menuMirrorsTheState_data() {
        QTest::addColumn<bool>("running");
        QTest::addColumn<QStringList>("nodes");
        QTest::addColumn<bool>("proxyOn");
        QTest::addColumn<bool>("tunOn");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("core stopped, no nodes")
            << false << QStringList{} << false << false
            << QStringList{"tray.show_window", "-", "tray.quit"};
        // Both modes are passed as on, but their switches appear only while the core runs. The
        // node submenu does not depend on the core and still marks the choice.
        QTest::newRow("core stopped, nodes known")
            << false << QStringList{"香港 01", "JP 02"} << true << true
            << QStringList{"tray.show_window", "-", "tray.node_submenu[node:香港 01*,node:JP 02]",
                           "-", "tray.quit"};
        QTest::newRow("core running") << true << QStringList{"香港 01", "JP 02"} << true << false
                                      << QStringList{"tray.show_window",
                                                     "-",
                                                     "tray.system_proxy*",
                                                     "tray.enhanced_mode",
                                                     "-",
                                                     "tray.node_submenu[node:香港 01*,node:JP 02]",
                                                     "-",
                                                     "tray.quit"};
        // Without nodes the submenu goes together with its separator, so no two separators stand
        // side by side.
        QTest::newRow("core running, enhanced, no nodes")
            << true << QStringList{} << false << true
            << QStringList{"tray.show_window",    "-", "tray.system_proxy",
                           "tray.enhanced_mode*", "-", "tray.quit"};
    }
    void menuMirrorsTheState() {
        QFETCH(bool, running);
        QFETCH(QStringList, nodes);
        QFETCH(bool, proxyOn);
        QFETCH(bool, tunOn);
        QFETCH(QStringList, expected);
        TrayService::init();
        // The same node is chosen in every row, even where the list is empty; there it must not
        // produce an item.
        showNodes(nodes, QStringLiteral("香港 01"));
        m_nodes.setLatency(QStringLiteral("香港 01"), 80);
        TrayService::updateState(running, proxyOn, tunOn);
        QCOMPARE(layout(TrayService::_menu()), expected);
        // A rebuild may make a new menu, so the icon has to be pointed at the current one.
        QCOMPARE(TrayService::_icon()->contextMenu(), TrayService::_menu());
    }

    // The node menu follows the home screen's list: a new list or choice rebuilds it, a
    // latency result does not.
    void menuFollowsTheNodeList() {
        TrayService::init();
        TrayService::updateState(true, false, false);
        // The part that stays the same throughout: both modes are off, so neither switch has a
        // star. With no nodes, "tray.quit" follows the last separator directly.
        const QStringList flags{"tray.show_window", "-", "tray.system_proxy", "tray.enhanced_mode",
                                "-"};
        m_nodes.setNames({QStringLiteral("香港 01"), QStringLiteral("JP 02")});
        QCOMPARE(layout(TrayService::_menu()),
                 flags +
                     QStringList({"tray.node_submenu[node:香港 01,node:JP 02]", "-", "tray.quit"}));
        QCOMPARE(TrayService::allNodes(), m_nodes.names());

        m_nodes.setSelected(QStringLiteral("JP 02"));
        QCOMPARE(
            layout(TrayService::_menu()),
            flags + QStringList({"tray.node_submenu[node:香港 01,node:JP 02*]", "-", "tray.quit"}));
        QCOMPARE(TrayService::currentNode(), QStringLiteral("JP 02"));

        // layout() shows no latency, so an equal layout would not rule out a rebuild; the
        // unchanged pointer is what is checked.
        QMenu* const shown = TrayService::_menu();
        m_nodes.setLatency(QStringLiteral("JP 02"), 90);
        QCOMPARE(TrayService::_menu(), shown);

        // A list that goes away takes its items along.
        TrayService::setNodeList(nullptr);
        QCOMPARE(layout(TrayService::_menu()), flags + QStringList{"tray.quit"});
        // The detached model changes once more, and the menu must no longer react.
        m_nodes.setNames({QStringLiteral("x")});
        QCOMPARE(layout(TrayService::_menu()), flags + QStringList{"tray.quit"});
    }

    // The panel's data in the node menu: multipliers beside the names, offline nodes marked
    // and after the others; new data rebuilds the menu. An "&" in a name stays a letter.
    void nodeMenuShowsThePanelData() {
        TrayService::init();
        TrayService::updateState(true, false, false);
        // The expected texts contain the word "offline", so the language has to be fixed.
        Localization::instance()->setLocale(QStringLiteral("en"));
        m_nodes.setNames(
            {QStringLiteral("HK 01"), QStringLiteral("JP & KR 02"), QStringLiteral("US 03")});
        // Each entry holds the multiplier and whether the node is online. "US 03" gets none on
        // purpose: it must show no multiplier and not count as offline.
        PanelNodeMetaMap meta;
        meta.insert(QStringLiteral("HK 01"), {0.5, false});
        meta.insert(QStringLiteral("JP & KR 02"), {2.0, true});
        m_nodes.setPanelMeta(meta);
        // Fetched only after the panel data is set, since that rebuilds the menu.
        QMenu* const nodes =
            TrayService::_menu()->findChild<QAction*>(QStringLiteral("tray.node_submenu"))->menu();
        QStringList texts, names;
        for (QAction* action : nodes->actions()) {
            texts << action->text();
            names << action->objectName();
        }
        // Online nodes keep their order from the list and "HK 01" moves behind them. Object names
        // keep the single "&"; only the visible text doubles it, as Qt would otherwise read it as
        // a shortcut mark. A multiplier of 2.0 is written "×2".
        QCOMPARE(names, (QStringList{"node:JP & KR 02", "node:US 03", "node:HK 01"}));
        QCOMPARE(texts, (QStringList{"JP && KR 02  ×2", "US 03", "HK 01  ×0.5  · offline"}));
    }

    // Panels name nodes with "&" in them; the menu shows and reads them (to screen readers
    // too) whole, not with the "&" taken for a shortcut mark.
    void nodeNamesShowWhole() {
        TrayService::init();
        TrayService::updateState(true, false, false);
        const QString name = QStringLiteral("HK & JP 01");
        m_nodes.setNames({name, QStringLiteral("R&D")});
        QAction* submenu = item(QStringLiteral("tray.node_submenu"));
        QVERIFY(submenu && submenu->menu());
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(submenu->menu());
        QVERIFY(menu);
        QCOMPARE(menu->childCount(), 2);
        QCOMPARE(menu->child(0)->text(QAccessible::Name), name);
        QCOMPARE(menu->child(1)->text(QAccessible::Name), QStringLiteral("R&D"));
    }

    void labelsFollowTheLanguage() {
        TrayService::init();
        Localization::instance()->setLocale(QStringLiteral("en"));
        TrayService::refreshLabels();
        const QString english = item(QStringLiteral("tray.quit"))->text();
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
        TrayService::refreshLabels();
        // Comparing with trId() alone would also pass if the language had never changed, so the
        // text must differ from the English one as well.
        QVERIFY(item(QStringLiteral("tray.quit"))->text() != english);
        QCOMPARE(item(QStringLiteral("tray.quit"))->text(), trId("tray.quit"));
    }

    void systemProxySwitchFollowsTheCoreAndIgnoresQuickRepeats() {
        // A connected core is needed first: the port checked below is read from it.
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        // Taken before the switch is touched, so the last check proves that switching off brings
        // back the earlier settings.
        const auto before = m_core->proxy->current;
        TrayService::init();
        TrayService::updateState(true, false, false);
        // updateState() has just rebuilt the menu, and a click before the guard ends would be
        // dropped.
        QVERIFY(guardOver());

        item(QStringLiteral("tray.system_proxy"))->trigger();
        QVERIFY(QTest::qWaitFor([] { return TrayService::systemProxyOn(); }, 5000));
        QCOMPARE(m_proxyToggles, QList<bool>{true});
        QCOMPARE(m_core->proxy->current.value("port"),
                 QString::number(*SingboxService::mixedPort()));
        QVERIFY(item(QStringLiteral("tray.system_proxy"))->isChecked());

        // Within the guard after the rebuild: ignored, check mark kept as the state says.
        QVERIFY(TrayService::rebuilding());
        item(QStringLiteral("tray.system_proxy"))->trigger();
        // Gives a wrongly started switch time to show itself, while staying within the 200 ms
        // guard.
        QTest::qWait(50);
        QVERIFY(TrayService::systemProxyOn());
        QCOMPARE(m_proxyToggles.size(), 1);
        QVERIFY(item(QStringLiteral("tray.system_proxy"))->isChecked());

        QVERIFY(guardOver());
        item(QStringLiteral("tray.system_proxy"))->trigger();
        QVERIFY(QTest::qWaitFor([] { return !TrayService::systemProxyOn(); }, 5000));
        QCOMPARE(m_proxyToggles, (QList<bool>{true, false}));
        QCOMPARE(m_core->proxy->current, before);
    }

    void failedSystemProxySwitchKeepsTheState() {
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        m_core->proxy->failWrites = true;
        TrayService::init();
        TrayService::updateState(true, false, false);
        QVERIFY(guardOver());
        item(QStringLiteral("tray.system_proxy"))->trigger();
        // The switch runs asynchronously, so the log line is awaited as the sign that the attempt
        // is over; checked earlier, the unchanged state would prove nothing.
        QVERIFY(QTest::qWaitFor(
            [] { return logged(QStringLiteral("[Tray] toggle system proxy failed: ")); }, 5000));
        QVERIFY(!TrayService::systemProxyOn());
        // trigger() flips a checkable action by itself, so the tray has to put the mark back after
        // a failure.
        QVERIFY(!item(QStringLiteral("tray.system_proxy"))->isChecked());
        QVERIFY(m_proxyToggles.isEmpty());
    }

    // The tray only asks; the home screen switches and reports back.
    void enhancedModeSwitchAsksTheHomeScreen() {
        TrayService::init();
        TrayService::updateState(true, false, true);
        // Still within the guard that updateState() started, so no request may go out.
        item(QStringLiteral("tray.enhanced_mode"))->trigger();
        QVERIFY(m_tunRequests.isEmpty());
        QVERIFY(guardOver());
        item(QStringLiteral("tray.enhanced_mode"))->trigger();
        // The mode is on, so the click asks for off. Nobody answers with updateState() here, so
        // both the state and the check mark must stay on.
        QCOMPARE(m_tunRequests, QList<bool>{false});
        QVERIFY(TrayService::tunOn());
        QVERIFY(item(QStringLiteral("tray.enhanced_mode"))->isChecked());
    }

    void nodeItemsSwitchTheSelector() {
        RawHttpServer api;
        api.answer(204, {});
        SingboxService::setControlApiForTest(api.address(), QStringLiteral("s3cret"));
        TrayService::init();
        const QStringList nodes{QStringLiteral("香港 01"), QStringLiteral("JP 02")};
        showNodes(nodes, nodes[0]);
        TrayService::updateState(true, false, false);

        // Triggered straight after a rebuild without waiting: the guard does not hold back node
        // items.
        item(QStringLiteral("node:JP 02"))->trigger();
        QVERIFY(QTest::qWaitFor([] { return TrayService::currentNode() == "JP 02"; }, 5000));
        QCOMPARE(m_switched, QStringList{"JP 02"});
        QVERIFY(item(QStringLiteral("node:JP 02"))->isChecked());
        QVERIFY(!item(QStringLiteral("node:香港 01"))->isChecked());
        QCOMPARE(api.requests.value(0).body, QByteArray(R"({"name":"JP 02"})"));

        // The current node again: sent again, still checked.
        item(QStringLiteral("node:JP 02"))->trigger();
        // The current node is "JP 02" already, so waiting for that would end at once; the second
        // callback is what shows the switch was sent and finished.
        QVERIFY(QTest::qWaitFor([&] { return m_switched.size() == 2; }, 5000));
        QCOMPARE(api.requests.size(), 2);
        QVERIFY(item(QStringLiteral("node:JP 02"))->isChecked());

        // From here on the server refuses, so the choice, the check marks and the callback count
        // must stay as they were.
        api.answer(401, R"({"message":"Unauthorized"})");
        item(QStringLiteral("node:香港 01"))->trigger();
        QVERIFY(QTest::qWaitFor(
            [] { return logged(QStringLiteral("[Tray] switch node failed: ")); }, 5000));
        QCOMPARE(TrayService::currentNode(), QStringLiteral("JP 02"));
        QVERIFY(!item(QStringLiteral("node:香港 01"))->isChecked());
        QCOMPARE(m_switched.size(), 2);
    }

    void quitClearsTheProxyStopsTheCoreThenLeaves() {
        runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
        // Taken before the system proxy is set, so the comparison after quitting shows that it was
        // undone.
        const auto before = m_core->proxy->current;
        runTask(SingboxService::setSystemProxy());
        TrayService::init();
        TrayService::updateState(true, true, false);

        item(QStringLiteral("tray.quit"))->trigger();
        // Leaving is the last step of quitting, so everything checked below must already be done
        // when the handler has run.
        QVERIFY(QTest::qWaitFor([&] { return m_left == 1; }, 5000));
        QVERIFY(!TrayService::initialised());
        QVERIFY(TrayService::_icon() == nullptr);
        QCOMPARE(m_core->proxy->current, before);
        QVERIFY(!SingboxService::isRunning());
        QVERIFY(m_core->coreProcesses().isEmpty());
    }

private:
    // The model is attached to the tray in init(), so once the tray is initialised both calls
    // reach the menu directly.
    void showNodes(const QStringList& names, const QString& selected) {
        m_nodes.setNames(names);
        m_nodes.setSelected(selected);
    }

    std::unique_ptr<CoreFixture> m_core;
    // The tray is given a pointer to this model, which is shared by all tests.
    NodeListModel m_nodes;
    QList<bool> m_proxyToggles;
    QList<bool> m_tunRequests;
    QStringList m_switched;
    int m_left = 0;
};

// The class is declared in a source file, so its generated meta-object code has to be included
// after it.
QTEST_MAIN(TstTrayService)
#include "tst_tray_service.moc"
