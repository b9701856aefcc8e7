// What the desktop runs at login: the reboot guard follows the system proxy exactly, and the
// client's `--restore-proxy` (the real executable, no display) puts the user's GNOME proxy
// back from the journal and exits at once; launch at login writes and removes its entry.
#include "platform/login_items.h"
#include "platform/recording_system_proxy_backend.h"
#include "platform/system_proxy.h"
#include "platform/system_proxy_linux.h"
#include "settings/settings_page_state.h"
#include "shell/app_config.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "shell/preferences.h"
#include "shell/timings.h"
#include "support/private_desktop_session.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QtTest>

#include "platform/app_paths.h"

using namespace ovelin;
using namespace ovelin::test;

namespace {

const QString kProxy = QStringLiteral("org.gnome.system.proxy");
const QString kHttp = kProxy + QStringLiteral(".http");
const QString kSocks = kProxy + QStringLiteral(".socks");

// The desktop entry's keys, as a desktop reads them.
QMap<QString, QString> entryKeys(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> keys;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            keys.insert(QString::fromUtf8(line.left(eq)), QString::fromUtf8(line.mid(eq + 1)));
    }
    return keys;
}

} // namespace

class TstLoginGuard : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_env = std::make_unique<TestEnvironment>(0.01);
        mutableTimingsForTest().systemProxyCommandTimeout = std::chrono::seconds(10);
        QVERIFY(m_base.isValid());
        setAppSupportDirectoryForTest(m_base.path());
    }
    void cleanup() {
        SystemProxy::setBackendForTest(nullptr);
        setAppSupportDirectoryForTest({});
        LoginItems::setProgramForTest({});
        m_env.reset();
    }

    // The guard exists exactly while the proxy points at the core: every way the journal
    // goes (switched off, changed by the user since, replayed at start-up) removes it.
    void guardFollowsTheProxy_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("switched off") << QStringLiteral("clear");
        QTest::newRow("changed by the user since") << QStringLiteral("user");
        QTest::newRow("replayed at the next start") << QStringLiteral("replay");
    }
    void guardFollowsTheProxy() {
        QFETCH(QString, end);
        auto backend = std::make_unique<RecordingSystemProxyBackend>();
        RecordingSystemProxyBackend* proxy = backend.get();
        SystemProxy::setBackendForTest(std::move(backend));
        LoginItems::setProgramForTest(QStringLiteral("/opt/My Apps/ovelin"));
        QVERIFY(!LoginItems::restoreGuard());

        QVERIFY(runTask(SystemProxy::enable(12450)));
        QVERIFY(LoginItems::restoreGuard());
        const auto keys = entryKeys(m_env->autostartDir() + QLatin1Char('/') + LoginItems::appId() +
                                    QStringLiteral(".restore-proxy.desktop"));
        QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
        QCOMPARE(keys.value(QStringLiteral("Exec")),
                 QStringLiteral("\"/opt/My Apps/ovelin\" --restore-proxy"));
        // Enabling again (a new port) keeps one entry.
        QVERIFY(runTask(SystemProxy::enable(12451)));
        QCOMPARE(QDir(m_env->autostartDir()).entryList(QDir::Files).size(), 1);

        if (end == QStringLiteral("clear")) {
            QVERIFY(runTask(SystemProxy::clear()));
        } else if (end == QStringLiteral("user")) {
            proxy->current = {{QStringLiteral("mode"), QStringLiteral("manual")},
                              {QStringLiteral("host"), QStringLiteral("mine")},
                              {QStringLiteral("port"), QStringLiteral("8080")}};
            QVERIFY(runTask(SystemProxy::clear()));
            QCOMPARE(proxy->current.value(QStringLiteral("host")), QStringLiteral("mine"));
        } else {
            runTask(SystemProxy::recoverFromJournal());
        }
        QVERIFY(!SystemProxy::pointsAtCore());
        QVERIFY(!LoginItems::restoreGuard());
    }

    // A restore that cannot be done keeps the journal and the entry for the next login.
    void failedRestoreKeepsTheGuard() {
        auto backend = std::make_unique<RecordingSystemProxyBackend>();
        RecordingSystemProxyBackend* proxy = backend.get();
        SystemProxy::setBackendForTest(std::move(backend));
        QVERIFY(runTask(SystemProxy::enable(12450)));
        proxy->failReads = true;
        QVERIFY(!runTask(SystemProxy::clear()));
        QVERIFY(SystemProxy::pointsAtCore());
        QVERIFY(LoginItems::restoreGuard());
    }

    // Launch at login: the entry appears with the client's path and goes when switched off.
    void launchAtLoginEntry_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << QStringLiteral("/usr/bin/ovelin")
                               << QStringLiteral("/usr/bin/ovelin");
        QTest::newRow("spaces and reserved characters")
            << QStringLiteral("/home/a b/$x\"`\\%/ovelin")
            << QStringLiteral("\"/home/a b/\\$x\\\"\\`\\\\%%/ovelin\"");
    }
    void launchAtLoginEntry() {
        QFETCH(QString, program);
        QFETCH(QString, exec);
        LoginItems::setProgramForTest(program);
        const QString path = m_env->autostartDir() + QLatin1Char('/') + LoginItems::appId() +
                             QStringLiteral(".desktop");
        QVERIFY(!LoginItems::launchAtLogin());
        QString error;
        QVERIFY(LoginItems::setLaunchAtLogin(true, &error));
        QVERIFY(QFile::exists(path));
        QCOMPARE(entryKeys(path).value(QStringLiteral("Exec")), exec);
        QVERIFY(LoginItems::launchAtLogin());
        QVERIFY(LoginItems::setLaunchAtLogin(false, &error));
        QVERIFY(!QFile::exists(path));
        QVERIFY(LoginItems::setLaunchAtLogin(false, &error)); // already off
    }

    // The settings switch: on writes the entry and remembers it, off removes both; a failure
    // leaves the switch as it was and says why.
    void settingsSwitch() {
        Localization::instance()->init();
        Localization::instance()->setLocale(QStringLiteral("en"));
        LoginItems::setProgramForTest(QStringLiteral("/usr/bin/ovelin"));
        SettingsPageState page;
        QSignalSpy changed(&page, &SettingsPageState::launchAtLoginChanged);
        QSignalSpy toasts(AppToast::instance(), &AppToast::toastRequested);
        QVERIFY(!page.launchAtLogin());
        page.setLaunchAtLogin(true);
        QVERIFY(page.launchAtLogin());
        QVERIFY(LoginItems::launchAtLogin());
        QCOMPARE(Preferences::find(QStringLiteral("launch_at_login")),
                 std::optional(QStringLiteral("true")));
        page.setLaunchAtLogin(false);
        QVERIFY(!page.launchAtLogin());
        QVERIFY(!LoginItems::launchAtLogin());
        QCOMPARE(changed.size(), 2);
        QCOMPARE(toasts.size(), 0);

        const QString blocker = m_base.filePath(QStringLiteral("blocker"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        LoginItems::setAutostartDirectoryForTest(blocker + QStringLiteral("/autostart"));
        page.setLaunchAtLogin(true);
        QVERIFY(!page.launchAtLogin());
        QCOMPARE(changed.size(), 2);
        QCOMPARE(toasts.size(), 1);
        QVERIFY(toasts.first().at(1).toString().contains(blocker));
    }

    // A folder that cannot be made says why.
    void unwritableAutostartFolderIsReported() {
        const QString blocker = m_base.filePath(QStringLiteral("not-a-folder"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        LoginItems::setAutostartDirectoryForTest(blocker + QStringLiteral("/autostart"));
        QString error;
        QVERIFY(!LoginItems::setLaunchAtLogin(true, &error));
        QVERIFY2(error.contains(QStringLiteral("autostart")), qPrintable(error));
    }

    // The login-time guard for real: the client executable, without a display, replays the
    // journal of a run that ended with the proxy on, and exits 0 at once.
    void restoreProxyCommand_data() {
        QTest::addColumn<bool>("launchAtLogin");
        QTest::newRow("guard") << false;
        QTest::newRow("launch at login on: left to the client's start") << true;
    }
    void restoreProxyCommand() {
        QFETCH(bool, launchAtLogin);
        PrivateDesktopSession session;
        if (!session.ready())
            QSKIP("gsettings or dbus-daemon is not installed");
        QTemporaryDir data;
        // The client's data folder and preferences below the private session's folders.
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        const QString title = config::value(u"title", QStringLiteral("Ovelin"));
        const QString clientData = data.path() + QStringLiteral("/Ovelin/") + title;
        setAppSupportDirectoryForTest(clientData);
        LoginItems::setAutostartDirectoryForTest(session.configHome() +
                                                 QStringLiteral("/autostart"));
        QVERIFY(session.set(kHttp, QStringLiteral("host"), QStringLiteral("'proxy.corp.example'")));
        QVERIFY(session.set(kHttp, QStringLiteral("port"), QStringLiteral("3128")));
        QVERIFY(session.set(kSocks, QStringLiteral("host"), QStringLiteral("''")));
        QVERIFY(session.set(kProxy, QStringLiteral("mode"), QStringLiteral("'manual'")));
        SystemProxy::setBackendForTest(std::make_unique<GnomeProxyBackend>(session.gsettings));
        QVERIFY(runTask(SystemProxy::enable(12450)));
        QVERIFY(LoginItems::restoreGuard());
        QCOMPARE(session.get(kSocks, QStringLiteral("port")), QStringLiteral("12450"));
        // The client's preference store: an INI file below XDG_CONFIG_HOME.
        QVERIFY(QDir().mkpath(session.configHome() + QStringLiteral("/Ovelin")));
        QFile prefs(session.configHome() + QStringLiteral("/Ovelin/preferences.ini"));
        QVERIFY(prefs.open(QIODevice::WriteOnly));
        prefs.write(launchAtLogin ? "[General]\nlaunch_at_login=true\n" : "[General]\n");
        prefs.close();
        // What Exec names, run as a login would: no display, nothing else.
        QProcess client;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QString::fromLatin1(name));
        client.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        client.start(binDir() + QStringLiteral("/ovelin"), {QStringLiteral("--restore-proxy")});
        QVERIFY(client.waitForFinished(10000));
        const qint64 took = clock.elapsed();
        qInfo("--restore-proxy took %lld ms", took);
        QCOMPARE(client.exitStatus(), QProcess::NormalExit);
        QVERIFY2(client.exitCode() == 0, client.readAllStandardError().constData());
        QVERIFY(took < 1000);
        qunsetenv("XDG_DATA_HOME");

        if (launchAtLogin) {
            // Nothing touched: the client's own start at login will do it.
            QCOMPARE(session.get(kHttp, QStringLiteral("host")), QStringLiteral("'127.0.0.1'"));
            QVERIFY(SystemProxy::pointsAtCore());
            QVERIFY(LoginItems::restoreGuard());
            return;
        }
        QCOMPARE(session.get(kProxy, QStringLiteral("mode")), QStringLiteral("'manual'"));
        QCOMPARE(session.get(kHttp, QStringLiteral("host")),
                 QStringLiteral("'proxy.corp.example'"));
        QCOMPARE(session.get(kHttp, QStringLiteral("port")), QStringLiteral("3128"));
        QCOMPARE(session.get(kSocks, QStringLiteral("host")), QStringLiteral("''"));
        QCOMPARE(session.get(kSocks, QStringLiteral("port")), QStringLiteral("0"));
        QVERIFY(!SystemProxy::pointsAtCore());
        QVERIFY(!LoginItems::restoreGuard());
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
    QTemporaryDir m_base;
};

QTEST_GUILESS_MAIN(TstLoginGuard)
#include "tst_login_guard.moc"
