/*
 * Works out where a proxy request wants to go: CONNECT gives just a host and port, while an
 * absolute http URI also gets a rewritten head for the destination. The target may be partly
 * filled when the result is false, so it is to be read after true alone.
 */
#include "http_proxy_request.h"

#include "net_address.h"

#include <QUrl>

namespace fakecore {

namespace {

bool readAuthority(const QByteArray& authority, QString* host, quint16* port) {
    // The last colon splits off the port, so "[::1]:443" gives host "::1" and port 443.
    const qsizetype colon = authority.lastIndexOf(':');
    if (colon <= 0 || !parsePort(authority.mid(colon + 1).toStdString(), port) || *port == 0)
        return false;
    QByteArray name = authority.left(colon);
    if (name.startsWith('[') && name.endsWith(']'))
        name = name.mid(1, name.size() - 2);
    *host = QString::fromUtf8(name);
    return !host->isEmpty();
}

bool isHopByHop(const QByteArray& name) {
    static const QByteArray dropped[] = {"proxy-connection", "proxy-authorization", "connection",
                                         "keep-alive"};
    for (const QByteArray& d : dropped) {
        if (name.compare(d, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QByteArray forwardHeadOf(const HttpHead& head, const QUrl& url) {
    QByteArray target = url.path(QUrl::FullyEncoded).toUtf8();
    // A URI may end at its host, but the request line still needs a target.
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toUtf8();
    QByteArray out = head.method + ' ' + target + ' ' + head.version + "\r\n";
    for (const auto& [name, value] : head.fields) {
        if (!isHopByHop(name))
            out += name + ": " + value + "\r\n";
    }
    // Takes the place of the Connection field dropped above, so a client's keep-alive does not
    // reach the destination.
    out += "Connection: close\r\n\r\n";
    return out;
}

} // namespace

bool readProxyTarget(const HttpHead& head, HttpProxyTarget* target) {
    if (head.method == "CONNECT") {
        target->tunnel = true;
        return readAuthority(head.target, &target->host, &target->port);
    }
    const QUrl url(QString::fromUtf8(head.target), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("http") || url.host().isEmpty())
        return false;
    target->tunnel = false;
    target->host = url.host();
    // 80 applies when the URI names no port; an explicit 0 is refused.
    const int port = url.port(80);
    if (port <= 0)
        return false;
    target->port = static_cast<quint16>(port);
    target->forwardHead = forwardHeadOf(head, url);
    return true;
}

} // namespace fakecore
