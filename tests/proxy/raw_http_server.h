#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QTcpServer>

#include <functional>

namespace ovelin::test {

// A loopback HTTP/1.1 server that keeps every request exactly as it arrived (the raw
// request target, before any decoding) and answers what the test tells it to.
class RawHttpServer : public QObject {
    Q_OBJECT
public:
    struct Request {
        QByteArray method;
        QByteArray target;                    // as sent: "/proxies/%E8%8A%82?x=1"
        QMap<QByteArray, QByteArray> headers; // names lower-cased
        QByteArray body;
    };
    struct Response {
        int status = 200;
        QByteArray body;
        int delayMs = 0;     // before the answer begins
        bool hangUp = false; // close without answering
    };
    using Handler = std::function<Response(const Request&)>;

    explicit RawHttpServer(QObject* parent = nullptr);
    quint16 port() const { return m_server.serverPort(); }
    QString address() const;
    void setHandler(Handler handler) { m_handler = std::move(handler); }
    // Every answer is `body` with `status`.
    void answer(int status, const QByteArray& body);

    QList<Request> requests;
    // Requests received and not yet answered: now, and the most there ever were.
    int pending = 0;
    int mostPending = 0;

private:
    void onConnection();

    QTcpServer m_server;
    Handler m_handler;
};

} // namespace ovelin::test
