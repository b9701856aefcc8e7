#include "app/startup_wiring.h"

#include "chat/crisp_helper.h"
#include "panel/api_client.h"
#include "panel/api_discovery.h"
#include "platform/login_items.h"
#include "platform/system_events.h"
#include "platform/system_proxy.h"
#include "proxy/core_supervisor.h"
#include "proxy/singbox_binary.h"
#include "proxy/singbox_service.h"
#include "proxy/tray_service.h"
#include "shell/app_config.h"
#include "shell/desktop_window.h"
#include "shell/preferences.h"
#include "shell/startup_app.h"

#include <QClipboard>
#include <QGuiApplication>

namespace ovelin {

void installStartupWiring() {
    // A core that dies on its own gives the user their proxy back and is started again.
    CoreSupervisor::instance()->setEnabled(true);
    // A resume or a new network: the core checked, latencies and location looked up again.
    SystemEvents::instance()->start();
    auto& steps = startupSteps();
    steps.setupWindow = [] {
        return setupDesktopWindow(config::value(u"title", QStringLiteral("Demo App")));
    };
    steps.initTray = []() -> QCoro::Task<> {
        TrayService::setShowWindowHandler([] { DesktopWindow::instance()->showAndFocus(); });
        TrayService::init();
        co_return;
    };
    steps.stopCore = []() -> QCoro::Task<> {
        // At start-up a proxy setting that an earlier run could not restore is put back
        // before anything else touches it; at exit the journal is gone already.
        co_await SystemProxy::recoverFromJournal();
        co_await SingboxService::stop();
        // The login entry names this executable: after an update or a move it follows.
        if (Preferences::boolean(QStringLiteral("launch_at_login"), false))
            LoginItems::setLaunchAtLogin(true);
    };
    steps.ensureCoreBinary = []() -> QCoro::Task<> {
        co_await SingboxBinary::ensureBinaryFromAssetsIfMissing();
    };
    steps.hideWindow = [] { DesktopWindow::instance()->hide(); };
    steps.destroyTray = []() -> QCoro::Task<> {
        TrayService::destroy();
        co_return;
    };
    steps.clearSystemProxy = [] { return SingboxService::clearSystemProxy(); };
    steps.initApi = [] { return initApi(); };
    steps.checkLogin = [] { return checkLogin(); };
    // The error screen's contact button: the chat without the account's figures.
    steps.openChat = [] { CrispHelper::open(); };
    steps.copyToClipboard = [](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
    };

    // A closed window lives on behind the tray icon; where the desktop has no tray, nothing
    // could bring it back, so closing it leaves the client (with the usual clean-up).
    QObject::connect(DesktopWindow::instance(), &DesktopWindow::closeRequested,
                     StartupApp::instance(), [] {
                         if (!TrayService::trayAvailable())
                             StartupApp::instance()->handleExitRequest();
                     });
}

} // namespace ovelin
