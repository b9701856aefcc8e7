#pragma once

#include "http_head.h"

#include <QByteArray>
#include <QString>

namespace fakecore {

// Where a proxy request asks to go, and what to send there.
struct HttpProxyTarget {
    bool tunnel = false; // CONNECT: answer 200 and relay bytes both ways
    QString host;
    quint16 port = 0;
    // Plain requests: the head to send on to the destination (origin-form target, no
    // proxy fields, "Connection: close" so that one connection carries one exchange).
    QByteArray forwardHead;
};

// Reads the destination of a proxy request: "CONNECT host:port" or an absolute
// "http://" URI. false for anything else (the proxy answers 400).
bool readProxyTarget(const HttpHead& head, HttpProxyTarget* target);

} // namespace fakecore
