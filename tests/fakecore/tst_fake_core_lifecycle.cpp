// How `fake-core run` starts and ends: signals, the exit and late-API fault switches, a
// port that is taken, a refused configuration, and the cache kept across restarts.
#include "api_client.h"
#include "fake_core_process.h"
#include "sample_config.h"

#include "support/test_support.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>

using namespace fakecore::test;
using Json = nlohmann::ordered_json;

// Starts the core, lets it end by a signal or of its own accord, and checks the exit code, the
// time taken and the last error line. A test takes a configuration from freshConfig and a process
// from newCore; startAndWait is for cores expected to come up, while plain start is for those that
// may exit first or open a port late. Ports chosen by the core land in m_options and hold until
// the next start. Time limits leave some slack for slow timers.
class TstFakeCoreLifecycle : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    SampleOptions m_options;
    std::unique_ptr<FakeCoreProcess> m_core;

    // Sets both ports back to 0 and deletes the cache, so the core starts with no remembered node
    // or mode. A test of what survives a restart must call it once only, before the first start.
    QString freshConfig() {
        m_options = SampleOptions();
        m_options.baseDir = m_dir.path();
        QFile::remove(m_dir.filePath(QStringLiteral("cache.db")));
        return writeSampleConfig(m_options);
    }

    // Replacing m_core destroys the previous process object, so a reference from an earlier call
    // is no longer valid. The variables are set here because they must be in place before the
    // launch.
    FakeCoreProcess& newCore(const QList<QPair<QString, QString>>& environment = {}) {
        m_core = std::make_unique<FakeCoreProcess>();
        for (const auto& [name, value] : environment)
            m_core->environment().insert(name, value);
        return *m_core;
    }

    // Starts the core and notes the ports it chose.
    bool startAndWait(FakeCoreProcess& core, const QString& config) {
        if (!core.startAndWait(config))
            return false;
        m_options.apiPort = core.apiPort();
        m_options.mixedPort = core.mixedPort();
        return true;
    }

    // Looks at the last line only, since a running core may have logged other lines before it
    // failed. The number after the bracket is left open for the same reason: the failure may come
    // some time after the start.
    static void verifyFatalLine(const QString& standardError, const QString& fragment) {
        const QStringList lines = standardError.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY2(!lines.isEmpty() && lines.last().startsWith(QLatin1String("FATAL[")),
                 qPrintable(standardError));
        QVERIFY2(lines.last().contains(fragment), qPrintable(lines.last()));
    }

private slots:
    // Asks for no exit code, unlike the API tests, because many cores here have already ended with
    // code 1.
    void cleanup() { m_core.reset(); }

    void exitsPromptlyOnSignal_data() {
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
    }

    void exitsPromptlyOnSignal() {
        QFETCH(int, signalNumber);
        const QString config = freshConfig();
        QVERIFY(startAndWait(newCore(), config));
        // Open proxy connections and traffic feeds must not hold the exit up.
        QTcpSocket idle;
        // This connection sends nothing, so the core is left waiting for a first byte when the
        // signal arrives.
        idle.connectToHost(QHostAddress::LocalHost, m_options.mixedPort);
        QVERIFY(idle.waitForConnected(2000));
        QTcpSocket feed;
        feed.connectToHost(QHostAddress::LocalHost, m_options.apiPort);
        QVERIFY(feed.waitForConnected(2000));
        feed.write("GET /traffic?token=s3cret HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
                   "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n"
                   "Sec-WebSocket-Version: 13\r\n\r\n");
        // The handshake answer must be in before the signal is sent. Otherwise the core might stop
        // before it had an open feed, and the test would prove less than it claims.
        QVERIFY(feed.waitForReadyRead(2000));
        QVERIFY(feed.readAll().startsWith("HTTP/1.1 101"));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(m_core->stopWith(signalNumber), 0);
        QVERIFY(clock.elapsed() < 1000);
        // Both listeners must be gone, so a restart on the same ports wouldn't find them taken.
        QVERIFY(!portAccepts(m_options.apiPort));
        QVERIFY(!portAccepts(m_options.mixedPort));
    }

    void exitSwitch_data() {
        QTest::addColumn<QString>("exitAfter");
        QTest::addColumn<bool>("conditional");
        QTest::addColumn<bool>("markerExists");
        QTest::addColumn<bool>("exits");
        QTest::newRow("exit after 300 ms") << "300" << false << false << true;
        QTest::newRow("exit while the marker exists") << "300" << true << true << true;
        QTest::newRow("stay up without the marker") << "300" << true << false << false;
        // No delay is set in this row, so the existing marker is enough to end the core.
        QTest::newRow("marker alone exits at once") << QString() << true << true << true;
    }

    void exitSwitch() {
        QFETCH(QString, exitAfter);
        QFETCH(bool, conditional);
        QFETCH(bool, markerExists);
        QFETCH(bool, exits);
        const QString config = freshConfig();
        const QString marker = m_dir.filePath(QStringLiteral("cache.db"));
        if (markerExists) {
            // Opening for writing creates an empty file. Rows without a marker can rely on its
            // absence at the start, because freshConfig has just removed this same path.
            QFile file(marker);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QList<QPair<QString, QString>> environment;
        if (!exitAfter.isEmpty())
            environment.append({QStringLiteral("FAKE_CORE_EXIT_AFTER_MS"), exitAfter});
        if (conditional)
            environment.append({QStringLiteral("FAKE_CORE_EXIT_IF_EXISTS"), marker});
        FakeCoreProcess& core = newCore(environment);
        QElapsedTimer clock;
        clock.start();
        // Uses start and not startAndWait, as the core may be gone before it has reported its
        // ports.
        QVERIFY(core.start(config));
        if (!exits) {
            // Seeing the API port first proves that the core came up. It must then still run after
            // another 800 ms, well beyond the 300 ms exit delay; -1 stands for no exit in that
            // time.
            QVERIFY(core.waitForApiPort() != 0);
            QCOMPARE(core.waitForExit(800), -1);
            return;
        }
        QCOMPARE(core.waitForExit(3000), 1);
        // An empty delay converts to 0, so the bound says nothing for the marker row. For the
        // others the clock began before the launch and can't read less than the delay.
        QVERIFY(clock.elapsed() >= exitAfter.toInt());
        verifyFatalLine(core.standardError(), QStringLiteral("exiting after"));
        QFile::remove(marker);
    }

    void controlApiOpensLate() {
        const QString config = freshConfig();
        FakeCoreProcess& core =
            newCore({{QStringLiteral("FAKE_CORE_API_DELAY_MS"), QStringLiteral("800")}});
        QElapsedTimer clock;
        clock.start();
        QVERIFY(core.start(config));
        // The proxy port opens without waiting for the control API, so a client may find one ready
        // and the other not.
        QVERIFY(core.waitForMixedPort() != 0);
        // A short wait that yields 0 shows that the API isn't open yet. The longer wait after it
        // must then find the port, and together they pin the 800 ms delay from both sides.
        QCOMPARE(core.waitForApiPort(100), quint16(0));
        const quint16 apiPort = core.waitForApiPort(3000);
        QVERIFY(apiPort != 0);
        QVERIFY(clock.elapsed() >= 750);
        QCOMPARE(apiRequest(apiPort, "GET", QStringLiteral("/version")).status, 200);
    }

    void controlApiAnswersLate() {
        const QString config = freshConfig();
        QVERIFY(startAndWait(
            newCore({{QStringLiteral("FAKE_CORE_API_REPLY_DELAY_MS"), QStringLiteral("400")}}),
            config));
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(apiRequest(m_options.apiPort, "GET", QStringLiteral("/version")).status, 200);
        // The port is already open here and only the answer is held back, so a client sees a slow
        // request and not a refused connection.
        QVERIFY(clock.elapsed() >= 390);
    }

    void takenPortEndsRun() {
        // Called to reset the options and the cache. The file it writes is replaced below, once
        // the taken port is known.
        freshConfig();
        QTcpServer squatter;
        // Port 0 lets the system pick a free one. The server must stay in scope until the core has
        // exited, or the port would be free again.
        QVERIFY(squatter.listen(QHostAddress::LocalHost, 0));
        m_options.mixedPort = squatter.serverPort();
        const QString config = writeSampleConfig(m_options);
        FakeCoreProcess& core = newCore();
        QVERIFY(core.start(config));
        QCOMPARE(core.waitForExit(5000), 1);
        verifyFatalLine(core.standardError(),
                        QStringLiteral("start inbound/mixed[mixed-in]: listen tcp 127.0.0.1:%1")
                            .arg(m_options.mixedPort));
    }

    void refusedConfigurationEndsRun() {
        freshConfig();
        Json document = sampleConfig(m_options);
        // Only this reference is broken, and the document is otherwise the normal sample.
        document["route"]["final"] = "gone";
        const QString path = writeConfig(m_dir.filePath(QStringLiteral("bad.json")), document);
        FakeCoreProcess& core = newCore();
        QVERIFY(core.start(path));
        QCOMPARE(core.waitForExit(5000), 1);
        verifyFatalLine(core.standardError(),
                        QStringLiteral("route.final: outbound not found: gone"));
        // The configuration must be refused before a listener opens, so a client never sees a port
        // that appears and then vanishes.
        QVERIFY(!core.standardError().contains(QLatin1String("tcp server started")));
    }

    // With the cache file on, the core keeps the chosen node and mode across a restart.
    void cacheKeepsSelectionAndMode() {
        const QString config = freshConfig();
        QVERIFY(startAndWait(newCore(), config));
        const QString selector = QStringLiteral("/proxies/") + segment(kSelector);
        QCOMPARE(
            apiRequest(m_options.apiPort, "PUT", selector, m_options.secret, R"({"name":"node c"})")
                .status,
            204);
        QCOMPARE(apiRequest(m_options.apiPort, "PATCH", QStringLiteral("/configs"),
                            m_options.secret, R"({"mode":"global"})")
                     .status,
                 204);
        // The first core must have ended before the second starts on the same cache file, and code
        // 0 confirms an orderly stop.
        QCOMPARE(m_core->stopWith(SIGTERM), 0);

        // Reuses the path from before, since freshConfig would delete the cache. The file still
        // says port 0, so the new core may choose other ports, and startAndWait stores them for
        // the requests below.
        QVERIFY(startAndWait(newCore(), config));
        const Json group = apiRequest(m_options.apiPort, "GET", selector).json();
        QCOMPARE(QString::fromStdString(group["now"].get<std::string>()), QStringLiteral("node c"));
        const Json configs =
            apiRequest(m_options.apiPort, "GET", QStringLiteral("/configs")).json();
        QCOMPARE(QString::fromStdString(configs["mode"].get<std::string>()),
                 QStringLiteral("global"));
    }
};

QTEST_GUILESS_MAIN(TstFakeCoreLifecycle)
#include "tst_fake_core_lifecycle.moc"
