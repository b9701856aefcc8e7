/*
 * Sends one HTTP request over a TCP socket and feeds what comes back to http_parser until there is
 * an answer or a failure. loopbackExchange creates the exchange and awaits `finished`; start
 * connects and writes, onReadable and onClosed drive the parser, and its callbacks record status,
 * body and progress in the object. Socket signals, the idle timer and a withdrawal compete to end
 * the exchange: the first to reach succeed or fail sets m_done, and later ones return without
 * effect.
 */
#include "proxy/loopback_http.h"

#include "platform/turn_gate.h"

#include <http_parser.h>

#include <QCoro/QCoroSignal>
#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>

namespace ovelin {

namespace {

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

} // namespace

const http_parser_settings& LoopbackExchange::parserSettings() {
    static const http_parser_settings settings = [] {
        http_parser_settings s;
        http_parser_settings_init(&s);
        s.on_headers_complete = &LoopbackExchange::onHeadersComplete;
        s.on_body = &LoopbackExchange::onBody;
        s.on_message_complete = &LoopbackExchange::onMessageComplete;
        return s;
    }();
    return settings;
}

LoopbackExchange::LoopbackExchange(LoopbackRequest request, QObject* parent)
    : QObject(parent)
    , m_request(std::move(request))
    , m_parser(std::make_unique<http_parser>()) {
    http_parser_init(m_parser.get(), HTTP_RESPONSE);
    m_parser->data = this;
    m_idle.setSingleShot(true);
    connect(&m_idle, &QTimer::timeout, this, [this] {
        fail(LoopbackHttpError::Kind::Silent,
             "no answer within " + std::to_string(m_request.idleTimeout.count()) + " ms");
    });
    // Every outcome, also an address that cannot be used, is reported from the event loop.
    QTimer::singleShot(0, this, &LoopbackExchange::start);
}

LoopbackExchange::~LoopbackExchange() = default;

void LoopbackExchange::start() {
    if (m_done)
        return;
    // QHostAddress parses literal addresses and looks up no names, so "localhost" is refused here,
    // and so is a URL without a port, whose port() is -1.
    const QHostAddress host(m_request.url.host());
    if (m_request.url.scheme() != QStringLiteral("http") || host.isNull() ||
        m_request.url.port() <= 0) {
        fail(LoopbackHttpError::Kind::NoConnection,
             "not a local control address: " + m_request.url.toString().toStdString());
        return;
    }
    m_socket = new QTcpSocket(this);
    m_socket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    connect(m_socket, &QTcpSocket::connected, this, [this] {
        touch();
        // A path /a with the query b=1 becomes the target /a?b=1; with no path the target is /
        // because a request line cannot leave it out.
        QByteArray target = m_request.url.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (m_request.url.hasQuery())
            target += '?' + m_request.url.query(QUrl::FullyEncoded).toLatin1();
        QByteArray head = m_request.verb + ' ' + target + " HTTP/1.1\r\nHost: " +
                          m_request.url.authority(QUrl::FullyEncoded).toLatin1() +
                          "\r\nConnection: close\r\n";
        for (const auto& [name, value] : std::as_const(m_request.headers))
            head += name + ": " + value + "\r\n";
        // An empty body still sends Content-Length: 0; the header is left out when there is no
        // body at all.
        if (m_request.body)
            head += "Content-Length: " + QByteArray::number(m_request.body->size()) + "\r\n";
        head += "\r\n";
        m_socket->write(head);
        if (m_request.body)
            m_socket->write(*m_request.body);
    });
    // Sent bytes count as movement, so a large upload is not taken for silence.
    connect(m_socket, &QTcpSocket::bytesWritten, this, &LoopbackExchange::touch);
    connect(m_socket, &QTcpSocket::readyRead, this, &LoopbackExchange::onReadable);
    connect(m_socket, &QTcpSocket::disconnected, this, &LoopbackExchange::onClosed);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError error) {
        // The server closing the connection is a normal end, since the request asks for it. The
        // disconnected signal may report the same close again, which m_done absorbs.
        if (error == QAbstractSocket::RemoteHostClosedError) {
            onClosed();
            return;
        }
        fail(LoopbackHttpError::Kind::NoConnection, m_socket->errorString().toStdString());
    });
    touch();
    m_socket->connectToHost(host, quint16(m_request.url.port()));
}

void LoopbackExchange::touch() {
    if (!m_done)
        m_idle.start(m_request.idleTimeout);
}

void LoopbackExchange::onReadable() {
    if (m_done)
        return;
    touch();
    const QByteArray chunk = m_socket->readAll();
    const size_t parsed =
        http_parser_execute(m_parser.get(), &parserSettings(), chunk.constData(), chunk.size());
    if (m_done)
        return;
    // This test must precede the error check: onMessageComplete stops the parser by returning 1,
    // which http_parser records as an error even though the answer is complete.
    if (m_messageDone) {
        succeed();
        return;
    }
    if (parsed != size_t(chunk.size()) || HTTP_PARSER_ERRNO(m_parser.get()) != HPE_OK)
        fail(LoopbackHttpError::Kind::Malformed,
             std::string("not an HTTP answer: ") +
                 http_errno_description(HTTP_PARSER_ERRNO(m_parser.get())));
}

void LoopbackExchange::onClosed() {
    if (m_done)
        return;
    // Bytes may still be waiting when the close is reported; they go to the parser first, or the
    // end of the answer would be lost.
    if (m_socket->bytesAvailable() > 0)
        onReadable();
    if (m_done)
        return;
    // An answer whose length is its connection's end ends here.
    http_parser_execute(m_parser.get(), &parserSettings(), nullptr, 0);
    if (m_done)
        return;
    // What arrived after a status line is the answer (as far as it goes).
    if (m_messageDone || m_headersDone)
        succeed();
    else
        fail(LoopbackHttpError::Kind::NoConnection, "the connection closed without an answer");
}

void LoopbackExchange::withdraw() {
    fail(LoopbackHttpError::Kind::Withdrawn, "withdrawn");
}

void LoopbackExchange::succeed() {
    if (m_done)
        return;
    m_done = true;
    m_idle.stop();
    m_answer = LoopbackAnswer{m_status, std::move(m_body)};
    if (m_socket) {
        // abort() can emit disconnected, so the socket is detached first and onClosed does not run
        // for a finished exchange. `finished` is emitted last because the waiting coroutine
        // resumes inside it and reads the result.
        m_socket->disconnect(this);
        m_socket->abort();
    }
    emit finished();
}

// May run inside http_parser_execute, when onBody finds the answer too large, so the parser must
// stay alive until that call returns; onReadable then sees m_done and leaves.
void LoopbackExchange::fail(LoopbackHttpError::Kind kind, const std::string& what) {
    if (m_done)
        return;
    m_done = true;
    m_idle.stop();
    m_failure.emplace(kind, what);
    if (m_socket) {
        m_socket->disconnect(this);
        m_socket->abort();
    }
    emit finished();
}

int LoopbackExchange::onHeadersComplete(http_parser* parser) {
    auto* self = static_cast<LoopbackExchange*>(parser->data);
    self->m_headersDone = true;
    self->m_status = int(parser->status_code);
    return 0;
}

int LoopbackExchange::onBody(http_parser* parser, const char* at, size_t length) {
    auto* self = static_cast<LoopbackExchange*>(parser->data);
    // The sum is tested before appending, so m_body stays within the limit: with a limit of 10 and
    // 8 bytes held, 2 more fit and 3 fail.
    if (self->m_body.size() + qint64(length) > self->m_request.maxBodyBytes) {
        self->fail(LoopbackHttpError::Kind::TooLarge,
                   "answer larger than " + std::to_string(self->m_request.maxBodyBytes) + " bytes");
        return 1;
    }
    self->m_body.append(at, qsizetype(length));
    return 0;
}

int LoopbackExchange::onMessageComplete(http_parser* parser) {
    auto* self = static_cast<LoopbackExchange*>(parser->data);
    self->m_messageDone = true;
    // One answer per connection: whatever follows is not read.
    return 1;
}

QCoro::Task<LoopbackAnswer> loopbackExchange(LoopbackRequest request,
                                             std::shared_ptr<const AskGroup> group) {
    // A withdrawal that came before the connect below would go unnoticed, so the group's state is
    // asked first.
    if (group && group->isWithdrawn())
        throw LoopbackHttpError(LoopbackHttpError::Kind::Withdrawn, "withdrawn");
    // The exchange resumes us from inside its own signal, where it may not be deleted.
    std::unique_ptr<LoopbackExchange, DeleteLater> exchange(
        new LoopbackExchange(std::move(request)));
    if (group)
        QObject::connect(group.get(), &AskGroup::withdrawn, exchange.get(),
                         &LoopbackExchange::withdraw);
    if (!exchange->done())
        co_await qCoro(exchange.get(), &LoopbackExchange::finished);
    if (exchange->failure())
        throw *exchange->failure();
    co_return *exchange->answer();
}

} // namespace ovelin
