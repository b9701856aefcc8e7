// Renders one screen or widget state of the client, headless, into a PNG file:
//
//   screenshot-tool --scene home --theme dark --locale en --out home-dark.png
//   screenshot-tool --list
//
// Screens go through the real root view (Main.qml) with the start-up sequence steered to
// the wanted screen; widget scenes load a gallery page from this tool's resources.

#include "commerce_stand_ins.h"
#include "home/map_tile_loader.h"
#include "home_stand_in.h"
#include "panel_server.h"
#include "proxy/singbox_service.h"
#include "settings/proxy_settings_state.h"
#include "settings_stand_in.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/dashboard_controller.h"
#include "shell/endpoints.h"
#include "shell/localization.h"
#include "shell/log_buffer.h"
#include "shell/preferences.h"
#include "shell/startup_app.h"
#include "shell/theme.h"
#include "shell/theme_prefs.h"
#include "text_fit.h"
#include "tickets_stand_ins.h"
#include "wallet_stand_ins.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoro/QCoroSignal>
#include <QDeadlineTimer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>

using namespace ovelin;

namespace {

// Runs the event loop for a fixed time, so that animations, timers and delayed loading move on
// while the caller waits. A plain sleep would freeze them, as they live on this same thread.
void settle(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Runs events until the condition holds or the time is up. The condition is tested before any
// event is handled and once more at the end, so it may run many times and must have no side
// effects. If it comes true in the last round, that still counts.
bool waitFor(const std::function<bool()>& condition, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// Steers the start-up sequence of the root view to one screen.
enum class Start { Loading, Error, SignedOut, SignedIn };

void steer(Start start) {
    auto& steps = startupSteps();
    steps.initApi = [start]() -> QCoro::Task<std::optional<QString>> {
        if (start == Start::Loading) {
            // The timer is not started, so this wait does not end and the start-up sequence stays
            // on the loading screen.
            QTimer never;
            co_await qCoro(&never, &QTimer::timeout);
        }
        // No address means the start-up failed, which leads to the error screen.
        if (start == Start::Error)
            co_return std::nullopt;
        // A loopback address, so requests built on it stay on this machine. checkLogin below then
        // chooses between the login screen and the dashboard.
        co_return QStringLiteral("http://127.0.0.1:9");
    };
    steps.checkLogin = [start]() -> QCoro::Task<bool> { co_return start == Start::SignedIn; };
}

// One scene of the real root view: how start-up is steered, the screen to wait for, and an
// optional action that brings up the state to be pictured. An empty `act` means the screen is
// taken as it comes.
struct RootScene {
    Start start;
    QString screen;                         // what StartupApp.screen must reach
    std::function<void(QQuickWindow*)> act; // after the screen is up
};

void selectTab(QQuickWindow* window, int index) {
    // The controller is looked up in the window's object tree, so it has to exist by now. Without
    // one the tab stays as it is.
    if (auto* dashboard = window->findChild<DashboardController*>())
        dashboard->selectTab(index);
}

// Calls a function of SceneActions.qml by name with the window's content item as its argument. If
// the component cannot be created, its errors are printed and the scene goes on without the
// action.
void runSceneFunction(QQuickWindow* window, const char* function) {
    QQmlEngine* engine = qmlEngine(window);
    QQmlComponent helper(engine, QUrl(QStringLiteral("qrc:/screenshot/SceneActions.qml")));
    QObject* actions = helper.create();
    if (!actions) {
        std::fprintf(stderr, "%s\n", qPrintable(helper.errorString()));
        return;
    }
    // The window takes ownership, so the actions object and what it has opened outlive this
    // function and are still there for the picture.
    actions->setParent(window);
    // QML functions without typed parameters take QVariant arguments, so the item is wrapped in
    // one. Passing a bare QObject pointer would not match the signature.
    QMetaObject::invokeMethod(
        actions, function, Q_ARG(QVariant, QVariant::fromValue<QObject*>(window->contentItem())));
}

// The actions are stored as functions and run after the screen is up, so their trId() calls use
// the locale chosen on the command line. "error" and "error-chat" have equal entries; renderRoot()
// tells them apart by name.
const std::map<QString, RootScene>& rootScenes() {
    static const std::map<QString, RootScene> scenes = {
        {"loading", {Start::Loading, "loading", {}}},
        {"error", {Start::Error, "error", {}}},
        {"error-chat", {Start::Error, "error", {}}},
        {"login", {Start::SignedOut, "unauth", {}}},
        {"home", {Start::SignedIn, "auth", {}}},
        {"settings", {Start::SignedIn, "auth", [](QQuickWindow* w) { selectTab(w, 2); }}},
        {"toast-success",
         {Start::SignedIn, "auth",
          [](QQuickWindow*) { AppToast::success(trId("error_page.log_copied")); }}},
        {"toast-info",
         {Start::SignedIn, "auth",
          [](QQuickWindow*) { AppToast::info(trId("error_page.no_log")); }}},
        {"toast-error",
         {Start::SignedIn, "auth",
          [](QQuickWindow*) { AppToast::error(trId("app.server_unreachable")); }}},
        {"toast-stack",
         {Start::SignedIn, "auth",
          [](QQuickWindow*) {
              AppToast::success(trId("error_page.log_copied"));
              AppToast::info(trId("error_page.no_log"));
              AppToast::error(trId("app.server_unreachable"));
          }}},
        {"sheet",
         {Start::SignedIn, "auth", [](QQuickWindow* w) { runSceneFunction(w, "openSheet"); }}},
    };
    return scenes;
}

// Gallery scenes by name, each with the QML page that renderGallery() loads. main() searches
// rootScenes() first, so a name present in both maps would show the root scene. A page that needs
// prepared services also gets a branch in prepareGallery().
const std::map<QString, QString>& galleryScenes() {
    static const std::map<QString, QString> scenes = {
        {"widgets", "qrc:/screenshot/WidgetGallery.qml"},
        {"auth-form", "qrc:/screenshot/AuthFormDemo.qml"},
        {"refresh-list", "qrc:/screenshot/RefreshListDemo.qml"},
        {"icons", "qrc:/screenshot/IconGallery.qml"},
        {"home-switches-off", "qrc:/screenshot/HomeOffDemo.qml"},
        {"home-switches-on", "qrc:/screenshot/HomeOnDemo.qml"},
        {"home-core-stopped", "qrc:/screenshot/HomeCoreStoppedDemo.qml"},
        {"node-sheet", "qrc:/screenshot/NodeSheetDemo.qml"},
        {"node-sheet-badges", "qrc:/screenshot/NodeSheetBadgesDemo.qml"},
        {"node-sheet-search", "qrc:/screenshot/NodeSheetSearchDemo.qml"},
        {"node-sheet-flags", "qrc:/screenshot/NodeSheetFlagsDemo.qml"},
        {"notice-emoji", "qrc:/screenshot/NoticeEmojiDemo.qml"},
        {"rich-content", "qrc:/screenshot/RichContentDemo.qml"},
        {"home-portrait", "qrc:/screenshot/HomePortraitDemo.qml"},
        {"home-landscape-phone", "qrc:/screenshot/HomeLandscapePhoneDemo.qml"},
        {"home-landscape-tablet", "qrc:/screenshot/HomeLandscapeTabletDemo.qml"},
        {"home-no-plan", "qrc:/screenshot/HomeNoPlanDemo.qml"},
        {"home-expiring", "qrc:/screenshot/HomeExpiringDemo.qml"},
        {"home-over-quota", "qrc:/screenshot/HomeOverQuotaDemo.qml"},
        {"notice-sheet", "qrc:/screenshot/NoticeSheetDemo.qml"},
        {"map-dot", "qrc:/screenshot/MapDotDemo.qml"},
        {"map-tile", "qrc:/screenshot/MapTileDemo.qml"},
        {"update-sheet", "qrc:/screenshot/UpdateSheetDemo.qml"},
        {"purchase", "qrc:/screenshot/PurchaseDemo.qml"},
        {"buy-sheet-plan", "qrc:/screenshot/BuySheetPlanDemo.qml"},
        {"buy-sheet-payment", "qrc:/screenshot/BuySheetPaymentDemo.qml"},
        {"order-list", "qrc:/screenshot/OrderListDemo.qml"},
        {"order-detail", "qrc:/screenshot/OrderDetailDemo.qml"},
        {"deposit", "qrc:/screenshot/DepositDemo.qml"},
        {"deposit-payment", "qrc:/screenshot/DepositPaymentDemo.qml"},
        {"redeem", "qrc:/screenshot/RedeemDemo.qml"},
        {"invite", "qrc:/screenshot/InviteDemo.qml"},
        {"withdraw-sheet", "qrc:/screenshot/WithdrawSheetDemo.qml"},
        {"transfer-sheet", "qrc:/screenshot/TransferSheetDemo.qml"},
        {"settings-xiao", "qrc:/screenshot/SettingsXiaoDemo.qml"},
        {"subscription-qr", "qrc:/screenshot/SubscriptionQrDemo.qml"},
        {"settings-xboard", "qrc:/screenshot/SettingsXBoardDemo.qml"},
        {"settings-v2board", "qrc:/screenshot/SettingsV2BoardDemo.qml"},
        {"language", "qrc:/screenshot/LanguageDemo.qml"},
        {"change-password", "qrc:/screenshot/ChangePasswordDemo.qml"},
        {"logout-sheet", "qrc:/screenshot/LogoutSheetDemo.qml"},
        {"proxy-settings", "qrc:/screenshot/ProxySettingsDemo.qml"},
        {"log", "qrc:/screenshot/LogDemo.qml"},
        {"traffic-log", "qrc:/screenshot/TrafficLogDemo.qml"},
        {"chat-loading", "qrc:/screenshot/ChatLoadingDemo.qml"},
        {"chat-error", "qrc:/screenshot/ChatErrorDemo.qml"},
        {"tickets", "qrc:/screenshot/TicketListDemo.qml"},
        {"ticket-detail", "qrc:/screenshot/TicketDetailDemo.qml"},
        {"ticket-create", "qrc:/screenshot/TicketCreateDemo.qml"},
        {"ticket-create-diagnostics", "qrc:/screenshot/TicketCreateDiagnosticsDemo.qml"},
    };
    return scenes;
}

// With --check-text, a scene with a cut action or figure fails after its picture is saved.
bool g_checkText = false;

// Reports each cut text on standard error and returns false if there was one. Without --check-text
// nothing is examined and the scene passes.
bool textFits(QQuickWindow* window) {
    if (!g_checkText)
        return true;
    const QStringList cut = textfit::truncatedTexts(window);
    for (const QString& line : cut)
        std::fprintf(stderr, "truncated: %s\n", qPrintable(line));
    return cut.isEmpty();
}

// Takes the picture and prints its path on standard output. The wait for map tiles lasts at most 5
// seconds and its result is ignored, so a tile that does not arrive delays the picture without
// preventing it.
bool save(QQuickWindow* window, const QString& out) {
    // Whatever map is on screen shows its tiles before the picture is taken.
    waitFor([] { return MapTileLoader::instance().pendingCount() == 0; });
    // Tiles that have just arrived still need a frame to be drawn.
    settle(100);
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(out)) {
        std::fprintf(stderr, "could not grab or save %s\n", qPrintable(out));
        return false;
    }
    std::printf("%s\n", qPrintable(out));
    // The check comes after saving, so a failing scene leaves its picture behind for a look at the
    // cut text.
    return textFits(window);
}

// Shows a scene in the real root view and returns the exit code, 0 or 1. Overrides and steered
// steps come first, because loading Main.qml sets the start-up sequence going.
int renderRoot(const QString& name, const RootScene& scene, const QString& out) {
    if (name == QLatin1String("error-chat")) {
        // The screen as it looks once a chat page exists.
        config::overrideForTest(QStringLiteral("crisp_id"), QStringLiteral("demo"));
        startupSteps().openChat = [] {};
    }
    steer(scene.start);
    QQmlApplicationEngine engine;
    // The scene actions and their sheets live outside the module (qrc:/screenshot/).
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Ovelin/Main.qml")));
    // load() returns nothing; a QML file that failed to load shows as an empty list of root
    // objects.
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    auto* root = StartupApp::instance();
    // Gives the start-up sequence 5 seconds to reach the screen. Going on regardless would save a
    // picture of another screen under this scene's name.
    if (!waitFor([&] { return root->screenName() == scene.screen; })) {
        std::fprintf(stderr, "screen %s never came\n", qPrintable(scene.screen));
        return 1;
    }
    // Time for the new screen to build its content, which selectTab() and the sheet action rely
    // on.
    settle(400);
    // Calling an empty std::function throws, and several scenes have none.
    if (scene.act)
        scene.act(window);
    // Lets a sheet or toast finish appearing. With the 100 ms in save(), at least a second passes
    // between the action and the picture, so what the action shows has to last longer than that.
    settle(900);
    return save(window, out) ? 0 : 1;
}

// What a gallery scene needs from the services before it loads.
void prepareGallery(const QString& name) {
    if (name == QLatin1String("proxy-settings")) {
        // A fixed port and a fixed address keep the picture the same on machines with different
        // networks.
        SingboxService::setMixedPortForTest(12450);
        ProxySettingsState::setAddressSourceForTest([] { return QStringLiteral("192.168.1.23"); });
    } else if (name == QLatin1String("log")) {
        // The sample lines are meant for the log page, so they are kept off the console. Clearing
        // the buffer then drops what the tool's own start logged, leaving the picture with known
        // content.
        appLogger.setConsoleEnabled(false);
        LogBuffer::instance().clear();
        appLogger.d(QStringLiteral("[SingboxService] isRunning=true"));
        appLogger.i(QStringLiteral("[Auth] attempting login, account: demo@ovelin.test"));
        appLogger.i(QStringLiteral("[Home] subscription loaded, 12 nodes"));
        // A message with a line break, so the page also shows an entry of more than one line.
        appLogger.w(QStringLiteral("[SelectorInfo] group not ready yet\nretrying in 2 s"));
        appLogger.e(QStringLiteral("[ClashAPI] GET http://127.0.0.1:12440/proxies FAILED: "
                                   "connection refused"));
        appLogger.d(QStringLiteral("[Tray] menu rebuilt"));
    }
}

// Shows one gallery page in a window of its own, without the start-up sequence. The root item
// follows the window's size, so a page is laid out again when the window is resized below.
int renderGallery(const QString& url, const QString& out) {
    QQuickView view;
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(400, 647);
    // Areas the page leaves unpainted get the theme's background. The colour is read once here, so
    // the theme has to be settled before this call.
    view.setColor(Theme::instance()->background());
    // `import Ovelin` finds the module's qmldir at qrc:/Ovelin/; Qt 6.4 does not search qrc:/
    // by itself.
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setSource(QUrl(url));
    // Pages come from the built-in resources and load at once, so any status but Ready is a
    // failure.
    if (view.status() != QQuickView::Ready) {
        for (const auto& e : view.errors())
            std::fprintf(stderr, "%s\n", qPrintable(e.toString()));
        return 1;
    }
    // A scene may ask for a window of another shape (the landscape layouts).
    const QSize size = view.rootObject()->property("sceneSize").toSize();
    if (size.isValid())
        view.resize(size);
    view.show();
    settle(1200);
    return save(&view, out) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    HomeStandIn::registerForQml();
    registerCommerceStandIns();
    registerWalletStandIns();
    SettingsStandIn::registerForQml();
    registerTicketStandIns();
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"scene", "Scene to render.", "name"});
    parser.addOption({"theme", "light or dark.", "mode", "light"});
    parser.addOption({"locale", "zh-CN, zh-HK, en, ja, ko or vi.", "locale", "en"});
    parser.addOption({"out", "PNG file to write.", "file"});
    parser.addOption({"list", "List the scenes."});
    parser.addOption({"check-text", "Fail when an action or a figure is cut short."});
    // Ends the program itself on --help or an unknown option.
    parser.process(app);
    g_checkText = parser.isSet("check-text");

    // Prints the root scenes, then the gallery scenes, each group sorted by name, and leaves
    // before any server or preference file is set up.
    if (parser.isSet("list")) {
        for (const auto& [name, scene] : rootScenes())
            std::printf("%s\n", qPrintable(name));
        for (const auto& [name, url] : galleryScenes())
            std::printf("%s\n", qPrintable(name));
        return 0;
    }

    // The maps' geolocation and tiles come from a fake panel of the tool's own, on loopback.
    fakepanel::PanelServer geo({});
    // Port 0 lets the system choose a free port, so several runs can go side by side. The server
    // is a local of main() and so outlives the rendering that asks it for tiles.
    const quint16 geoPort = geo.listen(0);
    for (const char* key :
         {"ip_location_primary", "ip_location_fallback", "tile_server", "chat_host"})
        endpoints::setForTest(QString::fromLatin1(key),
                              QStringLiteral("http://127.0.0.1:%1").arg(geoPort));

    // Never touch the user's own preferences.
    QTemporaryDir prefs;
    // Must come before the locale and theme are set below, so that those choices land in the
    // temporary file. The directory is deleted when main() returns.
    Preferences::useFile(prefs.filePath(QStringLiteral("preferences.ini")));
    Localization::instance()->init();
    Localization::instance()->setLocale(parser.value("locale"));
    // Any value other than "dark" gives the light theme.
    ThemePrefs::set(parser.value("theme") == QLatin1String("dark") ? ThemePrefs::Dark
                                                                   : ThemePrefs::Light);
    // Skips the fade between themes; otherwise a picture or the gallery's background could catch a
    // colour halfway.
    Theme::instance()->finishTransition();

    const QString scene = parser.value("scene");
    // Without --out, scene "home" is written to home.png in the current directory.
    const QString out =
        parser.value("out").isEmpty() ? scene + QStringLiteral(".png") : parser.value("out");
    if (auto it = rootScenes().find(scene); it != rootScenes().end())
        return renderRoot(scene, it->second, out);
    if (auto it = galleryScenes().find(scene); it != galleryScenes().end()) {
        prepareGallery(scene);
        return renderGallery(it->second, out);
    }
    // A missing --scene ends here too, as an empty name. The exit code 2 sets a wrong call apart
    // from a failed rendering, which returns 1.
    std::fprintf(stderr, "unknown scene '%s' (see --list)\n", qPrintable(scene));
    return 2;
}
