/*
 * Parses request heads out of a receive buffer and builds responses as bytes. parseHttpHead keeps
 * no state between calls: on NeedMore it has to be given the same bytes again with more added, and
 * on Complete the bytes past `length` belong to whatever follows the head.
 */
#include "http_head.h"

#include <QMap>

namespace fakecore {

QByteArray HttpHead::field(const QByteArray& name) const {
    for (const auto& [key, value] : fields) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool HttpHead::hasToken(const QByteArray& name, const QByteArray& token) const {
    for (const auto& [key, value] : fields) {
        if (key.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // A field may be repeated and each may hold a list, so "Connection: keep-alive, Upgrade"
        // matches the token "upgrade".
        for (const QByteArray& part : value.split(',')) {
            if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
                return true;
        }
    }
    return false;
}

HeadStatus parseHttpHead(const QByteArray& buffer, qsizetype maxLength, HttpHead* head,
                         qsizetype* length) {
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // A buffer already past the limit without the empty line is given up on, so an unending head
    // is not waited for.
    if (end < 0)
        return buffer.size() > maxLength ? HeadStatus::TooLarge : HeadStatus::NeedMore;
    // A long head can arrive whole, ending included, so the limit is tested here too.
    if (end + 4 > maxLength)
        return HeadStatus::TooLarge;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    const QList<QByteArray> start = lines.first().trimmed().split(' ');
    // The split is on single spaces, so a doubled space gives a fourth part and is refused;
    // HTTP/1.0 and HTTP/1.1 both pass.
    if (start.size() != 3 || start[0].isEmpty() || start[1].isEmpty() ||
        !start[2].startsWith("HTTP/1."))
        return HeadStatus::Malformed;
    // Filled apart, so that `head` stays untouched unless every line is well formed.
    HttpHead parsed{start[0], start[1], start[2], {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].endsWith('\r') ? lines[i].chopped(1) : lines[i];
        const qsizetype colon = line.indexOf(':');
        // 0 means an empty name and -1 no colon at all; the space test also refuses a folded line
        // that begins with a space.
        if (colon <= 0 || line.left(colon).contains(' '))
            return HeadStatus::Malformed;
        parsed.fields.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    *head = std::move(parsed);
    *length = end + 4;
    return HeadStatus::Complete;
}

QByteArray reasonPhrase(int status) {
    static const QMap<int, QByteArray> phrases = {{101, "Switching Protocols"},
                                                  {200, "OK"},
                                                  {204, "No Content"},
                                                  {400, "Bad Request"},
                                                  {401, "Unauthorized"},
                                                  {404, "Not Found"},
                                                  {405, "Method Not Allowed"},
                                                  {411, "Length Required"},
                                                  {413, "Payload Too Large"},
                                                  {431, "Request Header Fields Too Large"},
                                                  {500, "Internal Server Error"},
                                                  {502, "Bad Gateway"},
                                                  {503, "Service Unavailable"},
                                                  {504, "Gateway Timeout"}};
    return phrases.value(status, "Unknown");
}

QByteArray httpResponse(int status, const QList<QPair<QByteArray, QByteArray>>& fields,
                        const QByteArray& body) {
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    bool streamed = false;
    for (const auto& [name, value] : fields) {
        out += name + ": " + value + "\r\n";
        streamed = streamed || name.compare("Transfer-Encoding", Qt::CaseInsensitive) == 0;
    }
    // 204 and 101 have no body, and Transfer-Encoding marks the end by itself. Otherwise even an
    // empty body gets "Content-Length: 0", so the reader need not wait for the connection to
    // close.
    if (status != 204 && status != 101 && !streamed)
        out += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    out += "\r\n";
    out += body;
    return out;
}

} // namespace fakecore
