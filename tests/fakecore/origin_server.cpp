/*
 * Accepts local TCP connections, reads one HTTP request from each, records it and answers after an
 * optional delay. Bytes gather in a buffer per connection until header and body are complete; only
 * then is the answer built from method, target and body. Everything runs on the event loop, so a
 * test must keep that loop running to get an answer.
 */
#include "origin_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace fakecore::test {

namespace {

QByteArray answerFor(const QByteArray& method, const QByteArray& target, const QByteArray& body) {
    QByteArray content;
    if (target == "/echo")
        content = body;
    else if (target.startsWith("/bytes/"))
        content = OriginServer::patternBytes(target.mid(7).toLongLong());
    else
        content = "origin: " + method + ' ' + target;
    QByteArray answer = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\n"
                        "Connection: close\r\nContent-Length: " +
                        QByteArray::number(content.size()) + "\r\n\r\n";
    // HEAD still carries the Content-Length of the content that is left out.
    return method == "HEAD" ? answer : answer + content;
}

} // namespace

OriginServer::OriginServer(QObject* parent)
    : QObject(parent) {
    // Port 0 lets the system pick a free port, which port() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &OriginServer::accept);
}

QString OriginServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

QByteArray OriginServer::patternBytes(qsizetype size) {
    QByteArray bytes(size, Qt::Uninitialized);
    // The values run from 0 to 250 and start again. Since 251 divides no power of two, losing or
    // shifting a block of such a size, say 4096 bytes, changes what follows.
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(i % 251);
    return bytes;
}

void OriginServer::accept() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The lambda holds the buffer, so it lives across partial reads of this connection.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QList<QByteArray> start = lines.first().trimmed().split(' ');
            qsizetype length = 0;
            for (const QByteArray& line : lines) {
                if (line.toLower().startsWith("content-length:"))
                    length = line.mid(15).trimmed().toLongLong();
            }
            // The body may arrive after the header. With the header ending at offset 60 and a
            // length of 5, nothing happens before 69 bytes are there; without a length field the
            // body counts as empty.
            if (start.size() < 2 || buffer->size() < end + 4 + length)
                return;
            // Further bytes no longer reach this handler, so a connection is recorded and answered
            // once.
            disconnect(socket, &QTcpSocket::readyRead, this, nullptr);
            m_requests.append(QString::fromUtf8(start[0] + ' ' + start[1]));
            const QByteArray answer = answerFor(start[0], start[1], buffer->mid(end + 4, length));
            // The client may leave during the delay, and the socket then deletes itself; the guard
            // turns null and the answer is dropped.
            QPointer<QTcpSocket> guard(socket);
            QTimer::singleShot(m_delayMs, this, [guard, answer] {
                if (!guard)
                    return;
                guard->write(answer);
                // Closes only after the pending answer has been written out.
                guard->disconnectFromHost();
            });
        });
    }
}

} // namespace fakecore::test
