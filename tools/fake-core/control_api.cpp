#include "control_api.h"

#include "api_connection.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace fakecore {

namespace {

constexpr int kListenBacklog = 4096;

} // namespace

ControlApi::ControlApi(Parts parts, Settings settings, QObject* parent)
    : QObject(parent)
    , m_parts(parts)
    , m_settings(std::move(settings))
    , m_server(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, &ControlApi::accept);
}

bool ControlApi::listen(const QHostAddress& address, quint16 port, QString* error) {
    // The real core takes the system's full backlog; the client may open dozens of
    // connections at the same moment (a delay test per node).
    m_server->setListenBacklogSize(kListenBacklog);
    if (m_server->listen(address, port))
        return true;
    *error = m_server->errorString();
    return false;
}

quint16 ControlApi::port() const {
    return m_server->serverPort();
}

void ControlApi::close() {
    m_server->close();
}

void ControlApi::accept() {
    while (QTcpSocket* socket = m_server->nextPendingConnection())
        new ApiConnection(
            socket, [this](ApiExchange* exchange) { handle(exchange); }, this);
}

void ControlApi::handle(ApiExchange* exchange) {
    if (m_settings.replyDelayMs <= 0)
        return route(exchange);
    QTimer::singleShot(m_settings.replyDelayMs, exchange, [this, exchange] { route(exchange); });
}

// The core's rule: with a secret set, a WebSocket upgrade may carry it as "token"; every
// other request needs "Authorization: Bearer <secret>".
bool ControlApi::authorized(const ApiExchange& exchange) const {
    const QByteArray secret = QByteArray::fromStdString(m_settings.secret);
    if (secret.isEmpty())
        return true;
    const QString token = exchange.query(QStringLiteral("token"));
    if (exchange.head().field("Upgrade") == "websocket" && !token.isEmpty())
        return token.toUtf8() == secret;
    const QByteArray header = exchange.head().field("Authorization");
    const qsizetype space = header.indexOf(' ');
    return space >= 0 && header.left(space) == "Bearer" && header.mid(space + 1) == secret;
}

} // namespace fakecore
