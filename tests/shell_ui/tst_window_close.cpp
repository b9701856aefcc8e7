// Closing the window of the real client wiring on a desktop without a tray (offscreen has
// none): the client must leave through its clean-up rather than hide beyond reach.
#include "app/startup_wiring.h"
#include "shell/desktop_window.h"
#include "shell/startup_app.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

using namespace ovelin;

class TstWindowClose : public QObject {
    Q_OBJECT
private slots:
    void closingWithoutTrayLeavesThroughTheCleanUp() {
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        installStartupWiring();
        // The clean-up's own operations are recorded instead of touching this machine.
        QStringList ran;
        auto& steps = startupSteps();
        steps.hideWindow = [&] { ran << QStringLiteral("hide"); };
        steps.destroyTray = [&]() -> QCoro::Task<> {
            ran << QStringLiteral("tray");
            co_return;
        };
        steps.clearSystemProxy = [&]() -> QCoro::Task<> {
            ran << QStringLiteral("proxy");
            co_return;
        };
        steps.stopCore = [&]() -> QCoro::Task<> {
            ran << QStringLiteral("core");
            co_return;
        };

        QQuickWindow window;
        DesktopWindow::instance()->attach(&window);
        window.show();
        QSignalSpy leaving(StartupApp::instance(), &StartupApp::exitAllowed);
        window.close();
        QTRY_COMPARE(leaving.size(), 1);
        QCOMPARE(ran, (QStringList{QStringLiteral("hide"), QStringLiteral("tray"),
                                   QStringLiteral("proxy"), QStringLiteral("core")}));
        QVERIFY(!window.isVisible());
    }
};

QTEST_MAIN(TstWindowClose)
#include "tst_window_close.moc"
