#pragma once

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <QTcpServer>

namespace fakecore::test {

// A destination server on 127.0.0.1 for requests that go through the fake core. It answers
// one request per connection:
//   /echo        the request body back
//   /bytes/N     N bytes of a fixed pattern (see patternBytes)
//   anything     "origin: <METHOD> <target>"
// HEAD gets the same status line and fields without a body. setDelayMs holds answers back.
class OriginServer : public QObject {
    Q_OBJECT
public:
    explicit OriginServer(QObject* parent = nullptr);
    quint16 port() const { return m_server.serverPort(); }
    QString url(const QString& path) const;
    void setDelayMs(int ms) { m_delayMs = ms; }
    // "<METHOD> <target>" of every request received, in order.
    const QStringList& requests() const { return m_requests; }

    static QByteArray patternBytes(qsizetype size);

private:
    void accept();

    QTcpServer m_server;
    int m_delayMs = 0;
    QStringList m_requests;
};

} // namespace fakecore::test
