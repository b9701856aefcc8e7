// The moments after which the client checks its connection again: logind's
// PrepareForSleep(false), sent for real on a private bus, and a burst of events becoming one.
#include "platform/system_events.h"
#include "shell/timings.h"
#include "support/private_desktop_session.h"
#include "support/test_support.h"

#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

class TstSystemEvents : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        m_session = std::make_unique<PrivateDesktopSession>();
        m_dbusSend = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
        if (!m_session->ready() || m_dbusSend.isEmpty())
            QSKIP("dbus-daemon or dbus-send is not installed");
        // logind's bus is the system bus; here a private one plays it.
        SystemEvents::instance()->startOn(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
    }
    void cleanupTestCase() { m_session.reset(); }

    // Going to sleep is not a resume; waking is, and the burst after it settles into one.
    void logindResume() {
        TestEnvironment env(0.05);
        QSignalSpy resumed(SystemEvents::instance(), &SystemEvents::resumed);
        QSignalSpy settled(SystemEvents::instance(), &SystemEvents::wokeOrMoved);
        sendPrepareForSleep(true);
        QTest::qWait(300);
        QCOMPARE(resumed.size(), 0);
        sendPrepareForSleep(false);
        QTRY_COMPARE_WITH_TIMEOUT(resumed.size(), 1, 5000);
        SystemEvents::instance()->noteNetworkChange(); // the network comes back with it
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, 5000);
        QTest::qWait(int(timings().networkSettle.count()) * 3);
        QCOMPARE(settled.size(), 1);
    }

private:
    void sendPrepareForSleep(bool going) {
        QCOMPARE(QProcess::execute(
                     m_dbusSend,
                     {QStringLiteral("--session"), QStringLiteral("--type=signal"),
                      QStringLiteral("/org/freedesktop/login1"),
                      QStringLiteral("org.freedesktop.login1.Manager.PrepareForSleep"),
                      going ? QStringLiteral("boolean:true") : QStringLiteral("boolean:false")}),
                 0);
    }

    std::unique_ptr<PrivateDesktopSession> m_session;
    QString m_dbusSend;
};

QTEST_GUILESS_MAIN(TstSystemEvents)
#include "tst_system_events.moc"
