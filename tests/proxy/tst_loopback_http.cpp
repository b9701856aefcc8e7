// The control API's HTTP/1.1 exchange on a socket of the UI thread: every way a server may
// frame its answer, and the answers that are none.
#include "platform/turn_gate.h"
#include "proxy/loopback_http.h"
#include "support/task_wait.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

using namespace ovelin;
using namespace ovelin::test;
using namespace std::chrono_literals;

namespace {

// Answers every connection with `reply` once the request's head has arrived (or at once
// with `early`), then closes it unless told to keep it open. Keeps the requests it read.
class ScriptServer : public QObject {
public:
    // Written to the socket byte for byte, so a test can send half a head or no HTTP at all.
    // Empty, it leaves the client without a single byte.
    QByteArray reply;
    bool keepOpen = false;
    // An entry is what had arrived when the blank line was seen, so it holds the head for certain
    // but the body only if that came along with it.
    QList<QByteArray> requests;

    // No port is named, so the system picks a free one and `url` asks for it later.
    ScriptServer() {
        QVERIFY(m_server.listen(QHostAddress::LocalHost));
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                // Bytes gathered for this one connection. Both handlers below share them, so they
                // live on the heap until the socket disconnects.
                auto* seen = new QByteArray;
                connect(socket, &QTcpSocket::disconnected, socket, [socket, seen] {
                    delete seen;
                    // Deleted later, not here: the socket is still emitting the signal this
                    // handler answers.
                    socket->deleteLater();
                });
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, seen] {
                    seen->append(socket->readAll());
                    // A head may come in several pieces; nothing is answered until its closing
                    // blank line is there.
                    const qsizetype end = seen->indexOf("\r\n\r\n");
                    if (end < 0 || seen->isEmpty())
                        return;
                    requests.append(*seen);
                    seen->clear();
                    socket->write(reply);
                    // The socket closes only after the bytes just written have gone out, so the
                    // reply is not cut short.
                    if (!keepOpen)
                        socket->disconnectFromHost();
                });
            }
        });
    }
    QUrl url(const QString& path) const {
        // The path goes in last: a `%20` in it would count as a place marker for a later `arg`.
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path));
    }

private:
    QTcpServer m_server;
};

// Limits small enough to reach in a test: 500 ms without a byte, and 64 bytes of body against the
// 13 of the longest good one here.
LoopbackRequest getOf(const QUrl& url) {
    LoopbackRequest request;
    request.url = url;
    request.idleTimeout = 500ms;
    request.maxBodyBytes = 64;
    return request;
}

} // namespace

// Lets a test table hold the kind. It specialises a Qt template, so it has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(LoopbackHttpError::Kind)

class TstLoopbackHttp : public QObject {
    Q_OBJECT

private slots:
    void framings_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("content length")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello") << 200
            << QByteArray("hello");
        // Chunks of 3 and 2 bytes, `hel` and `lo`, join to `hello`; the chunk of size 0 ends the
        // body.
        QTest::newRow("chunked") << QByteArray(
                                        "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n"
                                        "3\r\nhel\r\n2\r\nlo\r\n0\r\n\r\n")
                                 << 200 << QByteArray("hello");
        // With neither a length nor chunks, only the server's closing marks the end. A 404 is
        // still an answer with a status, not an error.
        QTest::newRow("until the connection ends")
            << QByteArray("HTTP/1.1 404 Not Found\r\nConnection: close\r\n\r\n{\"message\":1}")
            << 404 << QByteArray("{\"message\":1}");
        QTest::newRow("no body") << QByteArray("HTTP/1.1 204 No Content\r\n\r\n") << 204
                                 << QByteArray();
    }
    void framings() {
        QFETCH(QByteArray, reply);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        ScriptServer server;
        server.reply = reply;
        const LoopbackAnswer answer =
            runTask(loopbackExchange(getOf(server.url(QStringLiteral("/a%20b?x=1")))));
        QCOMPARE(answer.status, status);
        QCOMPARE(answer.body, body);
        QCOMPARE(server.requests.size(), 1);
        // The escape and the query must reach the server as written; a decoded space would break
        // the request line.
        QVERIFY2(server.requests.first().startsWith("GET /a%20b?x=1 HTTP/1.1\r\n"),
                 server.requests.first().constData());
        QVERIFY(server.requests.first().contains("\r\nConnection: close\r\n"));
    }

    // The head and body of a request with one, as the server reads them.
    void requestWithBody() {
        ScriptServer server;
        server.reply = "HTTP/1.1 204 No Content\r\n\r\n";
        LoopbackRequest request = getOf(server.url(QStringLiteral("/proxies/x")));
        request.verb = "PUT";
        request.headers.append({QByteArray("Authorization"), QByteArray("Bearer s")});
        request.body = QByteArray(R"({"name":"x"})");
        runTask(loopbackExchange(request));
        QTRY_COMPARE(server.requests.size(), 1);
        const QByteArray seen = server.requests.first();
        QVERIFY(seen.startsWith("PUT /proxies/x HTTP/1.1\r\n"));
        QVERIFY(seen.contains("\r\nAuthorization: Bearer s\r\n"));
        // `{"name":"x"}` is 12 bytes long.
        QVERIFY(seen.contains("\r\nContent-Length: 12\r\n"));
    }

    void noAnswer_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("keepOpen");
        QTest::addColumn<LoopbackHttpError::Kind>("kind");
        using K = LoopbackHttpError::Kind;
        // The request is read, nothing is written and the connection closes. The next row differs
        // only in staying open, and there the idle limit ends the wait.
        QTest::newRow("closed without a word") << QByteArray() << false << K::NoConnection;
        QTest::newRow("silent") << QByteArray() << true << K::Silent;
        // Half a head on an open connection counts as silence, not as a malformed answer, since
        // the rest could still come.
        QTest::newRow("stops in its head")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Le") << true << K::Silent;
        QTest::newRow("not HTTP") << QByteArray("SSH-2.0-OpenSSH\r\n\r\n") << false << K::Malformed;
        // 100 bytes against the limit of 64. The connection stays open, so the error has to come
        // from the size and not from the end of the stream.
        QTest::newRow("larger than allowed")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n") + QByteArray(100, 'x')
            << true << K::TooLarge;
    }
    void noAnswer() {
        QFETCH(QByteArray, reply);
        QFETCH(bool, keepOpen);
        QFETCH(LoopbackHttpError::Kind, kind);
        ScriptServer server;
        server.reply = reply;
        server.keepOpen = keepOpen;
        try {
            runTask(loopbackExchange(getOf(server.url(QStringLiteral("/")))));
            // Reached only if the exchange returned normally.
            QFAIL("an answer came back");
        } catch (const LoopbackHttpError& e) {
            QCOMPARE(e.kind(), kind);
        }
    }

    void refusedAndWithdrawn() {
        quint16 port = 0;
        {
            // Listening for a moment finds a free port; once the probe is gone nothing answers
            // there and the connection is refused.
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::LocalHost));
            port = probe.serverPort();
        }
        try {
            runTask(
                loopbackExchange(getOf(QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(port)))));
            QFAIL("an answer came back");
        } catch (const LoopbackHttpError& e) {
            QCOMPARE(e.kind(), LoopbackHttpError::Kind::NoConnection);
        }

        ScriptServer server;
        server.keepOpen = true;
        auto group = std::make_shared<AskGroup>();
        // The group is also the timer's context, so the timer cannot fire on a group that is gone.
        QTimer::singleShot(50, group.get(), &AskGroup::withdraw);
        LoopbackRequest request = getOf(server.url(QStringLiteral("/")));
        // Far above the 5 s bound checked at the end, so an exchange that only timed out would not
        // pass for a withdrawn one.
        request.idleTimeout = 10s;
        QElapsedTimer clock;
        clock.start();
        try {
            runTask(loopbackExchange(request, group));
            QFAIL("an answer came back");
        } catch (const LoopbackHttpError& e) {
            QCOMPARE(e.kind(), LoopbackHttpError::Kind::Withdrawn);
        }
        QVERIFY(clock.elapsed() < 5000);
    }
};

QTEST_MAIN(TstLoopbackHttp)
#include "tst_loopback_http.moc"
