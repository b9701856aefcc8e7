// Renders the sign-in, registration and reset screens, headless, into PNG files, in the
// shapes the panel's announced rules give them:
//
//   account-screenshots --scene register-rules --theme dark --locale en --out out.png
//   account-screenshots --list
//
// The screens run inside the real root view (Main.qml) against the fake panel in this
// process, so sent codes, cooldowns and toasts are the real ones.
#include "account/auth_test_fixture.h"
#include "account/email_code_form.h"
#include "account/login_controller.h"
#include "account/register_controller.h"
#include "demo_data.h"
#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "shell/app_logger.h"
#include "shell/localization.h"
#include "shell/navigator.h"
#include "shell/preferences.h"
#include "shell/startup_app.h"
#include "shell/theme.h"
#include "shell/theme_prefs.h"
#include "text_fit.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <map>

using namespace ovelin;
using Json = nlohmann::ordered_json;

namespace {

// Keeps the event loop turning for the whole time, so timers, animations and the in-process panel
// go on working; a plain sleep would freeze them.
void settle(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The condition is tested before the first round, so one that already holds returns at once, and
// again after the loop, so one met in the last round still counts. A timeout gives false.
bool waitFor(const std::function<bool()>& condition, int ms = 5000) {
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return condition();
}

// The form (AuthFormLayout) that holds `controller`.
QObject* screenOf(QObject* controller) {
    // Climbs the QObject parents, starting at the controller itself, to the first object with a
    // `buttonText` property. Without such an ancestor the result is null.
    QObject* o = controller;
    while (o && !o->property("buttonText").isValid())
        o = o->parent();
    return o;
}

// Types into the field with `objectName` on the screen that shows `controller`.
void type(QObject* controller, const char* objectName, const QString& text) {
    // A missing controller, screen or field makes this a no-op, so callers may pass on the null of
    // a timed-out shown().
    QObject* screen = screenOf(controller);
    if (auto* field = screen ? screen->findChild<QQuickItem*>(QLatin1String(objectName)) : nullptr)
        field->setProperty("text", text);
}

// Polls the window's object tree for up to 5 s, because a pushed view may not exist yet when a
// scene acts. Null after that, so code that dereferences the result has to check it.
template <typename Controller> Controller* shown(QQuickWindow* window) {
    Controller* found = nullptr;
    waitFor([&] { return (found = window->findChild<Controller*>()) != nullptr; });
    return found;
}

struct Scene {
    Json rules;                             // the panel's switches
    QString view;                           // pushed over the sign-in
    std::function<void(QQuickWindow*)> act; // then, on that view
};

const Json kPlainRules = {{"email_verify", false}, {"invite_force", false}};
const Json kFullRules = {{"email_verify", true},
                         {"invite_force", true},
                         {"email_whitelist", Json::array({"ovelin.test", "mail.example"})}};

// Built at the first call and kept until exit, so the iterator main() holds stays valid. The map
// sorts by name, which gives --list its order.
const std::map<QString, Scene>& scenes() {
    static const std::map<QString, Scene> all = {
        {"auth-login", {kPlainRules, {}, {}}},
        {"auth-login-filled",
         {kPlainRules,
          {},
          [](QQuickWindow* w) {
              auto* c = shown<LoginController>(w);
              type(c, "emailField", fakepanel::kDemoEmail);
              type(c, "passwordField", fakepanel::kDemoPassword);
          }}},
        {"auth-register", {kPlainRules, "RegisterScreen", {}}},
        {"auth-register-rules",
         {kFullRules, "RegisterScreen",
          [](QQuickWindow* w) {
              auto* c = shown<RegisterController>(w);
              type(c, "emailField", QStringLiteral("alice"));
              type(c, "passwordField", QStringLiteral("alice-pass-1"));
          }}},
        {"auth-register-domains",
         {kFullRules, "RegisterScreen",
          [](QQuickWindow* w) {
              auto* c = shown<RegisterController>(w);
              if (c)
                  QMetaObject::invokeMethod(screenOf(c), "openDomainSheet");
          }}},
        {"auth-forgot", {kPlainRules, "ForgotPasswordScreen", {}}},
        {"auth-forgot-cooldown",
         {kPlainRules, "ForgotPasswordScreen",
          [](QQuickWindow* w) {
              auto* c = shown<EmailCodeForm>(w);
              // The address has to be typed before the code is requested. The answer to sendCode()
              // needs the event loop, so the scene waits for a running cooldown; after 5 s it goes
              // on regardless.
              type(c, "emailField", fakepanel::kDemoEmail);
              if (c) {
                  c->sendCode();
                  waitFor([c] { return c->cooldownSeconds() > 0; });
              }
          }}},
    };
    return all;
}

// Replaces two startup steps: the API address is the fake panel's and no one is logged in, which
// leads to the "unauth" screen. The coroutine reads baseUrl from its lambda, not from its own
// frame, so the lambda must stay in `steps` while the task runs.
void steerToSignIn(const QString& baseUrl) {
    auto& steps = startupSteps();
    steps.initApi = [baseUrl]() -> QCoro::Task<std::optional<QString>> { co_return baseUrl; };
    steps.checkLogin = []() -> QCoro::Task<bool> { co_return false; };
}

// With --check-text, a scene with a cut action or figure fails after its picture is saved.
bool g_checkText = false;

int render(const Scene& scene, const QString& out) {
    // The panel must listen before its address goes to the startup steps, and the steps must be
    // set before Main.qml loads. The engine, declared after the panel, is destroyed first, while
    // the panel still exists.
    test::AuthPanel panel(scene.rules);
    steerToSignIn(panel.baseUrl());
    QQmlApplicationEngine engine;
    engine.load(QUrl(QStringLiteral("qrc:/Ovelin/Main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    if (!waitFor([] { return StartupApp::instance()->screenName() == QLatin1String("unauth"); })) {
        std::fprintf(stderr, "the sign-in screen never came\n");
        return 1;
    }
    settle(400);
    if (!scene.view.isEmpty()) {
        Navigator::instance()->push(scene.view);
        settle(600);
    }
    if (scene.act)
        scene.act(window);
    settle(1000);
    // QImage::save picks the format from the suffix, so an --out name without a known image suffix
    // ends in the error below.
    const QImage image = window->grabWindow();
    if (image.isNull() || !image.save(out)) {
        std::fprintf(stderr, "could not grab or save %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    if (!g_checkText)
        return 0;
    const QStringList cut = textfit::truncatedTexts(window);
    for (const QString& line : cut)
        std::fprintf(stderr, "truncated: %s\n", qPrintable(line));
    return cut.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"scene", "Scene to render.", "name"});
    parser.addOption({"theme", "light or dark.", "mode", "light"});
    parser.addOption({"locale", "zh-CN, zh-HK, en, ja, ko or vi.", "locale", "en"});
    parser.addOption({"out", "PNG file to write.", "file"});
    parser.addOption({"list", "List the scenes."});
    parser.addOption({"check-text", "Fail when an action or a figure is cut short."});
    parser.process(app);
    g_checkText = parser.isSet("check-text");

    if (parser.isSet("list")) {
        for (const auto& [name, scene] : scenes())
            std::printf("%s\n", qPrintable(name));
        return 0;
    }
    const auto it = scenes().find(parser.value("scene"));
    // A missing --scene looks up an empty name and ends here too; 2 marks a wrong call, 1 a failed
    // render.
    if (it == scenes().end()) {
        std::fprintf(stderr, "unknown scene '%s' (see --list)\n",
                     qPrintable(parser.value("scene")));
        return 2;
    }

    // Never touch the user's own preferences or keychain.
    appLogger.setConsoleEnabled(false);
    // Lives until render() has returned, as its destructor deletes the folder with the preferences
    // file. The redirections come before the locale and theme are set, so those choices meet the
    // temporary stores.
    QTemporaryDir prefs;
    Preferences::useFile(prefs.filePath(QStringLiteral("preferences.ini")));
    useSecretStore(std::make_shared<MemorySecretStore>());
    Localization::instance()->init();
    Localization::instance()->setLocale(parser.value("locale"));
    // Any value but "dark", a misspelt one included, gives the light theme.
    ThemePrefs::set(parser.value("theme") == QLatin1String("dark") ? ThemePrefs::Dark
                                                                   : ThemePrefs::Light);
    Theme::instance()->finishTransition();

    // Without --out, scene auth-login is written to auth-login.png in the working directory.
    const QString out =
        parser.value("out").isEmpty() ? it->first + QStringLiteral(".png") : parser.value("out");
    return render(it->second, out);
}
