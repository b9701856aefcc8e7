/*
 * Serves HTTP/1.1 requests from one socket strictly in turn. Incoming bytes gather in a buffer
 * until a whole request is there; it then becomes an ApiExchange, which goes to the handler and
 * blocks further parsing until it is answered. The answer travels back through send(), which
 * either closes the connection or takes up the next buffered request. A handler may instead take
 * the socket over, which ends the connection object but leaves the socket open.
 */
#include "api_connection.h"

#include <QTcpSocket>
#include <QUrlQuery>

namespace fakecore {

ApiExchange::ApiExchange(ApiConnection* connection, HttpHead head, QByteArray body)
    : QObject(connection)
    , m_connection(connection)
    , m_head(std::move(head))
    , m_body(std::move(body)) {}

QByteArray ApiExchange::rawPath() const {
    const qsizetype mark = m_head.target.indexOf('?');
    return mark < 0 ? m_head.target : m_head.target.left(mark);
}

QString ApiExchange::query(const QString& key) const {
    const qsizetype mark = m_head.target.indexOf('?');
    if (mark < 0)
        return {};
    // "+" stands for a space in a query, as the core's URL reader takes it.
    QByteArray raw = m_head.target.mid(mark + 1);
    // Must come before decoding: "a+b" becomes "a%20b" and then "a b", while a real plus sent as
    // "%2B" survives.
    raw.replace('+', "%20");
    const QUrlQuery query(QString::fromUtf8(raw));
    return query.queryItemValue(key, QUrl::FullyDecoded);
}

void ApiExchange::respond(int status, const QList<QPair<QByteArray, QByteArray>>& fields,
                          const QByteArray& body) {
    // Only the first answer counts; later ones, and those after takeSocket(), are dropped.
    if (m_answered)
        return;
    m_answered = true;
    m_connection->send(httpResponse(status, fields, body), false);
}

void ApiExchange::respondJson(int status, const nlohmann::ordered_json& body) {
    // Invalid UTF-8 is replaced, since dump() would otherwise throw on it.
    const std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    respond(status, {{"Content-Type", "application/json"}}, QByteArray::fromStdString(text + "\n"));
}

void ApiExchange::respondNoContent() {
    respond(204, {});
}

QTcpSocket* ApiExchange::takeSocket(QByteArray* pending) {
    m_answered = true;
    return m_connection->release(pending);
}

ApiConnection::ApiConnection(QTcpSocket* socket, Handler handler, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_handler(std::move(handler)) {
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &ApiConnection::onData);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    // Bytes that arrived before the connect above may not raise readyRead again, so they are read
    // here. The handler can therefore run inside this constructor.
    onData();
}

void ApiConnection::onData() {
    m_buffer.append(m_socket->readAll());
    readNext();
}

void ApiConnection::readNext() {
    if (m_current || m_ended)
        return;
    HttpHead head;
    qsizetype headLength = 0;
    switch (parseHttpHead(m_buffer, kMaxHeadBytes, &head, &headLength)) {
    case HeadStatus::NeedMore:
        return;
    case HeadStatus::Malformed:
        return fail(400);
    case HeadStatus::TooLarge:
        return fail(431);
    case HeadStatus::Complete:
        break;
    }
    // Only bodies with a Content-Length are read, so chunked ones are refused.
    if (!head.field("Transfer-Encoding").isEmpty())
        return fail(411);
    bool ok = true;
    const QByteArray lengthField = head.field("Content-Length");
    const qint64 bodyLength = lengthField.isEmpty() ? 0 : lengthField.toLongLong(&ok);
    if (!ok || bodyLength < 0)
        return fail(400);
    if (bodyLength > kMaxBodyBytes)
        return fail(413);
    // Nothing is consumed yet. With a head of 120 bytes and a body of 30, 140 buffered bytes wait
    // here, and the head is parsed anew when more arrive.
    if (m_buffer.size() < headLength + bodyLength)
        return;
    QByteArray body = m_buffer.mid(headLength, bodyLength);
    m_buffer.remove(0, headLength + bodyLength);
    m_closeAfter = head.hasToken("Connection", "close") || head.version == "HTTP/1.0";
    m_current = new ApiExchange(this, std::move(head), std::move(body));
    m_handler(m_current);
}

void ApiConnection::send(const QByteArray& response, bool close) {
    if (m_ended)
        return;
    m_socket->write(response);
    // Deleted later because the exchange is usually still running its own respond().
    if (m_current)
        m_current->deleteLater();
    m_current = nullptr;
    if (close || m_closeAfter) {
        m_ended = true;
        // Qt sends what is still to be written before it closes.
        m_socket->disconnectFromHost();
        return;
    }
    // A following request may already be buffered, and no new signal would announce it.
    readNext();
}

void ApiConnection::fail(int status) {
    send(httpResponse(status, {{"Connection", "close"}}), true);
}

QTcpSocket* ApiConnection::release(QByteArray* pending) {
    m_ended = true;
    // Otherwise the socket's later data and its disconnect would still reach this object.
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->setParent(nullptr);
    *pending = m_buffer;
    m_buffer.clear();
    QTcpSocket* socket = m_socket;
    m_socket = nullptr;
    deleteLater();
    return socket;
}

} // namespace fakecore
