/*
 * Carries one proxied connection through a small state machine. The client's bytes gather in
 * m_buffer until a SOCKS5 or HTTP head parses, dial opens the upstream socket, and the relay then
 * copies between the two. m_stage decides what arriving data and socket errors mean. Flow control
 * rests on bytesWritten: as one side's queue drains, pump resumes reading from the other. Refusals
 * go through refuse and hang-ups through onSideClosed, and both end in finishIfDone.
 */
#include "proxy_session.h"

#include "traffic_counter.h"

#include <QNetworkProxy>
#include <QTcpSocket>

namespace fakecore {

namespace {

// Past this much data waiting to be written on one side, reading from the other pauses, so
// a fast sender cannot fill memory while a slow receiver catches up.
constexpr qint64 kHighWaterBytes = 512 * 1024;
// The limit is tested before each read, so while the sender is connected a queue can pass
// kHighWaterBytes by up to one chunk, to just under 576 KiB.
constexpr qint64 kChunkBytes = 64 * 1024;

QByteArray plainAnswer(int status) {
    return httpResponse(status, {{"Connection", "close"}, {"Content-Type", "text/plain"}},
                        reasonPhrase(status) + "\n");
}

} // namespace

ProxySession::ProxySession(QTcpSocket* client, TrafficCounter& counter, QObject* parent)
    : QObject(parent)
    , m_client(client)
    , m_counter(counter) {
    // The session owns the client socket from here on, so deleting the session deletes it too.
    m_client->setParent(this);
    m_dialTimer.setSingleShot(true);
    m_dialTimer.setInterval(kConnectTimeoutMs);
    connect(&m_dialTimer, &QTimer::timeout, this,
            [this] { onDialFailed(QAbstractSocket::SocketTimeoutError); });
    connect(m_client, &QTcpSocket::readyRead, this, &ProxySession::onClientData);
    connect(m_client, &QTcpSocket::disconnected, this,
            [this] { onSideClosed(m_client, m_upstream); });
    // Handshake replies raise bytesWritten as well, when m_upstream may still be null, hence the
    // stage test.
    connect(m_client, &QTcpSocket::bytesWritten, this, [this] {
        if (m_stage == Stage::Relaying)
            pump(m_upstream, m_client);
    });
    // Bytes that arrived before the connections above were made will not raise readyRead again.
    if (m_client->bytesAvailable() > 0)
        onClientData();
}

void ProxySession::onClientData() {
    if (m_stage == Stage::Relaying)
        return pump(m_client, m_upstream);
    if (m_stage == Stage::Connecting) // early data stays in the socket until the relay starts
        return;
    // One byte past the limit is let in (65,537 in all), so that parseHttpHead, which is given the
    // limit, can see it exceeded. The rest waits in the socket.
    m_buffer.append(m_client->read(kMaxHeadBytes + 1 - m_buffer.size()));
    if (m_stage == Stage::Sniffing && !m_buffer.isEmpty()) {
        m_socks = m_buffer.at(0) == socks5::kVersion;
        m_stage = m_socks ? Stage::SocksGreeting : Stage::HttpHead;
    }
    // These are separate tests rather than a chain because each reader may advance m_stage: a
    // greeting and request sent together are both handled in this one call. After a refusal the
    // stage is Sniffing, which skips the remaining readers.
    if (m_stage == Stage::SocksGreeting)
        readSocksGreeting();
    if (m_stage == Stage::SocksRequest)
        readSocksRequest();
    if (m_stage == Stage::HttpHead)
        readHttpHead();
}

void ProxySession::readSocksGreeting() {
    qsizetype length = 0;
    bool noAuth = false;
    switch (socks5::parseGreeting(m_buffer, &length, &noAuth)) {
    case socks5::Parse::NeedMore:
        return;
    case socks5::Parse::Malformed:
        return refuse({});
    case socks5::Parse::Complete:
        break;
    }
    // Only the greeting is dropped; the request may already follow it in the buffer.
    m_buffer.remove(0, length);
    if (!noAuth) // the inbound asks for no credentials and offers nothing else
        return refuse(QByteArray("\x05\xff", 2));
    m_client->write(QByteArray("\x05\x00", 2));
    m_stage = Stage::SocksRequest;
}

void ProxySession::readSocksRequest() {
    qsizetype length = 0;
    socks5::Request request;
    switch (socks5::parseRequest(m_buffer, &length, &request)) {
    case socks5::Parse::NeedMore:
        return;
    case socks5::Parse::Malformed:
        return refuse(socks5::reply(socks5::AddressTypeNotSupported));
    case socks5::Parse::Complete:
        break;
    }
    // Anything after the request is early payload, which startRelay sends upstream first.
    m_buffer.remove(0, length);
    if (request.command != 0x01)
        return refuse(socks5::reply(socks5::CommandNotSupported));
    dial(request.host, request.port);
}

void ProxySession::readHttpHead() {
    HttpHead head;
    qsizetype length = 0;
    switch (parseHttpHead(m_buffer, kMaxHeadBytes, &head, &length)) {
    case HeadStatus::NeedMore:
        return;
    case HeadStatus::TooLarge:
        return refuse(plainAnswer(431));
    case HeadStatus::Malformed:
        return refuse(plainAnswer(400));
    case HeadStatus::Complete:
        break;
    }
    // m_http is kept as a member because onUpstreamConnected needs its tunnel flag and forwardHead
    // after the dial.
    if (!readProxyTarget(head, &m_http))
        return refuse(plainAnswer(400));
    m_buffer.remove(0, length);
    dial(m_http.host, m_http.port);
}

void ProxySession::dial(const QString& host, quint16 port) {
    m_stage = Stage::Connecting;
    m_upstream = new QTcpSocket(this);
    // Without this the socket would follow a proxy set for the whole application.
    m_upstream->setProxy(QNetworkProxy::NoProxy);
    connect(m_upstream, &QTcpSocket::connected, this, &ProxySession::onUpstreamConnected);
    connect(m_upstream, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) {
                // Errors can also come once the relay runs, such as the remote end closing; the
                // disconnected signal deals with those.
                if (m_stage == Stage::Connecting)
                    onDialFailed(error);
            });
    // Started before connectToHost, so the ten seconds cover the name lookup too.
    m_dialTimer.start();
    m_upstream->connectToHost(host, port);
}

// The success answer is queued before startRelay, so it precedes any byte from the destination. A
// plain HTTP request gets none: its forwardHead goes in front of the buffered bytes, and the
// destination's own response is the answer.
void ProxySession::onUpstreamConnected() {
    m_dialTimer.stop();
    if (m_socks)
        m_client->write(socks5::reply(socks5::Succeeded));
    else if (m_http.tunnel)
        m_client->write("HTTP/1.1 200 Connection established\r\n\r\n");
    else
        m_buffer.prepend(m_http.forwardHead);
    startRelay();
}

void ProxySession::onDialFailed(QAbstractSocket::SocketError error) {
    m_dialTimer.stop();
    m_stage = Stage::Sniffing; // no more relaying for this session
    m_upstream->abort();
    if (!m_socks)
        return refuse(plainAnswer(502));
    // The dial timer passes SocketTimeoutError, so a timeout is reported like a failed lookup.
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return refuse(socks5::reply(socks5::ConnectionRefused));
    case QAbstractSocket::HostNotFoundError:
    case QAbstractSocket::SocketTimeoutError:
        return refuse(socks5::reply(socks5::HostUnreachable));
    default:
        return refuse(socks5::reply(socks5::GeneralFailure));
    }
}

void ProxySession::startRelay() {
    m_stage = Stage::Relaying;
    connect(m_upstream, &QTcpSocket::readyRead, this, [this] { pump(m_upstream, m_client); });
    connect(m_upstream, &QTcpSocket::bytesWritten, this, [this] { pump(m_client, m_upstream); });
    connect(m_upstream, &QTcpSocket::disconnected, this,
            [this] { onSideClosed(m_upstream, m_client); });
    // These bytes came before whatever is still in the client socket, so they must go first. They
    // bypass pump and are therefore counted here.
    if (!m_buffer.isEmpty()) {
        m_counter.addUp(m_buffer.size());
        m_upstream->write(m_buffer);
        m_buffer.clear();
    }
    // Data that arrived while dialling has already raised its readyRead, so both directions are
    // started by hand.
    pump(m_client, m_upstream);
    pump(m_upstream, m_client);
}

void ProxySession::pump(QTcpSocket* from, QTcpSocket* to) {
    // A sender that is no longer connected may give no later chance to read, so its remaining
    // bytes are all taken now, whatever the receiver's queue.
    const bool drain = from->state() != QAbstractSocket::ConnectedState;
    const bool receiverGone = to->state() != QAbstractSocket::ConnectedState &&
                              to->state() != QAbstractSocket::ClosingState;
    while (from->bytesAvailable() > 0 && (drain || to->bytesToWrite() < kHighWaterBytes)) {
        const QByteArray chunk = from->read(kChunkBytes);
        // Reading without writing empties the sender and ends the loop; dropped bytes are not
        // counted.
        if (receiverGone)
            continue;
        if (from == m_client)
            m_counter.addUp(chunk.size());
        else
            m_counter.addDown(chunk.size());
        to->write(chunk);
    }
}

// One side hung up: pass on what it still had to say, then close the other side once
// its pending data is written.
void ProxySession::onSideClosed(QTcpSocket* closed, QTcpSocket* other) {
    const bool relaying = m_stage == Stage::Relaying;
    if (!relaying) {
        m_dialTimer.stop();
        m_stage = Stage::Sniffing;
    }
    // This must come before disconnectFromHost, which still sends what is queued by then.
    if (relaying && other)
        pump(closed, other);
    // When the other side later reports its own closing, this side is already unconnected, so the
    // exchange stops there.
    if (other && other->state() != QAbstractSocket::UnconnectedState) {
        if (relaying)
            other->disconnectFromHost();
        else
            other->abort();
    }
    finishIfDone();
}

void ProxySession::refuse(const QByteArray& answer) {
    m_stage = Stage::Sniffing;
    // With the stage back at Sniffing, later client data would otherwise be parsed as a new
    // handshake.
    disconnect(m_client, &QTcpSocket::readyRead, this, nullptr);
    if (!answer.isEmpty())
        m_client->write(answer);
    m_client->disconnectFromHost();
    finishIfDone();
}

void ProxySession::finishIfDone() {
    const bool clientDone = m_client->state() == QAbstractSocket::UnconnectedState;
    const bool upstreamDone =
        !m_upstream || m_upstream->state() == QAbstractSocket::UnconnectedState;
    // Deletion is deferred because this can run inside a signal of a socket the session owns;
    // reaching it twice is harmless.
    if (clientDone && upstreamDone)
        deleteLater();
}

} // namespace fakecore
