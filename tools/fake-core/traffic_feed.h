#pragma once

#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace fakecore {

class TrafficCounter;

// One subscriber of "/traffic": every interval (a second unless FAKE_CORE_TRAFFIC_INTERVAL_MS
// says otherwise), starting one interval after it connects, it sends {"up":…,"down":…}
// with the bytes relayed since the previous message. Over a WebSocket each message is a
// text frame; without an upgrade the answer is a chunked stream of JSON lines, as the core
// does. Deletes itself when the client goes away.
class TrafficFeed : public QObject {
    Q_OBJECT
public:
    enum class Mode { WebSocket, Stream };
    TrafficFeed(QTcpSocket* socket, Mode mode, const TrafficCounter& counter, int intervalMs,
                QByteArray pending, QObject* parent = nullptr);

private:
    void tick();
    void onData();

    QTcpSocket* m_socket;
    Mode m_mode;
    const TrafficCounter& m_counter;
    qint64 m_lastUp;
    qint64 m_lastDown;
    QTimer m_timer;
    QByteArray m_buffer;
};

} // namespace fakecore
