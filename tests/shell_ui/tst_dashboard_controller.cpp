#include "shell/dashboard_controller.h"

#include <QTest>

using namespace ovelin;

namespace {

// Records the calls the dashboard makes into the pages, in order.
QStringList calls;

// Q_INVOKABLE puts these methods in the meta-object, so they can be called by name on a plain
// QObject. Their names and spelling are thus part of what is tested.
class HomePageDouble : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void refresh() { calls << QStringLiteral("home.refresh"); }
    Q_INVOKABLE void resumeCarousel() { calls << QStringLiteral("home.resumeCarousel"); }
    Q_INVOKABLE void _pauseNoticeTimer() { calls << QStringLiteral("home.pause"); }
};

class SettingsPageDouble : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void _loadClashMode() { calls << QStringLiteral("settings.loadClashMode"); }
};

} // namespace

class TstDashboardController : public QObject {
    Q_OBJECT
private slots:
    // The controller starts on tab 0. A tap matters only if it changes the tab: {2, 2} gives the
    // calls of a single tap. Leaving one tab for another that is not home pauses again, so {1, 2}
    // lists "home.pause" twice.
    void tabTapsCallIntoThePages_data() {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<int>("index");
        QTest::newRow("home again does nothing") << QList<int>{0} << QStringList{} << 0;
        QTest::newRow("purchase pauses the carousel")
            << QList<int>{1} << QStringList{"home.pause"} << 1;
        QTest::newRow("settings pauses and reloads the mode")
            << QList<int>{2} << QStringList{"home.pause", "settings.loadClashMode"} << 2;
        QTest::newRow("back home refreshes and resumes")
            << QList<int>{2, 0}
            << QStringList{"home.pause", "settings.loadClashMode", "home.refresh",
                           "home.resumeCarousel"}
            << 0;
        QTest::newRow("settings again does not reload")
            << QList<int>{2, 2} << QStringList{"home.pause", "settings.loadClashMode"} << 2;
        QTest::newRow("purchase to settings")
            << QList<int>{1, 2} << QStringList{"home.pause", "home.pause", "settings.loadClashMode"}
            << 2;
        // Both 3 and -1 lie outside the tabs 0 to 2, and must change neither the index nor the
        // pages.
        QTest::newRow("no such tab") << QList<int>{3, -1} << QStringList{} << 0;
    }

    void tabTapsCallIntoThePages() {
        QFETCH(QList<int>, taps);
        QFETCH(QStringList, expected);
        QFETCH(int, index);
        HomePageDouble home;
        SettingsPageDouble settings;
        DashboardController dashboard;
        dashboard.setHomePage(&home);
        dashboard.setSettingsPage(&settings);
        // Cleared after the pages are attached, so that only calls caused by the taps count.
        calls.clear();

        for (int tap : taps)
            dashboard.selectTab(tap);

        QCOMPARE(calls, expected);
        QCOMPARE(dashboard.currentIndex(), index);
    }

    // Reaches the same tab as selectTab(1), but without the "home.pause" that a tap causes.
    void openPurchaseSkipsThePageCalls() {
        HomePageDouble home;
        SettingsPageDouble settings;
        DashboardController dashboard;
        dashboard.setHomePage(&home);
        dashboard.setSettingsPage(&settings);
        calls.clear();

        dashboard.openPurchase();

        QCOMPARE(dashboard.currentIndex(), int(DashboardController::Purchase));
        QCOMPARE(calls, QStringList{});
    }
};

QTEST_GUILESS_MAIN(TstDashboardController)
#include "tst_dashboard_controller.moc"
