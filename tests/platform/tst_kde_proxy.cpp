// KDE's real proxy keys (kioslaverc through kreadconfig5/kwriteconfig5) in a private
// configuration folder: the switch points HTTP, HTTPS and SOCKS at the core, leaves FTP
// empty, and the restore puts every key back exactly as the user had it.
#include "platform/app_paths.h"
#include "platform/system_proxy.h"
#include "platform/system_proxy_linux.h"
#include "shell/timings.h"
#include "support/private_desktop_session.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

class TstKdeProxy : public QObject {
    Q_OBJECT

private slots:
    // The session is created before the check because ready() is part of the condition. If a tool
    // or the bus is missing, the skip covers the test function as well, so its body can rely on
    // both paths being set.
    void initTestCase() {
        m_read = QStandardPaths::findExecutable(QStringLiteral("kreadconfig5"));
        m_write = QStandardPaths::findExecutable(QStringLiteral("kwriteconfig5"));
        m_session = std::make_unique<PrivateDesktopSession>();
        if (m_read.isEmpty() || m_write.isEmpty() || !m_session->ready())
            QSKIP("kreadconfig5/kwriteconfig5 or dbus-daemon is not installed");
    }
    // Ends the session while the application object still exists, and also runs after a skip.
    void cleanupTestCase() { m_session.reset(); }

    void everyKeyJournaledAndRestored() {
        TestEnvironment env(0.01);
        mutableTimingsForTest().systemProxyCommandTimeout = std::chrono::seconds(10);
        QTemporaryDir base;
        setAppSupportDirectoryForTest(base.path());
        const QMap<QString, QString> users{
            {QStringLiteral("ProxyType"), QStringLiteral("1")},
            {QStringLiteral("httpProxy"), QStringLiteral("http://proxy.corp.example 3128")},
            {QStringLiteral("httpsProxy"), QStringLiteral("http://proxy.corp.example 3128")},
            {QStringLiteral("socksProxy"), QStringLiteral("socks://socks.corp.example 1080")},
            {QStringLiteral("ftpProxy"), QStringLiteral("ftp://ftp.corp.example 2121")},
            {QStringLiteral("NoProxyFor"), QStringLiteral("*.corp")}};
        for (auto it = users.cbegin(); it != users.cend(); ++it)
            QCOMPARE(QProcess::execute(m_write,
                                       {QStringLiteral("--file"), QStringLiteral("kioslaverc"),
                                        QStringLiteral("--group"), QStringLiteral("Proxy Settings"),
                                        QStringLiteral("--key"), it.key(), it.value()}),
                     0);
        SystemProxy::setBackendForTest(std::make_unique<KdeProxyBackend>(m_read, m_write));

        QVERIFY(runTask(SystemProxy::enable(12450)));
        // The user's value was 1 too, so this shows only that it still holds; the address keys
        // below prove the change.
        QCOMPARE(key("ProxyType"), QStringLiteral("1"));
        QCOMPARE(key("httpProxy"), QStringLiteral("http://127.0.0.1 12450"));
        QCOMPARE(key("httpsProxy"), QStringLiteral("http://127.0.0.1 12450"));
        QCOMPARE(key("socksProxy"), QStringLiteral("socks://127.0.0.1 12450"));
        // QString() equals any empty string, so this accepts a key that is empty as well as one
        // that is absent.
        QCOMPARE(key("ftpProxy"), QString());

        // The same backend is still in place, so this is the ordinary way of switching off, not a
        // recovery after a crash.
        QVERIFY(runTask(SystemProxy::clear()));
        // Walks the same map that was written at the start, so a key added there is checked here
        // too, including NoProxyFor, which is not compared while the proxy is on.
        for (auto it = users.cbegin(); it != users.cend(); ++it)
            QCOMPARE(key(it.key().toLatin1().constData()), it.value());
        QVERIFY(!SystemProxy::pointsAtCore());
        SystemProxy::setBackendForTest(nullptr);
        setAppSupportDirectoryForTest({});
    }

private:
    // Reads through a new kreadconfig5 process, independently of the backend under test. A missing
    // key, like a run that prints nothing, gives an empty string.
    QString key(const char* name) const {
        QProcess process;
        process.start(m_read, {QStringLiteral("--file"), QStringLiteral("kioslaverc"),
                               QStringLiteral("--group"), QStringLiteral("Proxy Settings"),
                               QStringLiteral("--key"), QLatin1String(name)});
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QString m_read;
    QString m_write;
    std::unique_ptr<PrivateDesktopSession> m_session;
};

QTEST_GUILESS_MAIN(TstKdeProxy)
#include "tst_kde_proxy.moc"
