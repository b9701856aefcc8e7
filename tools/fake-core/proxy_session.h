#pragma once

#include "http_proxy_request.h"
#include "socks5_protocol.h"

#include <QAbstractSocket>
#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace fakecore {

class TrafficCounter;

// One connection to the mixed inbound. Its first byte tells SOCKS5 (0x05) from an HTTP
// proxy request; either way the destination is dialled directly, and once connected the
// bytes are relayed both ways and counted. The session deletes itself when both sides are
// closed.
class ProxySession : public QObject {
    Q_OBJECT
public:
    ProxySession(QTcpSocket* client, TrafficCounter& counter, QObject* parent = nullptr);

    static constexpr qsizetype kMaxHeadBytes = 64 * 1024;
    static constexpr int kConnectTimeoutMs = 10000;

private:
    enum class Stage { Sniffing, SocksGreeting, SocksRequest, HttpHead, Connecting, Relaying };

    void onClientData();
    void readSocksGreeting();
    void readSocksRequest();
    void readHttpHead();
    void dial(const QString& host, quint16 port);
    void onUpstreamConnected();
    void onDialFailed(QAbstractSocket::SocketError error);
    void startRelay();
    void pump(QTcpSocket* from, QTcpSocket* to);
    void onSideClosed(QTcpSocket* closed, QTcpSocket* other);
    void refuse(const QByteArray& answer);
    void finishIfDone();

    QTcpSocket* m_client;
    QTcpSocket* m_upstream = nullptr;
    TrafficCounter& m_counter;
    Stage m_stage = Stage::Sniffing;
    bool m_socks = false;
    HttpProxyTarget m_http;
    QByteArray m_buffer;
    QTimer m_dialTimer;
};

} // namespace fakecore
