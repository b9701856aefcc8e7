// The update checker against the fake panel in this process: the version comparison, the
// two sources (the panel's version call with the subscription token, a brand's manifest in
// clear or encrypted), the once-per-process automatic check and the manual check's answers.
#include "account/auth_test_fixture.h"
#include "account/update_checker.h"
#include "demo_data.h"
#include "panel/api_client.h"
#include "panel/auth_token_store.h"
#include "panel/memory_secret_store.h"
#include "panel/user_agent.h"
#include "shell/app_config.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "shell/timings.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QTest>

using namespace ovelin;
using namespace ovelin::test;
using namespace std::chrono_literals;
using Json = nlohmann::ordered_json;

// Each test gets a new environment, secret store and in-process panel, signs in over the real
// login call, then starts the shared checker and watches what comes out. Results are read from
// three sides: the updateAvailable signal, the toasts a ScreenRecorder collects, and the requests
// the panel logged. The panel's answer must be set before the check starts, and the spy must exist
// by then too. Since the checker outlives the tests, its state is reset before each one.
Q_DECLARE_METATYPE(Json)

namespace {

// Tests count calls on this route to tell the two sources apart: with a manifest configured, or
// with no subscription token, the count must stay 0.
const QString kVersionRoute = QStringLiteral("client/app/getVersion");

// The default link is https with a host, so it passes the checker's link test and only the version
// decides the outcome. Rows about bad links pass their own url.
Json version(const char* v, const char* url = "https://downloads.example/Ovelin-Setup.exe") {
    return {{"windows_version", v}, {"windows_download_url", url}};
}

// Takes the version from the running build, so the "same version" cases need no edit when the
// version number changes. The std::string keeps the characters alive until version() has copied
// them into the JSON.
Json currentVersion() {
    const std::string current = clientVersion().toStdString();
    return version(current.c_str());
}

} // namespace

class TstUpdateChecker : public QObject {
    Q_OBJECT

    std::unique_ptr<TestEnvironment> m_env;
    // Declared after m_env, so even plain member destruction takes the panel down before the
    // environment. cleanup() keeps the same order.
    std::unique_ptr<AuthPanel> m_panel;
    UpdateChecker* m_checker = UpdateChecker::instance();

    // Stores the auth_data of the login answer as the auth token. That is separate from the
    // subscription token returned by demoToken(), which the version call carries. Needs m_panel
    // running and the new secret store in place, so init() calls it last.
    void signIn() {
        Json body = {{"email", fakepanel::kDemoEmail.toStdString()},
                     {"password", fakepanel::kDemoPassword.toStdString()}};
        const Json answer =
            runTask(apiClient().post(QStringLiteral("passport/auth/login"), std::move(body)));
        const auto data = extractData(answer);
        QVERIFY(data && data->contains("auth_data"));
        runTask(saveAuthToken(QString::fromStdString((*data)["auth_data"].get<std::string>())));
    }

    // Reads the account's current token from the panel at each call, so a test that changes the
    // account sees the change. The demo account must exist, because the lookup result is
    // dereferenced directly.
    QString demoToken() { return m_panel->state().findByEmail(fakepanel::kDemoEmail)->token; }

    // Every request the panel saw that carries `text` anywhere (path, query, headers, body).
    int requestsCarrying(const QString& text) {
        // Counts requests, not occurrences: a request with the text in both path and headers adds
        // 1. The search runs on the dumped JSON, where quotes and backslashes appear escaped.
        int n = 0;
        for (const auto& r : m_panel->state().recentRequests())
            n += QString::fromStdString(r.dump()).contains(text) ? 1 : 0;
        return n;
    }

    // The panel encrypts with the fixed "manifest-secret", while `password` is what the client
    // will try, so a test makes them differ to get an unreadable manifest. The overrides last
    // until config::resetForTest() in cleanup().
    void useManifest(bool encrypted, const QString& password) {
        m_panel->set({{"secret", "manifest-secret"}, {"update_encrypt", encrypted}});
        config::overrideForTest(QStringLiteral("update_url"),
                                m_panel->baseUrl() + QStringLiteral("/update/manifest.json"));
        config::overrideForTest(QStringLiteral("api_secret"), password);
    }

    // Runs a manual check to its end.
    void manualCheck(QObject* screen) {
        // checking() must already be true when the call returns, which shows the check began. A
        // failed macro in here leaves only this helper, so the calling test still runs its own
        // comparisons.
        m_checker->manualCheck(screen);
        QVERIFY(m_checker->checking());
        QTRY_VERIFY_WITH_TIMEOUT(!m_checker->checking(), 10000);
    }

private slots:
    // The toasts are compared as the user reads them.
    void initTestCase() {
        // Expected texts come from trId() in the tests, so they and the toasts have to be resolved
        // in the same locale.
        Localization::instance()->init();
        Localization::instance()->setLocale(QStringLiteral("en"));
    }

    void init() {
        m_env = std::make_unique<TestEnvironment>(0.01);
        // Set after the environment is built, so its constructor cannot replace these limits. At
        // 10 s, a slow machine does not turn an expected answer into a timeout.
        auto& t = mutableTimingsForTest();
        t.apiConnectTimeout = t.apiSendTimeout = t.apiReceiveTimeout = 10s;
        t.updateManifestTimeout = 10s;
        useSecretStore(std::make_shared<MemorySecretStore>());
        resetAuthTokenCacheForTest();
        m_panel = std::make_unique<AuthPanel>();
        // The checker is one instance for the whole process. Without this reset, the automatic
        // check used up by one test would stay used up in the next.
        m_checker->resetForTest();
        signIn();
    }

    // Runs after failed tests too, so overrides never leak into the next one. The panel goes first
    // and the environment last, with the resets in between.
    void cleanup() {
        m_panel.reset();
        config::resetForTest();
        resetApiClientForTest();
        resetRemoteConfigForTest();
        m_env.reset();
    }

    // `newer` is true only when target is strictly above current in its first three numbers. In
    // "1.2.9" to "1.2.10" a text comparison would put 10 before 9. In "1.2.9" to "1.10.0" the
    // minor 10 beats 2 before the patch is looked at. "v1.2.4" counts as 0.2.4, which is below
    // 1.2.3.
    void needsUpdate_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("newer");
        QTest::newRow("patch") << "1.2.3"
                               << "1.2.4" << true;
        QTest::newRow("numbers, not text") << "1.2.9"
                                           << "1.2.10" << true;
        QTest::newRow("older by number") << "1.2.10"
                                         << "1.2.9" << false;
        QTest::newRow("minor over patch") << "1.2.9"
                                          << "1.10.0" << true;
        QTest::newRow("build suffix ignored") << "1.2.3+5"
                                              << "1.2.3+9" << false;
        QTest::newRow("missing piece is 0") << "1.2"
                                            << "1.2.0" << false;
        QTest::newRow("fourth piece ignored") << "1.2.3"
                                              << "1.2.3.1" << false;
        QTest::newRow("v prefix reads as 0") << "1.2.3"
                                             << "v1.2.4" << false;
        QTest::newRow("major") << "0.9.9"
                               << "1.0.0" << true;
        QTest::newRow("same") << "2.0.0"
                              << "2.0.0" << false;
        QTest::newRow("older major") << "2.0.0"
                                     << "1.9.9" << false;
    }

    void needsUpdate() {
        QFETCH(QString, current);
        QFETCH(QString, target);
        QFETCH(bool, newer);
        QCOMPARE(UpdateChecker::needsUpdate(current, target), newer);
    }

    // The manual check ends in exactly one toast or the sheet, for each kind of answer.
    void manualCheckAnswers_data() {
        // Json can be a column type because of the metatype declaration at the top.
        QTest::addColumn<Json>("info");
        QTest::addColumn<QString>("toastKey"); // empty: the sheet
        QTest::addColumn<int>("toastKind");
        // The kind 0 is a filler: with an empty toastKey the test never compares it.
        QTest::newRow("newer") << version("99.0.0") << QString() << 0;
        QTest::newRow("same version")
            << currentVersion() << "update.already_latest_v" << int(AppToast::Success);
        // A missing version or an empty link means there is nothing to offer, so the user is told
        // the client is up to date. A version of the wrong type, as in the number row below, is a
        // failed check instead and gives an error toast.
        QTest::newRow("no version") << Json{{"windows_download_url", "https://x.example/a"}}
                                    << "update.already_latest" << int(AppToast::Success);
        QTest::newRow("empty url")
            << version("99.0.0", "") << "update.already_latest" << int(AppToast::Success);
        QTest::newRow("version is a number")
            << Json{{"windows_version", 99}, {"windows_download_url", "https://x.example/a"}}
            << "update.check_retry" << int(AppToast::Error);
        QTest::newRow("download link of another scheme")
            << version("99.0.0", "ms-appinstaller:?source=https://x.example/a")
            << "update.check_failed" << int(AppToast::Info);
        QTest::newRow("download link without host") << version("99.0.0", "https:///setup.exe")
                                                    << "update.check_failed" << int(AppToast::Info);
    }

    void manualCheckAnswers() {
        QFETCH(Json, info);
        QFETCH(QString, toastKey);
        QFETCH(int, toastKind);
        m_panel->set({{"app_version", info}});
        ScreenRecorder screen;
        QSignalSpy offered(m_checker, &UpdateChecker::updateAvailable);
        manualCheck(&screen);
        if (toastKey.isEmpty()) {
            QCOMPARE(screen.toasts.size(), 0);
            QCOMPARE(offered.size(), 1);
            // The signal's arguments are the running version, the offered version and the download
            // link, which must arrive unchanged.
            QCOMPARE(offered[0][0].toString(), clientVersion());
            QCOMPARE(offered[0][1].toString(), QStringLiteral("99.0.0"));
            QCOMPARE(offered[0][2].toString(),
                     QString::fromStdString(info["windows_download_url"].get<std::string>()));
        } else {
            QCOMPARE(offered.size(), 0);
            QCOMPARE(screen.toasts.size(), 1);
            QCOMPARE(screen.toasts[0].kind, toastKind);
            QString expected = trId(toastKey);
            // Keys ending in "_v" have a place for the version in their text, so it is filled in
            // before comparing. A new key with such a place needs the same ending.
            if (toastKey.endsWith(QLatin1String("_v")))
                expected = expected.arg(clientVersion());
            QCOMPARE(screen.toasts[0].text, expected);
        }
        // The panel's call carried the subscription token.
        QCOMPARE(m_panel->count(kVersionRoute), 1);
        // manualCheck() is given no token, unlike check(), so the checker has to find the
        // account's token itself. Exactly one request may carry it in this form.
        QCOMPARE(requestsCarrying(QStringLiteral("token=") + demoToken()), 1);
    }

    // A brand's own manifest, in clear or encrypted as a whole; a wrong password cannot
    // read it. The panel's version call is never made.
    void manifest_data() {
        QTest::addColumn<bool>("encrypted");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("offered");
        QTest::newRow("clear") << false << QString() << true;
        // A configured password must not break a manifest that arrives in clear.
        QTest::newRow("clear, password set") << false << "manifest-secret" << true;
        QTest::newRow("encrypted") << true << "manifest-secret" << true;
        QTest::newRow("encrypted, wrong password") << true << "not-the-secret" << false;
        QTest::newRow("encrypted, no password") << true << QString() << false;
    }

    void manifest() {
        QFETCH(bool, encrypted);
        QFETCH(QString, password);
        QFETCH(bool, offered);
        // "{self}" must come out as the panel's own base URL in the offered link, as the
        // comparison below expects.
        m_panel->set({{"app_version", version("99.0.0", "{self}/download/Ovelin-Setup.exe")}});
        useManifest(encrypted, password);
        ScreenRecorder screen;
        QSignalSpy offers(m_checker, &UpdateChecker::updateAvailable);
        manualCheck(&screen);
        QCOMPARE(offers.size(), offered ? 1 : 0);
        if (offered)
            QCOMPARE(offers[0][2].toString(),
                     m_panel->baseUrl() + QStringLiteral("/download/Ovelin-Setup.exe"));
        else
            QCOMPARE(screen.toasts.at(0).text, trId("update.check_failed"));
        QCOMPARE(m_panel->count(kVersionRoute), 0);
    }

    // The automatic check runs once per process, whatever it found; with a manifest the
    // subscription token goes nowhere.
    void automaticCheckRunsOnce() {
        m_panel->set({{"app_version", version("99.0.0")}});
        QObject page;
        QSignalSpy offers(m_checker, &UpdateChecker::updateAvailable);
        m_checker->check(&page, demoToken());
        QTRY_COMPARE(offers.size(), 1);
        // A different token is passed to show that the limit is per process, not per token.
        m_checker->check(&page, QStringLiteral("another-token"));
        // A call that must not happen gives nothing to wait for, so the test allows it 300 ms to
        // show up before counting.
        QTest::qWait(300);
        QCOMPARE(offers.size(), 1);
        QCOMPARE(m_panel->count(kVersionRoute), 1);
    }

    void automaticCheckWithManifestSendsNoToken() {
        m_panel->set({{"app_version", version("99.0.0")}});
        useManifest(false, QString());
        // Drops the sign-in traffic, so the counts below cover only what the check itself sends.
        // The token is then searched for bare, without "token=", to catch it in any part of a
        // request.
        m_panel->state().clearRequests();
        QObject page;
        QSignalSpy offers(m_checker, &UpdateChecker::updateAvailable);
        m_checker->check(&page, demoToken());
        QTRY_COMPARE(offers.size(), 1);
        QCOMPARE(m_panel->count(kVersionRoute), 0);
        QCOMPARE(requestsCarrying(demoToken()), 0);
        QVERIFY(requestsCarrying(QStringLiteral("/update/manifest.json")) == 1);
    }

    // Failures of the automatic check are silent; a page that is gone gets no sheet.
    void automaticCheckStaysQuiet() {
        m_panel->set({{"app_version", version("99.0.0")}});
        ScreenRecorder toasts;
        QSignalSpy offers(m_checker, &UpdateChecker::updateAvailable);
        auto page = std::make_unique<QObject>();
        m_checker->check(page.get(), demoToken());
        // The page dies while the check is under way. The request must still reach the panel, but
        // its newer version must not be offered.
        page.reset();
        QTRY_COMPARE(m_panel->count(kVersionRoute), 1);
        QTest::qWait(200);
        QCOMPARE(offers.size(), 0);

        // The first half used up the automatic check, so without a reset the second call would do
        // nothing. The panel's count goes on from 1, hence the 2 below.
        m_checker->resetForTest();
        // This time the screen stays alive, so the missing toast comes from the silence rule and
        // not from a page that is gone.
        m_checker->check(&toasts, QStringLiteral("not-a-token"));
        QTRY_COMPARE(m_panel->count(kVersionRoute), 2);
        QTest::qWait(200);
        QCOMPARE(offers.size(), 0);
        QCOMPARE(toasts.toasts.size(), 0);
    }

    // Without a subscription token nothing asks the version source.
    void manualCheckWithoutSubscription() {
        // Cleared on the panel after sign-in, so the user is still logged in but has no
        // subscription token. The check must end with its own message before any version call.
        m_panel->state().findByEmail(fakepanel::kDemoEmail)->token.clear();
        ScreenRecorder screen;
        manualCheck(&screen);
        QCOMPARE(screen.toasts.size(), 1);
        QCOMPARE(screen.toasts[0].text, trId("update.no_subscribe_info"));
        QCOMPARE(m_panel->count(kVersionRoute), 0);
    }

    // One manual check at a time; a screen that is gone gets no toast.
    void manualCheckOnceAtATimeAndQuietWhenGone() {
        m_panel->set({{"app_version", currentVersion()}});
        ScreenRecorder recorder;
        auto screen = std::make_unique<QObject>();
        m_checker->manualCheck(screen.get());
        // Made while the first check is running, so it must be ignored: the panel sees one version
        // call, not two.
        m_checker->manualCheck(screen.get());
        screen.reset();
        // The check has to finish and clear its flag even though its screen no longer exists.
        QTRY_VERIFY_WITH_TIMEOUT(!m_checker->checking(), 10000);
        QCOMPARE(m_panel->count(kVersionRoute), 1);
        QCOMPARE(recorder.toasts.size(), 0);
    }
};

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TstUpdateChecker)
#include "tst_update_checker.moc"
