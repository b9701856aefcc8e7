#pragma once

#include "http_head.h"

#include <QObject>
#include <QPointer>

#include <nlohmann/json.hpp>

#include <functional>

class QTcpSocket;

namespace fakecore {

class ApiConnection;

// One request to the control API and the way to answer it. It may be answered later
// (a delay test); hold it in a QPointer, as it is gone when its connection drops.
class ApiExchange : public QObject {
    Q_OBJECT
public:
    ApiExchange(ApiConnection* connection, HttpHead head, QByteArray body);

    const HttpHead& head() const { return m_head; }
    const QByteArray& body() const { return m_body; }
    // The path before any "?", still percent-encoded.
    QByteArray rawPath() const;
    // The decoded value of the first query parameter of that name; empty when absent.
    QString query(const QString& key) const;

    void respond(int status, const QList<QPair<QByteArray, QByteArray>>& fields,
                 const QByteArray& body = {});
    void respondJson(int status, const nlohmann::ordered_json& body);
    void respondNoContent();
    // Takes the socket away from the connection (for a WebSocket or a streamed answer),
    // with the bytes already received after this request. The connection then ends.
    QTcpSocket* takeSocket(QByteArray* pending);

private:
    ApiConnection* m_connection;
    HttpHead m_head;
    QByteArray m_body;
    bool m_answered = false;
};

// An HTTP/1.1 connection to the control API: reads requests one after another (keep-alive),
// hands each to the handler and waits for its answer before reading the next.
class ApiConnection : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(ApiExchange*)>;
    ApiConnection(QTcpSocket* socket, Handler handler, QObject* parent = nullptr);

    static constexpr qsizetype kMaxHeadBytes = 64 * 1024;
    static constexpr qsizetype kMaxBodyBytes = 1024 * 1024;

private:
    friend class ApiExchange;
    void onData();
    void readNext();
    void send(const QByteArray& response, bool close);
    void fail(int status);
    QTcpSocket* release(QByteArray* pending);

    QTcpSocket* m_socket;
    Handler m_handler;
    QByteArray m_buffer;
    QPointer<ApiExchange> m_current;
    bool m_closeAfter = false;
    bool m_ended = false;
};

} // namespace fakecore
