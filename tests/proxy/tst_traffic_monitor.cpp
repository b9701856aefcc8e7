/*
 * Checks how TrafficMonitor turns WebSocket messages into its current traffic(), and how restarts,
 * stops and lost connections show in active(). Each test gets its own local server, whose address
 * and secret go to SingboxService before start(), which takes neither as an argument. The test
 * then speaks as the core through the accepted socket and waits with qWaitFor, which keeps the
 * event loop turning so that connections and messages can move. The monitor's state is static, so
 * cleanup stops it before the server is destroyed.
 */
#include "proxy/singbox_clash_api.h"
#include "proxy/singbox_service.h"
#include "proxy/traffic_monitor.h"
#include "shell/log_buffer.h"
#include "support/test_support.h"

#include <QSignalSpy>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// The core's "/traffic" end: accepts sockets and lets the test speak on them.
class TrafficServer : public QObject {
public:
    TrafficServer()
        : m_server(QStringLiteral("traffic"), QWebSocketServer::NonSecureMode) {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            // One signal may stand for several pending connections, so the loop drains them until
            // it gets null.
            while (QWebSocket* socket = m_server.nextPendingConnection()) {
                // The socket would otherwise belong to m_server; as a child of this object it is
                // deleted later, by the QObject base.
                socket->setParent(this);
                paths.append(socket->requestUrl().path());
                authorizations.append(socket->request().rawHeader("Authorization"));
                sockets.append(socket);
            }
        });
    }
    QString address() const { return QStringLiteral("127.0.0.1:%1").arg(m_server.serverPort()); }
    // Counts every socket accepted so far, closed ones included, so a test that restarts the feed
    // waits for 2, not 1.
    bool waitForSockets(int count) {
        return QTest::qWaitFor([&] { return sockets.size() >= count; }, 5000);
    }

    // Shares its index with paths and authorizations. A deleted socket leaves a null entry, so
    // later indexes stay valid.
    QList<QPointer<QWebSocket>> sockets;
    QStringList paths;
    QList<QByteArray> authorizations;

private:
    QWebSocketServer m_server;
};

// Returns at once if the snapshot already matches, so it proves a new sample only when expected
// differs from the present value.
bool waitForTraffic(const TrafficSnapshot& expected) {
    return QTest::qWaitFor([&] { return TrafficMonitor::traffic() == expected; }, 5000);
}

} // namespace

class TstTrafficMonitor : public QObject {
    Q_OBJECT

private slots:
    void init() {
        m_env = std::make_unique<TestEnvironment>(0.1);
        m_server = std::make_unique<TrafficServer>();
        SingboxService::resetForTest();
        SingboxService::setControlApiForTest(m_server->address(), QStringLiteral("s3cret"));
    }

    void cleanup() {
        TrafficMonitor::stop();
        SingboxService::resetForTest();
        m_server.reset();
        m_env.reset();
    }

    void followsTheSamplesWithTheSecret() {
        TrafficMonitor::start();
        QVERIFY(m_server->waitForSockets(1));
        QCOMPARE(m_server->paths.value(0), QStringLiteral("/traffic"));
        QCOMPARE(m_server->authorizations.value(0), QByteArray("Bearer s3cret"));
        m_server->sockets[0]->sendTextMessage(QStringLiteral(R"({"up":5,"down":7})"));
        QVERIFY(waitForTraffic({5, 7}));
    }

    // Odd messages never end the feed: each is read as well as it can be, or skipped.
    void readsEachMessageOnItsOwn_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<qint64>("up");
        QTest::addColumn<qint64>("down");
        // Skipped messages expect 5 and 7, the sample sent before them, because the snapshot must
        // stay as it was.
        QTest::newRow("not JSON is skipped") << "up=1" << qint64(5) << qint64(7);
        QTest::newRow("a list is skipped") << "[1,2]" << qint64(5) << qint64(7);
        QTest::newRow("missing values are 0") << R"({"up":3})" << qint64(3) << qint64(0);
        QTest::newRow("fractions are cut")
            << R"({"up":2.9,"down":1e3})" << qint64(2) << qint64(1000);
        QTest::newRow("text values are 0") << R"({"up":"9","down":null})" << qint64(0) << qint64(0);
        // 18446744073709551615 is 2^64 - 1, while qint64 ends at 2^63 - 1, so both values must
        // stop at that maximum.
        QTest::newRow("huge values are clamped")
            << R"({"up":1e300,"down":18446744073709551615})" << std::numeric_limits<qint64>::max()
            << std::numeric_limits<qint64>::max();
        // Past 2^63 a conversion is undefined; it must not wrap to the other end.
        QTest::newRow("huge values are clamped on both sides")
            << R"({"up":-1e300,"down":9.3e18})" << std::numeric_limits<qint64>::min()
            << std::numeric_limits<qint64>::max();
    }
    void readsEachMessageOnItsOwn() {
        QFETCH(QString, message);
        QFETCH(qint64, up);
        QFETCH(qint64, down);
        TrafficMonitor::start();
        QVERIFY(m_server->waitForSockets(1));
        QWebSocket* socket = m_server->sockets[0];
        socket->sendTextMessage(QStringLiteral(R"({"up":5,"down":7})"));
        QVERIFY(waitForTraffic({5, 7}));

        // Attached after {5, 7} has arrived, so that first sample is not among the recorded
        // signals.
        QSignalSpy samples(TrafficMonitor::instance(), &TrafficMonitor::trafficChanged);
        socket->sendTextMessage(message);
        // A marker afterwards proves the feed is still alive and kept the order.
        socket->sendTextMessage(QStringLiteral(R"({"up":11,"down":13})"));
        QVERIFY(waitForTraffic({11, 13}));
        QList<TrafficSnapshot> seen;
        for (const auto& arguments : samples)
            seen << arguments.first().value<TrafficSnapshot>();
        QList<TrafficSnapshot> expected;
        // A message that leaves {5, 7} in place emits nothing: "up=1" gives just {11, 13}, while
        // {"up":3} gives {3, 0} and then {11, 13}.
        if (!(TrafficSnapshot{up, down} == TrafficSnapshot{5, 7}))
            expected << TrafficSnapshot{up, down};
        expected << TrafficSnapshot{11, 13};
        QCOMPARE(seen, expected);
        QVERIFY(TrafficMonitor::active());
    }

    void secondStartClosesTheFirstSocket() {
        TrafficMonitor::start();
        QVERIFY(m_server->waitForSockets(1));
        QPointer<QWebSocket> first = m_server->sockets[0];
        TrafficMonitor::start();
        QVERIFY(m_server->waitForSockets(2));
        // The server's end may be deleted or merely disconnected by now; either counts as closed.
        QVERIFY(QTest::qWaitFor(
            [&] { return !first || first->state() == QAbstractSocket::UnconnectedState; }, 5000));
        m_server->sockets[1]->sendTextMessage(QStringLiteral(R"({"up":1,"down":2})"));
        QVERIFY(waitForTraffic({1, 2}));
        QVERIFY(TrafficMonitor::active());
    }

    void stopClosesAndResets() {
        TrafficMonitor::start();
        QVERIFY(m_server->waitForSockets(1));
        m_server->sockets[0]->sendTextMessage(QStringLiteral(R"({"up":5,"down":7})"));
        QVERIFY(waitForTraffic({5, 7}));
        QPointer<QWebSocket> socket = m_server->sockets[0];
        TrafficMonitor::stop();
        // Checked without waiting: stop() resets the snapshot and active() before it returns,
        // while the socket's closing takes turns of the event loop.
        QCOMPARE(TrafficMonitor::traffic(), TrafficSnapshot{});
        QVERIFY(!TrafficMonitor::active());
        QVERIFY(QTest::qWaitFor(
            [&] { return !socket || socket->state() == QAbstractSocket::UnconnectedState; }, 5000));
    }

    void feedEndsWhenTheCoreClosesIt() {
        TrafficMonitor::start();
        QVERIFY(m_server->waitForSockets(1));
        m_server->sockets[0]->sendTextMessage(QStringLiteral(R"({"up":5,"down":7})"));
        QVERIFY(waitForTraffic({5, 7}));
        m_server->sockets[0]->close();
        QVERIFY(QTest::qWaitFor([] { return !TrafficMonitor::active(); }, 5000));
        // By the time active() turns false the old sample must be gone too, so no stale rate stays
        // visible.
        QCOMPARE(TrafficMonitor::traffic(), TrafficSnapshot{});
    }

    void feedEndsWhenNobodyAnswers() {
        // The buffer is shared, so an error left by an earlier test could otherwise satisfy the
        // check below.
        LogBuffer::instance().clear();
        // Replaces the address set in init; m_server still listens but is not contacted. start()
        // returns normally and the failure shows later, through active() and the log.
        SingboxService::setControlApiForTest(QStringLiteral("127.0.0.1:%1").arg(freeLoopbackPort()),
                                             QStringLiteral("s3cret"));
        TrafficMonitor::start();
        QVERIFY(QTest::qWaitFor([] { return !TrafficMonitor::active(); }, 5000));
        QVERIFY(LogBuffer::instance().exportText().contains("[ClashAPI] traffic ws error: "));
    }

private:
    std::unique_ptr<TestEnvironment> m_env;
    std::unique_ptr<TrafficServer> m_server;
};

// Sockets and timers need an event loop but no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TstTrafficMonitor)
#include "tst_traffic_monitor.moc"
