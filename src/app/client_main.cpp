#include "app/client_main.h"

#include "app/startup_wiring.h"
#include "platform/exit_requests.h"
#include "platform/graphics_probe.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/localization.h"
#include "shell/startup_app.h"
#include "shell/theme_prefs.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

namespace ovelin {

int runClient(int argc, char** argv) {
    routeQtMessages();
    // Without a graphics device, Qt Quick's software renderer draws this interface at a
    // fraction of the memory of OpenGL emulated on the CPU. (The chat's web engine runs in
    // the chat program, which chooses the same way for itself.)
    if (!sceneGraphBackendChosenByEnvironment() && !hasHardwareGraphics())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Ovelin"));
    app.setApplicationName(config::value(u"title", QStringLiteral("Ovelin")));
#ifdef OVELIN_APP_ID
    // The window names its menu entry, so that docks and Wayland show the entry's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(OVELIN_APP_ID));
#endif
    // Closing the window hides it; the client lives on in the tray until it is asked to go.
    app.setQuitOnLastWindowClosed(false);

    Localization::instance()->init();
    ThemePrefs::load();
    installStartupWiring();

    // Exit requests clean up and quit; a session that really ends quits the client itself,
    // and the clean-up then runs before the process goes. Saving the session ends nothing.
    routeExitRequests(app, *StartupApp::instance());

    QQmlApplicationEngine engine;
    // `import Ovelin` finds the module's qmldir at qrc:/Ovelin/; Qt 6.4 does not search qrc:/
    // by itself.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QObject::connect(Localization::instance(), &Localization::localeChanged, &engine,
                     &QQmlApplicationEngine::retranslate);
    engine.load(QUrl(QStringLiteral("qrc:/Ovelin/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    return app.exec();
}

} // namespace ovelin
