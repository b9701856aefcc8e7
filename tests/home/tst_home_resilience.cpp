// A core that dies under the running client, end to end: the real home path against the fake
// panel, the fake core as a real child process, and GNOME's real proxy settings on a private
// session bus. The user's own proxy must come back the moment the core is gone, and the
// core (with the proxy pointed at it) must come back by itself.
#include "home_fixture.h"

#include "app/startup_wiring.h"
#include "platform/login_items.h"
#include "platform/system_events.h"
#include "platform/system_proxy_linux.h"
#include "proxy/core_supervisor.h"
#include "shell/app_config.h"
#include "shell/preferences.h"
#include "shell/startup_app.h"
#include "support/private_desktop_session.h"
#include "tickets/ticket_diagnostics.h"

#include <QElapsedTimer>

#include <csignal>
#include <memory>

using namespace ovelin;
using namespace ovelin::test;

namespace {

const QString kProxy = QStringLiteral("org.gnome.system.proxy");
const QString kHttp = kProxy + QStringLiteral(".http");
const QString kSocks = kProxy + QStringLiteral(".socks");
const QString kFtp = kProxy + QStringLiteral(".ftp");

// What a user of the desktop sees of every key the switch touches.
struct GnomeView {
    QString mode, httpHost, httpPort, socksHost, socksPort, ftpHost, ftpPort;
    bool operator==(const GnomeView&) const = default;
};

GnomeView gnomeView(const PrivateDesktopSession& s) {
    return {s.get(kProxy, QStringLiteral("mode")), s.get(kHttp, QStringLiteral("host")),
            s.get(kHttp, QStringLiteral("port")),  s.get(kSocks, QStringLiteral("host")),
            s.get(kSocks, QStringLiteral("port")), s.get(kFtp, QStringLiteral("host")),
            s.get(kFtp, QStringLiteral("port"))};
}

const GnomeView kUsersOwn{QStringLiteral("'manual'"), QStringLiteral("'proxy.corp.example'"),
                          QStringLiteral("3128"),     QStringLiteral("'socks.corp.example'"),
                          QStringLiteral("1080"),     QStringLiteral("'ftp.corp.example'"),
                          QStringLiteral("2121")};

GnomeView pointedAtCore(int port) {
    const QString p = QString::number(port);
    return {QStringLiteral("'manual'"),
            QStringLiteral("'127.0.0.1'"),
            p,
            QStringLiteral("'127.0.0.1'"),
            p,
            QStringLiteral("''"),
            QStringLiteral("0")};
}

char* toString(const GnomeView& v) {
    return QTest::toString(
        QStringList{v.mode, v.httpHost, v.httpPort, v.socksHost, v.socksPort, v.ftpHost, v.ftpPort}
            .join(QLatin1Char(' ')));
}

// The client as started for real: the start-up wiring (which arms the supervisor) and the
// tray, no window.
struct RunningClient {
    RunningClient() {
        installStartupWiring();
        startupSteps().setupWindow = nullptr;
        startupSteps().hideWindow = nullptr;
        TrayService::init();
    }
    ~RunningClient() { startupSteps() = StartupSteps(); }
};

} // namespace

namespace QTest {
template <> char* toString(const GnomeView& v) {
    return ::toString(v);
}
} // namespace QTest

class TstHomeResilience : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_session = std::make_unique<PrivateDesktopSession>();
        if (!m_session->ready())
            QSKIP("gsettings or dbus-daemon is not installed");
    }
    void cleanupTestCase() { m_session.reset(); }

    void coreDeathRestoresTheProxyAndRestarts_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("kill -9") << int(SIGKILL) << QString();
        QTest::newRow("crash switch")
            << int(SIGUSR1) << QStringLiteral("crashing on SIGUSR1 as its fault switch");
    }
    void coreDeathRestoresTheProxyAndRestarts() {
        QFETCH(int, signalNumber);
        QFETCH(QString, lastLine);
        const PrivateDesktopSession& s = *m_session;
        setUsersOwnProxy();
        HomeFixture f;
        SystemProxy::setBackendForTest(std::make_unique<GnomeProxyBackend>(s.gsettings));
        if (signalNumber == SIGUSR1)
            qputenv("FAKE_CORE_CRASH_ON_SIGUSR1", "1");
        RunningClient client;
        f.signIn();
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        await(state._toggleHttpProxy());
        const int port = SingboxService::mixedPort().value();
        QCOMPARE(gnomeView(s), pointedAtCore(port));
        QVERIFY(TrayService::systemProxyOn());

        QStringList states;
        connect(&state, &HomePageState::connectionStateChanged, this,
                [&] { states << state.connectionState(); });
        // What the user has at the moment the client learns of the death, read right then.
        qint64 noticedAfter = -1;
        GnomeView atDeath;
        QString problemAtDeath;
        bool trayCoreAtDeath = true;
        QElapsedTimer clock;
        QObject scope; // the connection ends with this test, not with the program
        connect(CoreSupervisor::instance(), &CoreSupervisor::coreDied, &scope, [&] {
            noticedAfter = clock.elapsed();
            atDeath = gnomeView(s);
            problemAtDeath = state.coreProblem();
            trayCoreAtDeath = TrayService::coreRunning();
        });

        const QList<qint64> cores = f.core.coreProcesses();
        QCOMPARE(cores.size(), 1);
        clock.start();
        QCOMPARE(::kill(pid_t(cores.first()), signalNumber), 0);

        QTRY_VERIFY_WITH_TIMEOUT(noticedAfter >= 0, 5000);
        qInfo("user's proxy back %lld ms after the kill", noticedAfter);
        QVERIFY2(noticedAfter < 1000, "the user's proxy came back too late");
        QCOMPARE(atDeath, kUsersOwn);
        QVERIFY(states.contains(QStringLiteral("stopped")));
        QVERIFY2(problemAtDeath.contains(QString::number(signalNumber)),
                 qPrintable(problemAtDeath));
        QVERIFY(!trayCoreAtDeath);
        QVERIFY(f.logged(QStringLiteral("[CoreSupervisor] the core stopped on its own")));
        if (!lastLine.isEmpty())
            QVERIFY(f.logged(lastLine));
        // A ticket's diagnostics name the exit.
        const QString diagnostics =
            ticket_diagnostics::compose(ticket_diagnostics::collect(), {}, 8192);
        QVERIFY2(diagnostics.contains(QStringLiteral("(last exit: ")) &&
                     diagnostics.contains(QString::number(signalNumber)),
                 qPrintable(diagnostics.section(u'\n', 0, 5)));

        // Running again on the same ports, with the proxy pointed at it again.
        QTRY_VERIFY_WITH_TIMEOUT(state.coreRunning() && state.systemProxy(), 10000);
        qInfo("core running again %lld ms after the kill", clock.elapsed());
        QVERIFY(clock.elapsed() < 10000);
        QCOMPARE(SingboxService::mixedPort(), std::optional(port));
        QCOMPARE(gnomeView(s), pointedAtCore(port));
        QCOMPARE(state.coreProblem(), QString());
        QVERIFY(TrayService::coreRunning() && TrayService::systemProxyOn());
        const QList<qint64> now = f.core.coreProcesses();
        QCOMPARE(now.size(), 1);
        QVERIFY(now.first() != cores.first());
        QVERIFY(waitUntilReady(state));

        // Switching off gives back every key exactly as the user had it.
        await(state._toggleHttpProxy());
        QCOMPARE(gnomeView(s), kUsersOwn);
        QVERIFY(!SystemProxy::pointsAtCore());
    }

    // A core that keeps dying is given up on after three tries, with the reason and a retry
    // that works once the cause is gone; a stop meanwhile cancels a pending try.
    void givesUpAfterThreeTriesAndRetries() {
        HomeFixture f;
        RunningClient client;
        f.signIn();
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        await(state._toggleHttpProxy());
        const int port = SingboxService::mixedPort().value();
        QSignalSpy tries(CoreSupervisor::instance(), &CoreSupervisor::restarting);
        QSignalSpy givenUp(CoreSupervisor::instance(), &CoreSupervisor::givenUp);

        // From now on every core dies at once.
        qputenv("FAKE_CORE_EXIT_AFTER_MS", "0");
        const QList<qint64> cores = f.core.coreProcesses();
        QCOMPARE(cores.size(), 1);
        QCOMPARE(::kill(pid_t(cores.first()), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(givenUp.size() == 1, 30000);
        QCOMPARE(tries.size(), 3);
        QVERIFY(state.coreCanRetry());
        QCOMPARE(state.connectionState(), QStringLiteral("stopped"));
        QVERIFY(state.coreProblem().contains(QStringLiteral("9")));
        QCOMPARE(f.systemProxy(), QString());
        QVERIFY(!SingboxService::isRunning());
        // No fourth try comes by itself.
        QTest::qWait(int(timings().coreRestartThird.count()) * 2);
        QCOMPARE(tries.size(), 3);

        qunsetenv("FAKE_CORE_EXIT_AFTER_MS");
        state.retryCore();
        QTRY_VERIFY_WITH_TIMEOUT(state.coreRunning() && state.systemProxy(), 10000);
        QCOMPARE(f.systemProxy(), QStringLiteral("127.0.0.1:%1").arg(port));
        QVERIFY(!state.coreCanRetry());

        // Dead again, and signed out before the first try: nothing starts behind the user.
        const QList<qint64> again = f.core.coreProcesses();
        QCOMPARE(again.size(), 1);
        // The next try waits long enough for the sign-out to come first.
        mutableTimingsForTest().coreRestartSecond = 500ms;
        QSignalSpy died(CoreSupervisor::instance(), &CoreSupervisor::coreDied);
        QCOMPARE(::kill(pid_t(again.first()), SIGKILL), 0);
        QTRY_VERIFY_WITH_TIMEOUT(died.size() == 1, 5000);
        await(SingboxService::stop());
        QTest::qWait(1000);
        QCOMPARE(tries.size(), 4); // the retry's, none since
        QVERIFY(!SingboxService::isRunning());
    }

    // A data folder the start cannot write: the card says so, with the system's reason, instead
    // of "preparing" for ever; once it is fixed the retry connects.
    void unusableDataFolderIsShown() {
        HomeFixture f;
        // A leftover plain copy that cannot be removed (a folder in its place).
        QVERIFY(QDir().mkpath(f.core.plainConfigPath() + QStringLiteral("/inside")));
        f.signIn();
        HomePageState state;
        QTRY_COMPARE_WITH_TIMEOUT(state.connectionState(), QStringLiteral("stopped"), 30000);
        QVERIFY2(state.coreProblem().contains(f.core.plainConfigPath()),
                 qPrintable(state.coreProblem()));
        QVERIFY2(!state.coreProblem().contains(QStringLiteral("File exists")),
                 qPrintable(state.coreProblem()));
        QVERIFY(state.coreCanRetry());

        QVERIFY(QDir(f.core.plainConfigPath()).removeRecursively());
        state.retryCore();
        QVERIFY(waitUntilReady(state));
        QCOMPARE(state.coreProblem(), QString());
    }

    // Launch at login: the client started by the login entry signs in from the keychain and
    // puts back the last switches.
    void launchAtLoginRestoresTheLastSwitches() {
        HomeFixture f;
        f.signIn(); // the token is in the keychain from an earlier session
        RunningClient client;
        config::overrideForTest(QStringLiteral("fallback_api"), f.panel.baseUrl());
        resetApiClientForTest();
        Preferences::setBool(QStringLiteral("launch_at_login"), true);
        Preferences::setBool(QStringLiteral("last_system_proxy"), true);
        Preferences::setBool(QStringLiteral("last_enhanced_mode"), true);

        StartupApp app(nullptr);
        await(app._bootstrap());
        QCOMPARE(app.screenName(), QStringLiteral("auth"));
        QVERIFY(LoginItems::launchAtLogin()); // the start keeps the entry current
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        QVERIFY(state.systemProxy());
        QVERIFY(state.tunEnabled());
        QCOMPARE(f.systemProxy(),
                 QStringLiteral("127.0.0.1:%1").arg(SingboxService::mixedPort().value()));
        QVERIFY(TrayService::systemProxyOn());
        QVariantMap lastStart;
        for (const auto& call : f.core.host.calls())
            if (call.method == QStringLiteral("start"))
                lastStart = call.arguments;
        QCOMPARE(lastStart.value(QStringLiteral("tunMode")), QVariant(true));
        await(app._cleanupAndExit());
        QCOMPARE(f.systemProxy(), QString());
    }

    // After a resume (or a network change) the client checks the core: a healthy one gets
    // its latencies measured and the location looked up again; one that no longer answers
    // (stopped by the system) is replaced, the user's proxy given back meanwhile.
    void resumeChecksTheCore() {
        HomeFixture f;
        RunningClient client;
        f.signIn();
        HomePageState state;
        QVERIFY(waitUntilReady(state));
        QTRY_VERIFY_WITH_TIMEOUT(!state.latencyLoading(), 20000);
        await(state._toggleHttpProxy());
        const int port = SingboxService::mixedPort().value();

        const qsizetype probes = f.connectivity.requests.size();
        const qsizetype lookups = f.geolocation.requests.size();
        SystemEvents::instance()->noteResume();
        QTRY_VERIFY_WITH_TIMEOUT(f.connectivity.requests.size() > probes, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(f.geolocation.requests.size() > lookups, 10000);
        QCOMPARE(f.coreStarts(), 1);

        const QList<qint64> cores = f.core.coreProcesses();
        QCOMPARE(cores.size(), 1);
        QCOMPARE(::kill(pid_t(cores.first()), SIGSTOP), 0);
        QSignalSpy died(CoreSupervisor::instance(), &CoreSupervisor::coreDied);
        SystemEvents::instance()->noteNetworkChange();
        QTRY_VERIFY_WITH_TIMEOUT(died.size() == 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(state.coreRunning() && state.systemProxy(), 10000);
        QCOMPARE(SingboxService::mixedPort(), std::optional(port));
        QCOMPARE(f.systemProxy(), QStringLiteral("127.0.0.1:%1").arg(port));
        QTRY_VERIFY_WITH_TIMEOUT(!f.core.coreProcesses().contains(cores.first()), 10000);
    }

private:
    void setUsersOwnProxy() {
        const PrivateDesktopSession& s = *m_session;
        QVERIFY(s.set(kHttp, QStringLiteral("host"), kUsersOwn.httpHost));
        QVERIFY(s.set(kHttp, QStringLiteral("port"), kUsersOwn.httpPort));
        QVERIFY(s.set(kSocks, QStringLiteral("host"), kUsersOwn.socksHost));
        QVERIFY(s.set(kSocks, QStringLiteral("port"), kUsersOwn.socksPort));
        QVERIFY(s.set(kFtp, QStringLiteral("host"), kUsersOwn.ftpHost));
        QVERIFY(s.set(kFtp, QStringLiteral("port"), kUsersOwn.ftpPort));
        QVERIFY(s.set(kProxy, QStringLiteral("mode"), kUsersOwn.mode));
    }

    std::unique_ptr<PrivateDesktopSession> m_session;
};

QTEST_MAIN(TstHomeResilience)
#include "tst_home_resilience.moc"
