/*
 * Checks that switching the system proxy on replaces a user's GNOME settings and that the journal
 * alone is enough to bring them back. The setup exports a private environment, which the gsettings
 * processes started later inherit, so it has to finish before the first setting is written. The
 * single test then runs in stages that build on each other: write the user's values, enable,
 * compare, swap in a fresh backend, recover, compare again. Values are checked through separate
 * gsettings runs, so the backend is not the only witness to its own writes.
 */
#include "platform/app_paths.h"
#include "platform/system_proxy.h"
#include "platform/system_proxy_linux.h"
#include "shell/timings.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QCoro/QCoroTask>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

// GNOME's real proxy settings: gsettings → dconf, on a private session bus with a private
// configuration folder, so the developer's own desktop is never touched.
class TstGnomeProxy : public QObject {
    Q_OBJECT

private slots:
    // The folders are exported before the bus starts, so the daemon and the services it launches
    // inherit them; the bus address can follow only once the daemon has printed it. A QSKIP here
    // skips the test function too.
    void initTestCase() {
        m_gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (m_gsettings.isEmpty() || daemon.isEmpty())
            QSKIP("gsettings or dbus-daemon is not installed");
        QVERIFY(m_home.isValid());
        QDir home(m_home.path());
        QVERIFY(home.mkpath(QStringLiteral("config")) && home.mkpath(QStringLiteral("run")));
        // The XDG base directory rules ask for a runtime folder that only its owner can access,
        // mode 0700.
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toLocal8Bit());
        // An inherited value could select another backend, such as the in-memory one, whose writes
        // end with the process; a later gsettings run would then not see them.
        qunsetenv("GSETTINGS_BACKEND");

        // With --nofork the daemon stays the direct child of m_bus, so terminate() reaches it. The
        // address goes to descriptor 1, the standard output read below.
        m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")});
        QVERIFY(m_bus.waitForStarted());
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    }
    void cleanupTestCase() {
        // After a skip the bus was never started, and there is nothing to stop.
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.terminate();
            m_bus.waitForFinished(5000);
        }
    }

    void setReadBackAndRestore() {
        TestEnvironment env(0.01);
        mutableTimingsForTest().systemProxyCommandTimeout = std::chrono::seconds(10);
        QTemporaryDir base;
        setAppSupportDirectoryForTest(base.path());

        // The user's own proxy, set before the client runs.
        gsettingsSet("org.gnome.system.proxy.http", "host", "'proxy.corp.example'");
        // Values are in GVariant text form: strings carry their own single quotes, numbers do not.
        // The https keys are left unset on purpose for the check after the restore.
        gsettingsSet("org.gnome.system.proxy.http", "port", "3128");
        gsettingsSet("org.gnome.system.proxy", "ignore-hosts", "['localhost', '*.corp']");
        gsettingsSet("org.gnome.system.proxy.socks", "host", "'socks.corp.example'");
        gsettingsSet("org.gnome.system.proxy.socks", "port", "1080");
        gsettingsSet("org.gnome.system.proxy.ftp", "host", "'ftp.corp.example'");
        gsettingsSet("org.gnome.system.proxy.ftp", "port", "2121");
        gsettingsSet("org.gnome.system.proxy", "mode", "'manual'");

        auto backend = std::make_unique<GnomeProxyBackend>(m_gsettings);
        // Ownership moves to SystemProxy on the next line; this plain pointer is kept for read()
        // and is not used once another backend is set.
        GnomeProxyBackend* gnome = backend.get();
        SystemProxy::setBackendForTest(std::move(backend));

        QVERIFY(runTask(SystemProxy::enable(12450)));
        // The mode was 'manual' before as well, so this line alone does not show a switch; the
        // host and port checks do.
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "mode"), QStringLiteral("'manual'"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.http", "host"),
                 QStringLiteral("'127.0.0.1'"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.https", "port"), QStringLiteral("12450"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "ignore-hosts"),
                 QStringLiteral("['localhost', '127.0.0.0/8', '::1']"));
        // The mixed inbound speaks SOCKS5: SOCKS-only programs go through the core too, and
        // the user's FTP proxy no longer takes FTP around it.
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.socks", "host"),
                 QStringLiteral("'127.0.0.1'"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.socks", "port"), QStringLiteral("12450"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.ftp", "host"), QStringLiteral("''"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.ftp", "port"), QStringLiteral("0"));
        // Reading back gives exactly what was written: the restore depends on recognising it.
        const auto readBack = runTask(gnome->read());
        QVERIFY(readBack.has_value());
        QCOMPARE(*readBack, gnome->httpProxySnapshot(QStringLiteral("127.0.0.1"), 12450));

        // As after a crash: only the journal remembers the user's setting.
        SystemProxy::setBackendForTest(std::make_unique<GnomeProxyBackend>(m_gsettings));
        runTask(SystemProxy::recoverFromJournal());
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "mode"), QStringLiteral("'manual'"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.http", "host"),
                 QStringLiteral("'proxy.corp.example'"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.http", "port"), QStringLiteral("3128"));
        // No user value was written for https, so 12450 has to give way to the default 0.
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.https", "port"), QStringLiteral("0"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy", "ignore-hosts"),
                 QStringLiteral("['localhost', '*.corp']"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.socks", "host"),
                 QStringLiteral("'socks.corp.example'"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.socks", "port"), QStringLiteral("1080"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.ftp", "host"),
                 QStringLiteral("'ftp.corp.example'"));
        QCOMPARE(gsettingsGet("org.gnome.system.proxy.ftp", "port"), QStringLiteral("2121"));
        QVERIFY(!QFile::exists(SystemProxy::journalPath()));

        SystemProxy::setBackendForTest(nullptr);
        setAppSupportDirectoryForTest({});
    }

private:
    // No shell is involved, so the quotes inside the value reach gsettings intact. A failed
    // QCOMPARE returns from this helper only: the test is marked failed but continues.
    void gsettingsSet(const char* schema, const char* key, const char* value) {
        QCOMPARE(QProcess::execute(m_gsettings, {QStringLiteral("set"), QLatin1String(schema),
                                                 QLatin1String(key), QLatin1String(value)}),
                 0);
    }
    // Only the line end is trimmed, and strings keep their quotes. An empty setting therefore
    // reads as two quote characters, which a run that printed nothing cannot match.
    QString gsettingsGet(const char* schema, const char* key) {
        QProcess process;
        process.start(m_gsettings,
                      {QStringLiteral("get"), QLatin1String(schema), QLatin1String(key)});
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QString m_gsettings;
    // Declared before m_bus, so it is destroyed after it: the daemon is gone before its folders
    // are removed.
    QTemporaryDir m_home;
    QProcess m_bus;
};

QTEST_GUILESS_MAIN(TstGnomeProxy)
#include "tst_gnome_proxy.moc"
