/*
 * Serves HTTP by hand over a socket: bytes gather in a buffer per connection until they form a
 * whole request, which is recorded, given to the handler and answered from a timer. All of it runs
 * on the event loop of the server's thread, so the counters need no lock, but a test must keep
 * that loop turning to get an answer. The connection is closed after the answer.
 */
#include "raw_http_server.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace ovelin::test {

namespace {

// Parses one complete request from `buffer`; false while it is incomplete.
bool parseRequest(const QByteArray& buffer, RawHttpServer::Request& request) {
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return false;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    // value() gives an empty string for a missing part, so a short request line does not read out
    // of bounds.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // The 4 is the blank line's "\r\n\r\n": with headerEnd at 50 and a length of 10, the request
    // is complete at 64 bytes.
    if (buffer.size() < headerEnd + 4 + length)
        return false;
    request.body = buffer.mid(headerEnd + 4, length);
    return true;
}

QByteArray reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 400:
        return "Bad Request";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

RawHttpServer::RawHttpServer(QObject* parent)
    : QObject(parent) {
    // Room for the dozens of connections a client may open at the same moment.
    m_server.setListenBacklogSize(1024);
    // Port 0 lets the system pick a free one, which port() then reports.
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &RawHttpServer::onConnection);
    answer(200, "{}");
}

QString RawHttpServer::address() const {
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

void RawHttpServer::answer(int status, const QByteArray& body) {
    m_handler = [status, body](const Request&) { return Response{status, body}; };
}

void RawHttpServer::onConnection() {
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // The lambda shares ownership of the buffer, which therefore lives as long as the
        // connection to readyRead.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            // A new Request for each attempt, so headers from an incomplete parse are dropped.
            Request request;
            if (!parseRequest(*buffer, request))
                return;
            buffer->clear();
            requests.append(request);
            mostPending = std::max(mostPending, ++pending);
            const Response response = m_handler(request);
            // The client may leave during the delay and its socket be deleted; the guard then
            // turns null.
            QPointer<QTcpSocket> guard(socket);
            QTimer::singleShot(response.delayMs, this, [this, guard, response] {
                // Counted down before the guard is checked, so a client that left does not stay
                // pending.
                --pending;
                if (!guard)
                    return;
                if (response.hangUp) {
                    guard->abort();
                    return;
                }
                QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' ' +
                                  reason(response.status) + "\r\n";
                head += "Content-Type: application/json\r\n";
                head += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
                head += "Connection: close\r\n\r\n";
                guard->write(head + response.body);
                // Closes only after the bytes written above have been sent, unlike abort(), which
                // drops them.
                guard->disconnectFromHost();
            });
        });
    }
}

} // namespace ovelin::test
