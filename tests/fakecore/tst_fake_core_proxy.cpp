// The fake core's mixed inbound: HTTP (plain and CONNECT) and SOCKS5 requests reach a
// loopback destination, large bodies arrive intact, and refusals use each protocol's answer.
#include "fake_core_process.h"
#include "origin_server.h"
#include "sample_config.h"

#include "support/test_support.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

using namespace fakecore::test;

namespace {

// Sends `request` on a socket that reaches the origin through `proxy` (Qt speaks CONNECT
// for an HTTP proxy and SOCKS5 for a SOCKS proxy) and returns everything read until the
// origin closes.
QByteArray exchangeThrough(const QNetworkProxy& proxy, const QString& host, quint16 port,
                           const QByteArray& request) {
    // Event-driven: the origin lives in this process and needs the event loop to answer.
    QTcpSocket socket;
    // The proxy has to be set before connectToHost. Qt then does the handshake inside the socket,
    // so `connected` fires only once the tunnel stands and the request is the first thing sent
    // through it.
    socket.setProxy(proxy);
    QByteArray answer;
    QObject::connect(&socket, &QTcpSocket::connected, [&] { socket.write(request); });
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { answer += socket.readAll(); });
    socket.connectToHost(host, port);
    // A failed connection ends this wait as well as a closed one, and running out of time is no
    // error here: the caller gets whatever arrived, possibly nothing, and its own checks fail on
    // it.
    QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::UnconnectedState; }, 20000);
    return answer + socket.readAll();
}

QByteArray bodyOf(const QByteArray& answer) {
    // The body starts after the first blank line: in "A\r\n\r\nB" the match is at 1 and the body
    // at 5. An answer without a blank line gives the same empty result as an empty body, and a
    // chunked body would not be decoded.
    const qsizetype end = answer.indexOf("\r\n\r\n");
    return end < 0 ? QByteArray() : answer.mid(end + 4);
}

// Raw bytes to the mixed port and what comes back before it closes (or 2 s pass).
QByteArray rawExchange(quint16 port, const QList<QByteArray>& steps) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    // An empty answer cannot pass for a refusal, since each row of refusals_data expects at least
    // two bytes.
    if (!socket.waitForConnected(2000))
        return {};
    QByteArray answer;
    // Replies are not read between steps. They collect in the socket in the order they came, so a
    // SOCKS5 row expects the greeting's answer directly followed by the request's answer.
    for (const QByteArray& step : steps) {
        socket.write(step);
        socket.waitForBytesWritten(1000);
        QTest::qWait(100);
    }
    // One deadline covers the whole loop, while each wait inside it takes at most 100 ms, so a
    // peer that keeps the connection open costs about 2 s.
    QDeadlineTimer deadline(2000);
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(100);
        answer += socket.readAll();
    }
    return answer + socket.readAll();
}

QNetworkProxy mixedProxy(QNetworkProxy::ProxyType type, quint16 port) {
    return QNetworkProxy(type, QStringLiteral("127.0.0.1"), port);
}

} // namespace

class TstFakeCoreProxy : public QObject {
    Q_OBJECT

private:
    // Declared first and so destroyed last: the directory with the core's configuration outlives
    // m_core.
    QTemporaryDir m_dir;
    OriginServer m_origin;
    FakeCoreProcess m_core;
    // Stays 0 until initTestCase has started the core.
    quint16 m_mixedPort = 0;

    // "Connection: close" asks the origin to hang up after its answer, which is what ends the wait
    // in exchangeThrough.
    QByteArray plainGet(const QString& path) const {
        return "GET " + path.toUtf8() + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
    }

private slots:
    void initTestCase() {
        SampleOptions options;
        options.baseDir = m_dir.path();
        // Qt Test skips the test functions when this check fails, so none of them runs against
        // port 0.
        QVERIFY(m_core.startAndWait(writeSampleConfig(options)));
        m_mixedPort = m_core.mixedPort();
    }

    void cleanupTestCase() { QCOMPARE(m_core.stopWith(SIGTERM), 0); }

    void plainHttpReachesOrigin() {
        QNetworkAccessManager network;
        network.setProxy(mixedProxy(QNetworkProxy::HttpProxy, m_mixedPort));
        QNetworkReply* reply =
            network.get(QNetworkRequest(QUrl(m_origin.url(QStringLiteral("/hello?x=1")))));
        // The reply finishes from the event loop, which does not run before wait(), so the signal
        // cannot be missed.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QCOMPARE(reply->readAll(), QByteArray("origin: GET /hello?x=1"));
        delete reply;
        // The origin sees an origin-form target, not the absolute URI the proxy got.
        QCOMPARE(m_origin.requests().last(), QStringLiteral("GET /hello?x=1"));
    }

    void tunnelsReachOrigin_data() {
        QTest::addColumn<int>("proxyType");
        QTest::addColumn<QString>("host");
        QTest::newRow("http connect")
            << int(QNetworkProxy::HttpProxy) << QStringLiteral("127.0.0.1");
        QTest::newRow("socks5 address")
            << int(QNetworkProxy::Socks5Proxy) << QStringLiteral("127.0.0.1");
        // Qt leaves the lookup to a SOCKS5 proxy, so the request carries the name itself and the
        // core has to resolve it.
        QTest::newRow("socks5 domain name")
            << int(QNetworkProxy::Socks5Proxy) << QStringLiteral("localhost");
    }

    void tunnelsReachOrigin() {
        QFETCH(int, proxyType);
        QFETCH(QString, host);
        const QByteArray answer =
            exchangeThrough(mixedProxy(QNetworkProxy::ProxyType(proxyType), m_mixedPort), host,
                            m_origin.port(), plainGet(QStringLiteral("/tunnel")));
        // Qt consumes the proxy's own reply to CONNECT, so this status line is the one sent
        // through the tunnel.
        QVERIFY2(answer.startsWith("HTTP/1.1 200 OK"), answer.constData());
        QCOMPARE(bodyOf(answer), QByteArray("origin: GET /tunnel"));
    }

    // Enough data that the relay must pause reading while the other side catches up.
    void largeBodiesArriveIntact_data() {
        QTest::addColumn<int>("proxyType");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("expectedBody");
        // 3145745 bytes: the 17 past 3 MiB leave the last piece short of a full power-of-two
        // buffer.
        const QByteArray upload = OriginServer::patternBytes(3 * 1024 * 1024 + 17);
        // The echoed body makes the data cross the relay in both directions; the next row loads
        // only the way back.
        QTest::newRow("upload through socks5")
            << int(QNetworkProxy::Socks5Proxy)
            << "POST /echo HTTP/1.1\r\nHost: x\r\nContent-Length: " +
                   QByteArray::number(upload.size()) + "\r\n\r\n" + upload
            << upload;
        QTest::newRow("download through connect")
            << int(QNetworkProxy::HttpProxy)
            << QByteArray("GET /bytes/5000000 HTTP/1.1\r\nHost: x\r\n\r\n")
            << OriginServer::patternBytes(5000000);
    }

    void largeBodiesArriveIntact() {
        QFETCH(int, proxyType);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, expectedBody);
        const QByteArray body =
            bodyOf(exchangeThrough(mixedProxy(QNetworkProxy::ProxyType(proxyType), m_mixedPort),
                                   QStringLiteral("127.0.0.1"), m_origin.port(), request));
        // Sizes are compared first because a cut-off transfer then shows how much arrived; the
        // contents go through QVERIFY, which does not print them.
        QCOMPARE(body.size(), expectedBody.size());
        QVERIFY(body == expectedBody);
    }

    void plainHttpCarriesRequestBody() {
        const QByteArray payload = OriginServer::patternBytes(200000);
        QNetworkAccessManager network;
        network.setProxy(mixedProxy(QNetworkProxy::HttpProxy, m_mixedPort));
        QNetworkRequest request(QUrl(m_origin.url(QStringLiteral("/echo"))));
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArray("application/octet-stream"));
        QNetworkReply* reply = network.post(request, payload);
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        QCOMPARE(reply->error(), QNetworkReply::NoError);
        QVERIFY(reply->readAll() == payload);
        delete reply;
    }

    // Byte-exact answers of both protocols when a request cannot be served.
    void refusals_data() {
        QTest::addColumn<QList<QByteArray>>("steps");
        QTest::addColumn<QByteArray>("expectedStart");
        const quint16 closed = ovelin::test::freeLoopbackPort();
        // SOCKS5 sends the port high byte first: 8080 is 0x1f90 and becomes 1f 90.
        const QByteArray closedPort = QByteArray(1, char(closed >> 8)) + char(closed & 0xff);
        // The lengths are given because these texts hold zero bytes, at which a plain C string
        // would end. The greeting says version 5, one method, no authentication.
        const QByteArray greeting("\x05\x01\x00", 3);
        const QByteArray ok("\x05\x00", 2);
        // Command 1 is CONNECT and address type 1 is IPv4, here 127.0.0.1. After the accepted
        // greeting, reply code 5 means connection refused.
        QTest::newRow("socks5 destination refuses")
            << QList<QByteArray>{greeting,
                                 QByteArray("\x05\x01\x00\x01\x7f\x00\x00\x01", 8) + closedPort}
            << ok + QByteArray("\x05\x05", 2);
        // Method 2 is user name and password; ff answers that no offered method is acceptable.
        QTest::newRow("socks5 client offers only a password")
            << QList<QByteArray>{QByteArray("\x05\x01\x02", 3)} << QByteArray("\x05\xff", 2);
        // Command 3 asks for a UDP relay, and reply code 7 means command not supported.
        QTest::newRow("socks5 udp associate")
            << QList<QByteArray>{greeting,
                                 QByteArray("\x05\x03\x00\x01\x7f\x00\x00\x01\x00\x35", 10)}
            << ok + QByteArray("\x05\x07", 2);
        QTest::newRow("http destination refuses")
            << QList<QByteArray>{"GET http://127.0.0.1:" + QByteArray::number(closed) +
                                 "/ HTTP/1.1\r\n\r\n"}
            << QByteArray("HTTP/1.1 502 ");
        QTest::newRow("http connect destination refuses")
            << QList<QByteArray>{"CONNECT 127.0.0.1:" + QByteArray::number(closed) +
                                 " HTTP/1.1\r\n\r\n"}
            << QByteArray("HTTP/1.1 502 ");
        // The target has no host part, as sent to an origin, and the Host header must not stand in
        // for it.
        QTest::newRow("http request that is not for a proxy")
            << QList<QByteArray>{QByteArray("GET /index.html HTTP/1.1\r\nHost: x\r\n\r\n")}
            << QByteArray("HTTP/1.1 400 ");
    }

    void refusals() {
        QFETCH(QList<QByteArray>, steps);
        QFETCH(QByteArray, expectedStart);
        // Only the start is compared, so the bound address after a SOCKS5 reply code and the text
        // after an HTTP status may vary.
        const QByteArray answer = rawExchange(m_mixedPort, steps);
        QVERIFY2(answer.startsWith(expectedStart), answer.toHex().constData());
    }
};

QTEST_GUILESS_MAIN(TstFakeCoreProxy)
#include "tst_fake_core_proxy.moc"
