#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <nlohmann/json.hpp>

namespace fakecore::test {

struct ApiAnswer {
    int status = 0; // 0: no HTTP answer
    QByteArray body;
    nlohmann::ordered_json json() const;
};

// One request to the control API at 127.0.0.1:port, waited for (the event loop runs).
// `secret` empty sends no Authorization field.
ApiAnswer apiRequest(quint16 port, const QByteArray& method, const QString& path,
                     const QString& secret = QStringLiteral("s3cret"), const QByteArray& body = {},
                     int timeoutMs = 10000);
// A path segment for a name: percent-encoded UTF-8, "/" and spaces included.
QString segment(const QString& name);

} // namespace fakecore::test
