/*
 * Runs SingboxBinary::updateRuleSetsViaProxy against a small HTTP proxy on loopback and checks
 * what lands in the two rule-set files and in the log. Both tests write old files into a temporary
 * support directory, point the two endpoints at a host only the proxy answers for, clear the log
 * buffer and then run the task. The redirects have to be in place before the task starts, and are
 * undone at the end of the test body. The proxy works through signals on the test's own thread, so
 * it can answer only while the event loop turns during runTask.
 */
#include "platform/app_paths.h"
#include "proxy/singbox_binary.h"
#include "shell/endpoints.h"
#include "shell/log_buffer.h"
#include "shell/timings.h"
#include "support/task_wait.h"
#include "support/test_support.h"

#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;

namespace {

// The paths are kept apart from the host because they serve twice: as the tail of the endpoint URL
// and as the key under which the proxy finds its answer.
const QString kGeoipPath = QStringLiteral("/SagerNet/sing-geoip/rule-set/geoip-cn.srs");
const QString kGeositePath = QStringLiteral("/SagerNet/sing-geosite/rule-set/geosite-cn.srs");
// Never resolved by the client: only a proxy can answer for it.
const QString kHost = QStringLiteral("http://rule-sets.invalid");

// An HTTP proxy on loopback that answers requests itself, by path. "drop" closes the
// connection without an answer, "silent" never answers, and a body pause sends the head at
// once and the body that many milliseconds later.
class AnsweringProxy : public QObject {
public:
    // The data rows fill this by position, so the order of the fields matters: {200, {}, true} is
    // a drop, {200, "NEW-GEOIP", false, true} is silent.
    struct Answer {
        int status = 200;
        QByteArray body;
        bool drop = false;
        bool silent = false;
        int bodyPauseMs = 0;
    };

    explicit AnsweringProxy(QHash<QString, Answer> answers)
        : m_answers(std::move(answers)) {
        // Port 0 lets the system pick a free port, which port() then reports.
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // As a child of this object the socket lives as long as the proxy does, so its
                // address stays a unique key in m_buffers.
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
            }
        });
    }
    quint16 port() const { return m_server.serverPort(); }
    QStringList requestLines;

private:
    void serve(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        // A request head may arrive in pieces; until its closing blank line is there, the bytes
        // wait in the buffer for the next readyRead.
        if (!buffer.contains("\r\n\r\n"))
            return;
        const QString line = QString::fromLatin1(buffer.left(buffer.indexOf("\r\n")));
        requestLines << line;
        const QString target = line.section(QLatin1Char(' '), 1, 1);
        const Answer answer = m_answers.value(QUrl(target).path(), Answer{404, {}, false});
        if (answer.drop) {
            socket->abort();
            return;
        }
        if (answer.silent)
            return;
        // The head announces the full body length before the body is sent, so during a pause the
        // client knows that more is to come.
        socket->write("HTTP/1.1 " + QByteArray::number(answer.status) +
                      " X\r\nConnection: close\r\nContent-Length: " +
                      QByteArray::number(answer.body.size()) + "\r\n\r\n");
        // The body is copied into the lambda because answer is gone when the timer fires. With the
        // socket as context, the timer does nothing once the socket is destroyed, and
        // disconnectFromHost() still sends what has been written before it closes.
        QTimer::singleShot(answer.bodyPauseMs, socket, [socket, body = answer.body] {
            socket->write(body);
            socket->disconnectFromHost();
        });
    }

    QTcpServer m_server;
    QHash<QString, Answer> m_answers;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};

// A file that can't be opened reads as empty, so comparing with non-empty bytes also proves that
// the file exists.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ruleSetLogLines() {
    // Buffered messages carry the level symbol in front of the tag.
    const QString tag = QStringLiteral("[SingboxBinary] ");
    QStringList lines;
    for (const LogEntry& entry : LogBuffer::instance().entries()) {
        const qsizetype at = entry.message.indexOf(tag);
        if (at >= 0)
            lines << entry.message.mid(at + tag.size());
    }
    return lines;
}

using Answer = AnsweringProxy::Answer;

} // namespace

// The macro needs global scope, hence its place after the namespace; it lets Answer travel as a
// test data column.
Q_DECLARE_METATYPE(Answer)

class TstRuleSetUpdate : public QObject {
    Q_OBJECT

private slots:
    void updatesThroughTheCoresProxy_data() {
        QTest::addColumn<Answer>("geoip");
        QTest::addColumn<Answer>("geosite");
        QTest::addColumn<QByteArray>("geoipAfter");
        QTest::addColumn<QByteArray>("geositeAfter");
        QTest::addColumn<QStringList>("logLines");
        QTest::newRow("both updated") << Answer{200, "NEW-GEOIP"} << Answer{200, "NEW-GEOSITE!"}
                                      << QByteArray("NEW-GEOIP") << QByteArray("NEW-GEOSITE!")
                                      << QStringList{"updated rule-set: geoip-cn.srs (9 bytes)",
                                                     "updated rule-set: geosite-cn.srs (12 bytes)"};
        // Neither the text of an error page nor an empty success may overwrite a rule set that
        // works, and neither leaves a log line.
        QTest::newRow("error status and empty body leave the files silently")
            << Answer{404, "not here"} << Answer{200, ""} << QByteArray("OLD-GEOIP")
            << QByteArray("OLD-GEOSITE") << QStringList{};
        // The third field makes the proxy drop geoip. The error text after the colon comes from
        // the network layer, so the "*" stands for whatever follows.
        QTest::newRow("a broken download does not stop the next")
            << Answer{200, {}, true} << Answer{200, "NEW-GEOSITE!"} << QByteArray("OLD-GEOIP")
            << QByteArray("NEW-GEOSITE!")
            << QStringList{"rule-set update failed for geoip-cn.srs: *",
                           "updated rule-set: geosite-cn.srs (12 bytes)"};
    }
    void updatesThroughTheCoresProxy() {
        QFETCH(Answer, geoip);
        QFETCH(Answer, geosite);
        QFETCH(QByteArray, geoipAfter);
        QFETCH(QByteArray, geositeAfter);
        QFETCH(QStringList, logLines);

        TestEnvironment env(1.0);
        QTemporaryDir base;
        setAppSupportDirectoryForTest(base.path());
        const QDir dir(base.path());
        writeFile(dir.filePath(QStringLiteral("geoip-cn.srs")), "OLD-GEOIP");
        writeFile(dir.filePath(QStringLiteral("geosite-cn.srs")), "OLD-GEOSITE");
        endpoints::setForTest(QStringLiteral("rule_set_geoip_cn"), kHost + kGeoipPath);
        endpoints::setForTest(QStringLiteral("rule_set_geosite_cn"), kHost + kGeositePath);
        AnsweringProxy proxy({{kGeoipPath, geoip}, {kGeositePath, geosite}});
        LogBuffer::instance().clear();

        runTask(SingboxBinary::updateRuleSetsViaProxy(proxy.port()));

        QCOMPARE(readFile(dir.filePath(QStringLiteral("geoip-cn.srs"))), geoipAfter);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("geosite-cn.srs"))), geositeAfter);
        // Absolute-form request lines: the requests went through the proxy, geoip first.
        // (Qt itself retries a GET whose connection was dropped.)
        QVERIFY(proxy.requestLines.size() >= 2);
        QVERIFY(proxy.requestLines.first().startsWith("GET " + kHost + kGeoipPath + " "));
        // last() and not at(1): retries of a dropped geoip request put extra lines in between, so
        // only the two ends of the list are fixed.
        QVERIFY(proxy.requestLines.last().startsWith("GET " + kHost + kGeositePath + " "));
        const QStringList logged = ruleSetLogLines();
        // Equal sizes keep logged.at(i) in range below, and for a row without lines this alone
        // proves that nothing was logged.
        QCOMPARE(logged.size(), logLines.size());
        for (int i = 0; i < logLines.size(); ++i) {
            const QString& wanted = logLines.at(i);
            QVERIFY2(wanted.endsWith(QLatin1Char('*')) ? logged.at(i).startsWith(wanted.chopped(1))
                                                       : logged.at(i) == wanted,
                     qPrintable(logged.at(i)));
        }

        endpoints::resetForTest();
        setAppSupportDirectoryForTest({});
    }

    // The time-out covers the connection (until the answer's head arrives), not pauses in
    // a body that is on its way.
    void connectionTimeOut_data() {
        QTest::addColumn<Answer>("geoip");
        QTest::addColumn<QByteArray>("geoipAfter");
        QTest::newRow("no answer within the time-out")
            << Answer{200, "NEW-GEOIP", false, true} << QByteArray("OLD-GEOIP");
        QTest::newRow("answer in time, body pauses longer than the time-out")
            << Answer{200, "NEW-GEOIP", false, false, 1200} << QByteArray("NEW-GEOIP");
    }
    void connectionTimeOut() {
        QFETCH(Answer, geoip);
        QFETCH(QByteArray, geoipAfter);
        TestEnvironment env(1.0);
        // The second row pauses its body for 1200 ms, four times this limit, so it passes only if
        // the limit stops counting once the head has arrived.
        mutableTimingsForTest().ruleSetDownloadTimeout = std::chrono::milliseconds(300);
        QTemporaryDir base;
        setAppSupportDirectoryForTest(base.path());
        const QDir dir(base.path());
        writeFile(dir.filePath(QStringLiteral("geoip-cn.srs")), "OLD-GEOIP");
        writeFile(dir.filePath(QStringLiteral("geosite-cn.srs")), "OLD-GEOSITE");
        endpoints::setForTest(QStringLiteral("rule_set_geoip_cn"), kHost + kGeoipPath);
        endpoints::setForTest(QStringLiteral("rule_set_geosite_cn"), kHost + kGeositePath);
        // geosite is answered normally in both rows, so its new content shows that the update went
        // on after geoip timed out.
        AnsweringProxy proxy({{kGeoipPath, geoip}, {kGeositePath, Answer{200, "NEW-GEOSITE!"}}});
        LogBuffer::instance().clear();

        QElapsedTimer clock;
        clock.start();
        runTask(SingboxBinary::updateRuleSetsViaProxy(proxy.port()));

        QCOMPARE(readFile(dir.filePath(QStringLiteral("geoip-cn.srs"))), geoipAfter);
        QCOMPARE(readFile(dir.filePath(QStringLiteral("geosite-cn.srs"))),
                 QByteArray("NEW-GEOSITE!"));
        if (geoip.silent) {
            QVERIFY(ruleSetLogLines().first().startsWith(
                QStringLiteral("rule-set update failed for geoip-cn.srs: ")));
            // Given up after the time-out, not after the default 15 s.
            QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
        }
        endpoints::resetForTest();
        setAppSupportDirectoryForTest({});
    }

private:
    // QVERIFY leaves a failing function with a plain return, so this helper returns void; a
    // failure is recorded, but the calling test runs on.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

QTEST_GUILESS_MAIN(TstRuleSetUpdate)
#include "tst_rule_set_update.moc"
