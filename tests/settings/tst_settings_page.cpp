// The settings controllers against the fake panel and, where a core runs, the fake core:
// the account and its auto-renewal, the routing mode, the website link, the password
// change, the sign-out, the proxy settings, the language and the two log pages.
#include "settings_fixture.h"

#include "chat/crisp_helper.h"
#include "panel/memory_secret_store.h"
#include "panel/models/traffic_utils.h"
#include "proxy/tray_service.h"
#include "settings/change_password_form.h"
#include "settings/log_pages_state.h"
#include "settings/proxy_settings_state.h"
#include "settings/settings_page_state.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/localization.h"
#include "shell/preferences.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace ovelin;
using namespace ovelin::test;
using Json = nlohmann::ordered_json;

namespace {

QStringList flavour(const char* name) {
    return {QStringLiteral("--flavour"), QString::fromLatin1(name)};
}

void startCore() {
    runTask(SingboxService::connectWithNodes(CoreFixture::nodes()));
}

// The JSON body the panel last received on `route`.
Json sentBody(const HomeFixture& f, const char* route) {
    const Json request = f.panel.lastRequestTo(QStringLiteral("/api/v1/") + QLatin1String(route));
    return Json::parse(request.value("body", std::string("null")), nullptr, false);
}

QString localeText(const char* key) {
    return trId(key);
}

} // namespace

class TstSettingsPage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        config::resetForTest();
        CrispHelper::setStorageRootForTest({});
        SettingsPageState::setUrlOpenerForTest({});
        ProxySettingsState::setAddressSourceForTest({});
    }

    // --- Account ---------------------------------------------------------------------

    void account_data() {
        QTest::addColumn<QStringList>("panel");
        QTest::addColumn<bool>("wrongTypes");
        QTest::newRow("XiaoV2Board") << flavour("XiaoV2Board") << false;
        QTest::newRow("XBoard") << flavour("XBoard") << false;
        QTest::newRow("V2Board") << flavour("V2Board") << false;
        QTest::newRow("types drifted") << flavour("XiaoV2Board") << true;
    }

    void account() {
        QFETCH(QStringList, panel);
        QFETCH(bool, wrongTypes);
        HomeFixture f(0.05, panel);
        f.signIn();
        if (wrongTypes)
            f.panel.control({{"wrong_types", true}});
        SettingsPageState state;
        QVERIFY(state.loadingUser());
        QCOMPARE(state.balanceText(), localeText("common.loading"));
        runTask(state._loadUserInfo());
        QVERIFY(!state.loadingUser());
        QCOMPARE(state.email(), QStringLiteral("demo@ovelin.test"));
        QCOMPARE(state.balanceText(), QStringLiteral("¥12.50"));
        QVERIFY(state.autoRenewalKnown());
        QVERIFY(!state.autoRenewal());
        QVERIFY(!state.accountIncomplete());
    }

    // A failed load leaves dashes and asks for a pull; a later good load fills them, and a
    // failed reload after that keeps what was there.
    void account_failure() {
        HomeFixture f;
        f.signIn();
        f.panel.control({{"error_status", 500}, {"error_path", "/api/v1/user/info"}});
        SettingsPageState state;
        runTask(state._loadUserInfo());
        QVERIFY(!state.loadingUser());
        QCOMPARE(state.email(), QStringLiteral("—"));
        QCOMPARE(state.balanceText(), QStringLiteral("—"));
        QVERIFY(state.accountIncomplete());
        QVERIFY(!state.autoRenewalKnown());

        f.panel.control({{"error_status", 0}});
        runTask(state._loadUserInfo());
        QCOMPARE(state.balanceText(), QStringLiteral("¥12.50"));
        f.panel.control({{"error_status", 500}, {"error_path", "/api/v1/user/info"}});
        runTask(state._loadUserInfo());
        QCOMPARE(state.balanceText(), QStringLiteral("¥12.50"));
        QVERIFY(!state.accountIncomplete());
    }

    // The toggle moves only when the reloaded account says so.
    void autoRenewal() {
        HomeFixture f(0.05, flavour("XiaoV2Board"));
        f.signIn();
        ScreenLog log;
        SettingsPageState state;
        runTask(state._loadUserInfo());
        QVERIFY(state.autoRenewalKnown() && !state.autoRenewal());

        QList<std::pair<bool, bool>> seen; // (on, saving) at each change
        connect(&state, &SettingsPageState::accountChanged, &state, [&] {
            seen.append({state.autoRenewal(), state.autoRenewalSaving()});
        });
        state.toggleAutoRenewal();
        QCOMPARE(seen.value(0), std::make_pair(false, true)); // sent, not yet moved
        state.toggleAutoRenewal();                            // ignored while saving
        QTRY_VERIFY(!state.autoRenewalSaving());
        QVERIFY(state.autoRenewal());
        QCOMPARE(f.requestsTo(QStringLiteral("user/update")), 1);
        QCOMPARE(sentBody(f, "user/update"), Json({{"auto_renewal", 1}}));
        QVERIFY(log.toasts.isEmpty());

        // The panel refuses: the toggle stays, the panel's words are shown.
        f.panel.control({{"error_status", 500},
                         {"error_message", "续费设置暂不可用"},
                         {"error_path", "/api/v1/user/update"}});
        runTask(state._setAutoRenewal(false));
        QVERIFY(state.autoRenewal());
        QVERIFY(!state.autoRenewalSaving());
        QCOMPARE(log.toasts, QStringList{QStringLiteral("error: 续费设置暂不可用")});
    }

    // The version line names the platform the client runs on.
    void versionLineNamesThisPlatform() {
        SettingsPageState state;
#if defined(Q_OS_LINUX)
        QVERIFY2(state.versionLine().startsWith(QStringLiteral("linux · v")),
                 qPrintable(state.versionLine()));
#elif defined(Q_OS_WIN)
        QVERIFY(state.versionLine().startsWith(QStringLiteral("windows · v")));
#endif
    }

    // The ninth tap on the version line says nothing; the tenth shows the debug-log entry
    // and says so once; later taps do nothing.
    void versionTaps() {
        config::overrideForTest(QStringLiteral("show_debug_log"), QStringLiteral("false"));
        ScreenLog log;
        SettingsPageState state;
        QSignalSpy entries(&state, &SettingsPageState::entriesChanged);
        for (int i = 0; i < 9; ++i)
            state.tapVersion();
        QVERIFY(!state.showDebugLog());
        QVERIFY(log.toasts.isEmpty());
        state.tapVersion();
        QVERIFY(state.showDebugLog());
        QCOMPARE(entries.count(), 1);
        QCOMPARE(log.toasts,
                 QStringList{QStringLiteral("info: ") + trId("settings.debug_log_unlocked")});
        state.tapVersion();
        QCOMPARE(log.toasts.size(), 1);
        QCOMPARE(entries.count(), 1);
    }

    // --- Routing mode ----------------------------------------------------------------

    // With the core stopped the stored mode is shown and a choice is only stored.
    void mode_coreStopped() {
        HomeFixture f;
        SettingsPageState state;
        runTask(state._loadClashMode());
        QCOMPARE(state.mode(), QStringLiteral("rule"));
        QCOMPARE(state.modeList(), (QStringList{"rule", "global"}));

        runTask(state._setClashMode(QStringLiteral("global")));
        QCOMPARE(state.mode(), QStringLiteral("global"));
        QCOMPARE(state.modeIndex(), 1);
        QVERIFY(!state.modeSaving());
        QCOMPARE(Preferences::find(QStringLiteral("clash_mode")), std::optional<QString>("global"));
        QVERIFY(f.core.host.callCount(QStringLiteral("start")) == 0);

        SettingsPageState later;
        runTask(later._loadClashMode());
        QCOMPARE(later.mode(), QStringLiteral("global"));
    }

    // The core answers "Rule" and "Global" capitalised; the picker follows it, and a
    // choice reaches the core.
    void mode_runningCore() {
        HomeFixture f;
        startCore();
        SettingsPageState state;
        runTask(state._loadClashMode());
        // The core lists its default mode as it spells it and the modes its rules name.
        QCOMPARE(state.mode(), QStringLiteral("Rule"));
        QCOMPARE(state.modeList(), (QStringList{"Rule", "global"}));
        QCOMPARE(state.modeIndex(), 0);

        runTask(state._setClashMode(state.modeList().at(1)));
        QCOMPARE(coreMode(), QStringLiteral("global"));
        QCOMPARE(state.modeIndex(), 1);
        QCOMPARE(Preferences::find(QStringLiteral("clash_mode")), std::optional<QString>("global"));
        // The same mode in another spelling is no change.
        QSignalSpy changes(&state, &SettingsPageState::modeChanged);
        runTask(state._setClashMode(QStringLiteral("Global")));
        QCOMPARE(changes.count(), 0);

        // A core that cannot be reached: the old mode comes back, nothing is stored.
        SingboxService::setControlApiForTest(QStringLiteral("127.0.0.1:%1").arg(freeLoopbackPort()),
                                             QStringLiteral("x"));
        runTask(state._setClashMode(QStringLiteral("Rule")));
        QCOMPARE(state.mode(), QStringLiteral("global"));
        QVERIFY(!state.modeSaving());
        QCOMPARE(Preferences::find(QStringLiteral("clash_mode")), std::optional<QString>("global"));
    }

    // --- Website -----------------------------------------------------------------------

    void website_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("opened"); // "" = nothing; "quick" = the panel's link
        QTest::addColumn<QString>("toast");
        QTest::newRow("configured") << "https://ovelin.test/home"
                                    << "https://ovelin.test/home"
                                    << "";
        QTest::newRow("configured, not a web link") << "file:///etc/passwd"
                                                    << ""
                                                    << "settings.open_failed";
        QTest::newRow("configured, no host") << "https:///path"
                                             << ""
                                             << "settings.open_failed";
        QTest::newRow("quick login") << ""
                                     << "quick"
                                     << "";
    }

    void website() {
        QFETCH(QString, configured);
        QFETCH(QString, opened);
        QFETCH(QString, toast);
        HomeFixture f;
        f.signIn();
        ScreenLog log;
        config::overrideForTest(QStringLiteral("website_url"), configured);
        QStringList browser;
        SettingsPageState::setUrlOpenerForTest([&](const QString& url) {
            browser << url;
            return true;
        });
        SettingsPageState state;
        QSignalSpy busy(&state, &SettingsPageState::busyActionChanged);
        runTask(state._openWebsite());
        if (opened == QLatin1String("quick")) {
            QCOMPARE(browser.size(), 1);
            QVERIFY(
                browser.first().startsWith(f.panel.baseUrl() + QStringLiteral("/#/login?verify=")));
            QCOMPARE(busy.count(), 2); // website, then none
        } else {
            QCOMPARE(browser, opened.isEmpty() ? QStringList() : QStringList{opened});
            QCOMPARE(f.requestsTo(QStringLiteral("passport/auth/getQuickLoginUrl")), 0);
        }
        QCOMPARE(log.toasts, toast.isEmpty()
                                 ? QStringList()
                                 : QStringList{QStringLiteral("error: ") + trId(toast)});
        QVERIFY(state.busyAction().isEmpty());
    }

    // The quick-login call fails: the panel's words, nothing opened, the entry usable again.
    void website_failedAnswer() {
        HomeFixture f;
        f.signIn();
        ScreenLog log;
        QStringList browser;
        SettingsPageState::setUrlOpenerForTest([&](const QString& url) {
            browser << url;
            return true;
        });
        SettingsPageState state;
        f.panel.control({{"error_status", 500},
                         {"error_message", "登录链接暂不可用"},
                         {"error_path", "/api/v1/passport/auth/getQuickLoginUrl"}});
        runTask(state._openWebsite());
        QVERIFY(browser.isEmpty());
        QCOMPARE(log.toasts, QStringList{QStringLiteral("error: 登录链接暂不可用")});
        QVERIFY(state.busyAction().isEmpty());
    }

    // --- Support chat ----------------------------------------------------------------

    // The chat opens with the account's e-mail and figures, or without them when the
    // subscription cannot be read; never not at all.
    void supportChat_data() {
        QTest::addColumn<bool>("subscriptionFails");
        QTest::newRow("with the subscription") << false;
        QTest::newRow("subscription fails") << true;
    }
    void supportChat() {
        QFETCH(bool, subscriptionFails);
        HomeFixture f;
        f.signIn();
        config::overrideForTest(QStringLiteral("crisp_id"), QStringLiteral("site"));
        if (subscriptionFails)
            f.panel.control({{"error_status", 500}, {"error_path", "/api/v1/user/getSubscribe"}});
        QSignalSpy pushes(Navigator::instance(), &Navigator::pushRequested);
        SettingsPageState state;
        QVERIFY(state.showSupport());
        runTask(state._openSupport());
        QCOMPARE(pushes.size(), 1);
        QCOMPARE(pushes.at(0).at(0).toString(), QStringLiteral("CrispChatPage"));
        const QVariantMap page = pushes.at(0).at(1).toMap();
        const QString url = page.value(QStringLiteral("chatUrl")).toString();
        const QString script = page.value(QStringLiteral("sessionScript")).toString();
        QVERIFY(url.contains(QLatin1String("/chat/embed/?website_id=site&locale=zh")));
        QCOMPARE(url.contains(QLatin1String("&user_email=")), !subscriptionFails);
        QCOMPARE(script.isEmpty(), subscriptionFails);
    }

    void supportChat_hiddenWithoutSite() {
        config::overrideForTest(QStringLiteral("crisp_id"), QString());
        SettingsPageState state;
        QVERIFY(!state.showSupport());
    }

    // --- Password --------------------------------------------------------------------

    void changePassword_refusedBeforeSending_data() {
        QTest::addColumn<QString>("newPassword");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("problem");
        QTest::newRow("mismatch") << "newpass99"
                                  << "newpass98"
                                  << "settings.password_mismatch";
        QTest::newRow("too short") << "short"
                                   << "short"
                                   << "settings.password_too_short";
        QTest::newRow("empty") << "  "
                               << "  "
                               << "settings.fill_password";
    }

    void changePassword_refusedBeforeSending() {
        QFETCH(QString, newPassword);
        QFETCH(QString, confirmation);
        QFETCH(QString, problem);
        HomeFixture f;
        f.signIn();
        ScreenLog log;
        ChangePasswordForm form;
        QSignalSpy changed(&form, &ChangePasswordForm::changed);
        QVERIFY(!runTask(form._submit(QStringLiteral("demo123456"), newPassword, confirmation)));
        QCOMPARE(log.toasts, QStringList{QStringLiteral("error: ") + trId(problem)});
        QCOMPARE(f.requestsTo(QStringLiteral("user/changePassword")), 0);
        QCOMPARE(changed.count(), 0);
    }

    // A wrong current password shows the panel's words and lets the user try again; the
    // right one changes it (texts trimmed), and only the new one signs in.
    void changePassword() {
        HomeFixture f;
        f.signIn();
        ScreenLog log;
        ChangePasswordForm form;
        QSignalSpy changed(&form, &ChangePasswordForm::changed);
        QVERIFY(!runTask(form._submit(QStringLiteral("wrong-one"), QStringLiteral("newpass99"),
                                      QStringLiteral("newpass99"))));
        QCOMPARE(log.toasts, QStringList{QStringLiteral("error: 旧密码有误")});
        QVERIFY(!form.submitting());

        log.toasts.clear();
        QVERIFY(runTask(form._submit(QStringLiteral("demo123456 "), QStringLiteral(" newpass99"),
                                     QStringLiteral("newpass99  "))));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(log.toasts,
                 QStringList{QStringLiteral("success: ") + trId("settings.password_changed")});
        QCOMPARE(sentBody(f, "user/changePassword"),
                 Json({{"old_password", "demo123456"}, {"new_password", "newpass99"}}));

        const Json oldLogin = {{"email", "demo@ovelin.test"}, {"password", "demo123456"}};
        QVERIFY(failureOf(apiClient().post(QStringLiteral("passport/auth/login"), oldLogin)));
        const Json newLogin = {{"email", "demo@ovelin.test"}, {"password", "newpass99"}};
        const Json answer =
            runTask(apiClient().post(QStringLiteral("passport/auth/login"), newLogin));
        QVERIFY(extractData(answer).value_or(Json())["auth_data"].is_string());
    }

    // --- Sign-out --------------------------------------------------------------------

    // Proxy restored, core stopped, token gone from memory and the secret store, the
    // account's files gone from the data folder; the sign-in screen replaces every screen.
    void signOut() {
        HomeFixture f;
        f.signIn();
        ScreenLog log;
        startCore();
        runTask(SingboxService::setSystemProxy());
        QVERIFY(!f.systemProxy().isEmpty());
        QVERIFY(QFile::exists(f.core.encryptedConfigPath()));
        CoreFixture::touch(f.core.base.filePath(QStringLiteral("cache.db")));
        const QString prefsBefore = Preferences::filePath();

        QTemporaryDir chatRoot;
        CrispHelper::setStorageRootForTest(chatRoot.path());
        QVERIFY(QDir().mkpath(CrispHelper::storagePath() + QStringLiteral("/Local Storage")));

        SettingsPageState state;
        runTask(state._handleLogout());

        // The next account on this machine does not see this one's conversation.
        QVERIFY(!QDir(CrispHelper::storagePath()).exists());
        QCOMPARE(f.systemProxy(), QString());
        QVERIFY(!SingboxService::isRunning());
        QTRY_VERIFY(f.core.coreProcesses().isEmpty());
        QVERIFY(!cachedAuthToken());
        auto store = std::dynamic_pointer_cast<MemorySecretStore>(secretStore());
        QVERIFY(store && store->contents().isEmpty());
        QVERIFY(!SingboxService::lastNodes());
        const QStringList left = QDir(f.core.base.path()).entryList(QDir::Files);
        for (const QString& name : left)
            QVERIFY2(!name.startsWith(QStringLiteral("config.json")) &&
                         !name.startsWith(QStringLiteral("cache.db")),
                     qPrintable(name));
        QVERIFY(!QFile(prefsBefore).readAll().contains("auth_token"));
        QCOMPARE(log.moves, QStringList{QStringLiteral("replaceAll:LoginScreen")});
        QVERIFY(!state.signingOut());
    }

    // The node chosen from this account's list is not applied to the next account; the
    // device's own choices stay.
    void signOutForgetsTheAccountsPreferences() {
        HomeFixture f;
        f.signIn();
        Preferences::setString(QStringLiteral("selected_node"), QStringLiteral("香港 01"));
        Preferences::setString(QStringLiteral("theme_mode"), QStringLiteral("dark"));
        SettingsPageState state;
        runTask(state._handleLogout());
        QVERIFY(!Preferences::contains(QStringLiteral("selected_node")));
        QCOMPARE(Preferences::string(QStringLiteral("theme_mode")), QStringLiteral("dark"));
    }

    // A failing system-proxy restore skips the stop (both sit under one guard) but never
    // keeps the token, and still leads to the sign-in screen.
    void signOut_cleanupFails() {
        HomeFixture f;
        f.signIn();
        startCore();
        runTask(SingboxService::setSystemProxy());
        f.core.proxy->failWrites = true;
        ScreenLog log;
        SettingsPageState state;
        runTask(state._handleLogout());
        QVERIFY(SingboxService::isRunning()); // one guard: the stop was skipped
        QCOMPARE(log.moves, QStringList{QStringLiteral("replaceAll:LoginScreen")});
        QVERIFY(!cachedAuthToken());
        QVERIFY(std::dynamic_pointer_cast<MemorySecretStore>(secretStore())->contents().isEmpty());
    }

    // --- Proxy settings ------------------------------------------------------------------

    // Switched while the core is stopped: only stored, nothing said.
    void allowLan_coreStopped() {
        HomeFixture f;
        ScreenLog log;
        ProxySettingsState::setAddressSourceForTest([] { return QStringLiteral("192.168.7.9"); });
        ProxySettingsState page;
        page.start();
        QVERIFY(!page.allowLan());
        QVERIFY(!page.running());
        runTask(page._setAllowLan(true));
        QVERIFY(Preferences::boolean(QStringLiteral("allow_lan")));
        QVERIFY(page.allowLan());
        QVERIFY(log.toasts.isEmpty());
        QCOMPARE(f.coreStarts(), 0);
    }

    // Switched while the core runs: the core restarts on the same ports and listens on
    // every address; the address row and its copy follow.
    void allowLan_runningCore() {
        HomeFixture f;
        ScreenLog log;
        startCore();
        const int port = SingboxService::mixedPort().value();
        const auto api = SingboxService::clashApiAddress();
        QVERIFY(!listensOnAllAddresses(port));
        ProxySettingsState::setAddressSourceForTest([] { return QStringLiteral("192.168.7.9"); });
        SettingsPageState settings;
        runTask(settings._loadClashMode());
        ProxySettingsState page;
        page.setSettingsState(&settings);
        page.start();
        QVERIFY(page.running());
        QCOMPARE(page.address(), QStringLiteral("127.0.0.1:%1").arg(port));

        runTask(page._setAllowLan(true));
        QCOMPARE(f.coreStarts(), 2);
        QCOMPARE(SingboxService::mixedPort(), std::optional(port));
        QCOMPARE(SingboxService::clashApiAddress(), api);
        // The start check does not wait for every port to open.
        QTRY_VERIFY_WITH_TIMEOUT(listensOnAllAddresses(port), 10000);
        QCOMPARE(log.toasts,
                 QStringList{QStringLiteral("success: ") + trId("settings.lan_enabled")});
        QCOMPARE(page.address(), QStringLiteral("192.168.7.9:%1").arg(port));

        log.toasts.clear();
        page.copyAddress();
        QCOMPARE(QGuiApplication::clipboard()->text(), page.address());
        QCOMPARE(log.toasts, QStringList{QStringLiteral("success: ") +
                                         trId("settings.copied_addr").arg(page.address())});

        log.toasts.clear();
        runTask(page._setAllowLan(false));
        QVERIFY(!listensOnAllAddresses(port));
        QCOMPARE(log.toasts,
                 QStringList{QStringLiteral("success: ") + trId("settings.lan_disabled")});
    }

    // A refresh rereads the core's mode and asks the settings page to reload its own, also
    // when the core cannot be reached.
    void proxySettings_refresh() {
        HomeFixture f;
        startCore();
        SettingsPageState settings;
        ProxySettingsState page;
        page.setSettingsState(&settings); // settings knows no mode yet: not running
        QVERIFY(!page.running());
        runTask(page._refresh());
        QVERIFY(page.running());
        // The settings page reloads on its own time, as after any callback.
        QTRY_COMPARE(settings.mode(), coreMode());

        runTask(SingboxService::stop());
        SingboxService::setControlApiForTest(QStringLiteral("127.0.0.1:%1").arg(freeLoopbackPort()),
                                             QStringLiteral("x"));
        QSignalSpy reloads(&settings, &SettingsPageState::modeChanged);
        runTask(page._refresh());
        QVERIFY(page.running()); // kept as it was
        QVERIFY(reloads.count() >= 1);
    }

    // --- Language --------------------------------------------------------------------

    // A new locale relabels the tray at once and is kept for the next start; the locale in
    // use only closes the page.
    void language() {
        HomeFixture f;
        TrayService::init();
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
        SettingsPageState state;
        QCOMPARE(TrayService::_menu()->actions().first()->text(), trId("tray.show_window"));
        const QString chinese = TrayService::_menu()->actions().first()->text();

        QVERIFY(state.chooseLocale(QStringLiteral("ja")));
        QCOMPARE(Localization::instance()->locale(), QStringLiteral("ja"));
        const QString japanese = TrayService::_menu()->actions().first()->text();
        QCOMPARE(japanese, trId("tray.show_window"));
        QVERIFY(japanese != chinese);
        QCOMPARE(Localization::chooseStartingLocale(Preferences::find(QStringLiteral("locale")),
                                                    QLocale(QStringLiteral("en_US"))),
                 QStringLiteral("ja"));

        QVERIFY(!state.chooseLocale(QStringLiteral("ja")));
        QVERIFY(!state.chooseLocale(QStringLiteral("de")));
        QCOMPARE(Localization::instance()->locale(), QStringLiteral("ja"));
        Localization::instance()->setLocale(QStringLiteral("zh-CN"));
    }

    // --- Log pages -------------------------------------------------------------------

    void logPage() {
        HomeFixture f;
        ScreenLog log;
        appLogger.w(QStringLiteral("[Test] first line\nsecond line"));
        appLogger.e(QStringLiteral("[Test] broken"));
        LogPageState page;
        page.refresh();
        QCOMPARE(page.entries().size(), 2);
        const QVariantMap first = page.entries().first().toMap();
        // One row for the whole message, however many lines it has.
        const QString message = first.value("message").toString();
        QVERIFY(message.contains(QStringLiteral("first line\n")));
        QVERIFY(message.contains(QStringLiteral("second line")));
        QCOMPARE(first.value("letter").toString(), QStringLiteral("W"));
        QCOMPARE(page.entries().last().toMap().value("level").toString(), QStringLiteral("error"));

        QVERIFY(page.copyAll());
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(gzipDecompress(QByteArray::fromBase64(copied.toLatin1())).value_or(QByteArray()),
                 LogBuffer::instance().exportText().toUtf8());

        // Clear, then copy: "no log" twice and the clipboard keeps what it had.
        page.clearAll();
        QVERIFY(page.entries().isEmpty());
        QVERIFY(!page.copyAll());
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        const QString noLog = QStringLiteral("info: ") + trId("error_page.no_log");
        QCOMPARE(log.toasts.mid(1), (QStringList{noLog, noLog}));
    }

    void trafficLog() {
        HomeFixture f;
        f.signIn();
        TrafficLogState page;
        QVERIFY(page.loading());
        runTask(page._load());
        QVERIFY(!page.loading());
        QCOMPARE(page.error(), QString());
        QCOMPARE(page.records().size(), 3);
        const QVariantMap first = page.records().first().toMap();
        QCOMPARE(first.value("rate").toString(), QStringLiteral("1.00x"));
        QCOMPARE(page.records().at(1).toMap().value("rate").toString(), QStringLiteral("0.80x"));
        // The panel's day: today on its Asia/Shanghai clock, whatever this machine's zone.
        QCOMPARE(first.value("date").toString(),
                 QDateTime::currentDateTimeUtc()
                     .toTimeZone(QTimeZone(QByteArrayLiteral("Asia/Shanghai")))
                     .date()
                     .toString(QStringLiteral("yyyy-MM-dd")));
        QCOMPARE(first.value("download").toString(), formatTraffic(456'789'012));

        // A failure shows the panel's words; a retry that works clears them.
        f.panel.control({{"error_status", 500},
                         {"error_message", "统计服务维护中"},
                         {"error_path", "/api/v1/user/stat/getTrafficLog"}});
        runTask(page._load());
        QCOMPARE(page.error(), QStringLiteral("统计服务维护中"));
        f.panel.control({{"error_status", 0}});
        runTask(page._load());
        QCOMPARE(page.error(), QString());
        QCOMPARE(page.records().size(), 3);
    }
};

QTEST_MAIN(TstSettingsPage)
#include "tst_settings_page.moc"
