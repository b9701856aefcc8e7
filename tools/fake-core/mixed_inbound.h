#pragma once

#include <QHostAddress>
#include <QObject>
#include <QString>

class QTcpServer;

namespace fakecore {

class TrafficCounter;

// The local proxy port: HTTP (CONNECT and absolute-URI requests) and SOCKS5 (CONNECT, no
// authentication) on one listening socket.
class MixedInbound : public QObject {
    Q_OBJECT
public:
    MixedInbound(TrafficCounter& counter, QObject* parent = nullptr);
    // false with `error` set when the port cannot be opened.
    bool listen(const QHostAddress& address, quint16 port, QString* error);
    // The port it listens on (the one the system chose when asked for port 0).
    quint16 port() const;
    void close();

private:
    void acceptPending();

    TrafficCounter& m_counter;
    QTcpServer* m_server;
};

} // namespace fakecore
