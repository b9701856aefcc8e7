/*
 * Reports relayed traffic to one subscriber by sampling the shared counter on a timer and sending
 * the difference from the previous sample. Input from the client goes through onData, which
 * discards it in Stream mode and parses it as frames in WebSocket mode. The counter is held by
 * reference and must outlive the feed.
 */
#include "traffic_feed.h"

#include "traffic_counter.h"
#include "websocket_frames.h"

#include <QTcpSocket>

namespace fakecore {

namespace {

constexpr qint64 kMaxClientFrameBytes = 64 * 1024;

} // namespace

TrafficFeed::TrafficFeed(QTcpSocket* socket, Mode mode, const TrafficCounter& counter,
                         int intervalMs, QByteArray pending, QObject* parent)
    : QObject(parent)
    , m_socket(socket)
    , m_mode(mode)
    , m_counter(counter)
    , m_lastUp(counter.up())
    , m_lastDown(counter.down())
    , m_buffer(std::move(pending)) {
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::disconnected, this, &QObject::deleteLater);
    connect(m_socket, &QTcpSocket::readyRead, this, &TrafficFeed::onData);
    connect(&m_timer, &QTimer::timeout, this, &TrafficFeed::tick);
    m_timer.start(intervalMs);
    // A socket that has already closed will not emit disconnected again, so the feed must schedule
    // its own deletion.
    if (m_socket->state() != QAbstractSocket::ConnectedState)
        deleteLater();
    else if (!m_buffer.isEmpty() || m_socket->bytesAvailable() > 0)
        onData();
}

void TrafficFeed::tick() {
    const qint64 up = m_counter.up();
    const qint64 down = m_counter.down();
    const QByteArray message = QStringLiteral("{\"up\":%1,\"down\":%2}\n")
                                   .arg(up - m_lastUp)
                                   .arg(down - m_lastDown)
                                   .toUtf8();
    // The sampled values are stored, not read again, so successive differences add up to the exact
    // total.
    m_lastUp = up;
    m_lastDown = down;
    if (m_mode == Mode::WebSocket)
        m_socket->write(websocket::frame(websocket::Text, message));
    else
        m_socket->write(QByteArray::number(message.size(), 16) + "\r\n" + message + "\r\n");
}

// Only WebSocket control frames matter from the client: a ping is answered, a close is
// echoed and ends the feed.
void TrafficFeed::onData() {
    m_buffer.append(m_socket->readAll());
    if (m_mode == Mode::Stream)
        return m_buffer.clear();
    // One read can hold several frames, or part of one; an unfinished frame stays in m_buffer for
    // the next call.
    for (;;) {
        websocket::Frame frame;
        qsizetype length = 0;
        const auto status =
            websocket::parseClientFrame(m_buffer, kMaxClientFrameBytes, &frame, &length);
        if (status == websocket::Parse::NeedMore)
            return;
        if (status == websocket::Parse::Malformed) {
            m_timer.stop();
            m_socket->abort();
            return deleteLater();
        }
        m_buffer.remove(0, length);
        if (frame.opcode == websocket::Ping) {
            m_socket->write(websocket::frame(websocket::Pong, frame.payload));
        } else if (frame.opcode == websocket::Close) {
            // Stopped first, so that no text frame follows the close frame.
            m_timer.stop();
            // The first two payload bytes are the close status code; an empty payload is echoed
            // empty.
            m_socket->write(websocket::frame(websocket::Close, frame.payload.left(2)));
            m_socket->disconnectFromHost();
            return;
        }
    }
}

} // namespace fakecore
