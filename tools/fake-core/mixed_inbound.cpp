/*
 * Opens one listening TCP socket and hands each accepted connection, with the shared traffic
 * counter, to a ProxySession of its own.
 */
#include "mixed_inbound.h"

#include "proxy_session.h"

#include <QTcpServer>
#include <QTcpSocket>

namespace fakecore {

MixedInbound::MixedInbound(TrafficCounter& counter, QObject* parent)
    : QObject(parent)
    , m_counter(counter)
    , m_server(new QTcpServer(this)) {
    connect(m_server, &QTcpServer::newConnection, this, &MixedInbound::acceptPending);
}

bool MixedInbound::listen(const QHostAddress& address, quint16 port, QString* error) {
    if (m_server->listen(address, port))
        return true;
    *error = m_server->errorString();
    return false;
}

quint16 MixedInbound::port() const {
    return m_server->serverPort();
}

void MixedInbound::close() {
    m_server->close();
}

void MixedInbound::acceptPending() {
    // One signal may stand for several waiting connections, so the queue is emptied. Sessions are
    // children of this object, not of the server, so close() does not delete them.
    while (QTcpSocket* socket = m_server->nextPendingConnection())
        new ProxySession(socket, m_counter, this);
}

} // namespace fakecore
