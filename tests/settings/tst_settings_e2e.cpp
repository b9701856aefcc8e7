// The settings tab end to end with real processes on loopback and, when run inside the
// keyring session, the real keychain: after a sign-in the home page runs the core; the
// user changes the language, the routing mode and the LAN switch, changes the password,
// signs out, and signs in again, first as another user, then with the new password.
#include "settings_fixture.h"

#include "account/login_controller.h"
#include "app/startup_wiring.h"
#include "panel/keychain_secret_store.h"
#include "settings/change_password_form.h"
#include "settings/proxy_settings_state.h"
#include "settings/settings_page_state.h"
#include "shell/app_config.h"
#include "shell/startup_app.h"

#include <QDir>
#include <QMenu>
#include <QUuid>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// Signs in through the sign-in screen's controller; true when it led to the dashboard.
bool signInAs(const QString& email, const QString& password) {
    ScreenLog log;
    LoginController login;
    login.setEmail(email);
    login.setPassword(password);
    login.submit();
    // Busy stays set on success: the screen is on its way out.
    const auto done = [&] { return log.moves.contains("replaceAll:DashboardScreen"); };
    // A time-out shows as the false below.
    (void)QTest::qWaitFor([&] { return done() || !login.busy(); }, 15000);
    return done();
}

QString trayFirstLabel() {
    QMenu* menu = TrayService::_menu();
    return menu && !menu->actions().isEmpty() ? menu->actions().first()->text() : QString();
}

} // namespace

class TstSettingsE2e : public QObject {
    Q_OBJECT

private slots:
    void settingsRoundTrip() {
        HomeFixture f;
        std::shared_ptr<SecretStore> keychain = secretStore();
        if (qEnvironmentVariable("OVELIN_KEYRING_SESSION") == QLatin1String("1")) {
            keychain = std::make_shared<KeychainSecretStore>(
                QStringLiteral("Ovelin e2e ") + QUuid::createUuid().toString(QUuid::WithoutBraces));
            useSecretStore(keychain);
        }
        config::overrideForTest(QStringLiteral("fallback_api"), f.panel.baseUrl());
        installStartupWiring();
        startupSteps().setupWindow = nullptr; // no window in this test
        startupSteps().hideWindow = nullptr;
        resetApiClientForTest();
        StartupApp app(nullptr);
        runTask(app._bootstrap());
        QCOMPARE(app.screenName(), QStringLiteral("unauth"));
        QVERIFY(TrayService::initialised());

        QVERIFY(signInAs(QStringLiteral("demo@ovelin.test"), QStringLiteral("demo123456")));
        auto home = std::make_unique<HomePageState>();
        QVERIFY(waitUntilReady(*home));
        SettingsPageState settings;
        runTask(settings._loadUserInfo());
        runTask(settings._loadClashMode());
        QCOMPARE(settings.email(), QStringLiteral("demo@ovelin.test"));

        // Language: the tray's labels follow at once.
        const QString before = trayFirstLabel();
        QVERIFY(settings.chooseLocale(QStringLiteral("en")));
        QCOMPARE(trayFirstLabel(), trId("tray.show_window"));
        QVERIFY(trayFirstLabel() != before);

        // Routing mode on the running core.
        const QString other = settings.modeList().at(1 - settings.modeIndex());
        runTask(settings._setClashMode(other));
        QCOMPARE(coreMode(), other);

        // LAN access: the core restarts on the same ports and listens on every address.
        const int port = SingboxService::mixedPort().value();
        const auto api = SingboxService::clashApiAddress();
        const int starts = f.coreStarts();
        ProxySettingsState proxy;
        proxy.setSettingsState(&settings);
        proxy.start();
        runTask(proxy._setAllowLan(true));
        QCOMPARE(f.coreStarts(), starts + 1);
        QCOMPARE(SingboxService::mixedPort(), std::optional(port));
        QCOMPARE(SingboxService::clashApiAddress(), api);
        // The start check does not wait for every port to open.
        QTRY_VERIFY_WITH_TIMEOUT(listensOnAllAddresses(port), 10000);
        QVERIFY(SingboxService::isRunning());

        // A new password.
        ChangePasswordForm form;
        QVERIFY(runTask(form._submit(QStringLiteral("demo123456"), QStringLiteral("brandnew88"),
                                     QStringLiteral("brandnew88"))));

        // Sign out with the system proxy on.
        runTask(home->_toggleHttpProxy());
        QCOMPARE(f.systemProxy(), QStringLiteral("127.0.0.1:%1").arg(port));
        ScreenLog log;
        runTask(settings._handleLogout());
        QCOMPARE(log.moves, QStringList{"replaceAll:LoginScreen"});
        home.reset(); // the stack replaced the dashboard
        QCOMPARE(f.systemProxy(), QString());
        QVERIFY(!SingboxService::isRunning());
        QTRY_VERIFY(f.core.coreProcesses().isEmpty());
        QCOMPARE(runTask(keychain->read(QStringLiteral("auth_token"))).status,
                 SecretStore::Status::NotFound);
        QVERIFY(!cachedAuthToken());
        QVERIFY(!SingboxService::lastNodes());
        for (const QString& name : QDir(f.core.base.path()).entryList(QDir::Files))
            QVERIFY2(!name.startsWith("config.json") && !name.startsWith("cache.db"),
                     qPrintable(name));
        QVERIFY(TrayService::allNodes().isEmpty());

        // Another user sees only what is theirs: no plan, no nodes, no core.
        QVERIFY(signInAs(QStringLiteral("noplan@ovelin.test"), QStringLiteral("demo123456")));
        home = std::make_unique<HomePageState>();
        QTRY_COMPARE_WITH_TIMEOUT(home->connectionState(), QStringLiteral("no_subscription"),
                                  15000);
        QVERIFY(home->nodeNames().isEmpty());
        QVERIFY(TrayService::allNodes().isEmpty());
        QVERIFY(!SingboxService::isRunning());
        SettingsPageState other_settings;
        runTask(other_settings._loadUserInfo());
        QCOMPARE(other_settings.email(), QStringLiteral("noplan@ovelin.test"));
        runTask(other_settings._handleLogout());
        home.reset();

        // The old password no longer signs in; the new one does, and the core comes back
        // listening for the local network as the switch was left.
        QVERIFY(!signInAs(QStringLiteral("demo@ovelin.test"), QStringLiteral("demo123456")));
        QVERIFY(signInAs(QStringLiteral("demo@ovelin.test"), QStringLiteral("brandnew88")));
        home = std::make_unique<HomePageState>();
        QVERIFY(waitUntilReady(*home));
        QTRY_VERIFY_WITH_TIMEOUT(listensOnAllAddresses(SingboxService::mixedPort().value()), 10000);
        QCOMPARE(coreMode(), other);

        home.reset();
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
    }
};

QTEST_MAIN(TstSettingsE2e)
#include "tst_settings_e2e.moc"
