#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

namespace fakecore {

// The start line and header fields of an HTTP/1.x request, as received.
struct HttpHead {
    QByteArray method;
    QByteArray target;
    QByteArray version;
    QList<QPair<QByteArray, QByteArray>> fields; // names as sent, values trimmed

    // The first field of that name (compared ignoring case); empty when absent.
    QByteArray field(const QByteArray& name) const;
    bool hasToken(const QByteArray& name, const QByteArray& token) const;
};

enum class HeadStatus { NeedMore, Complete, Malformed, TooLarge };

// Reads a request head from the start of `buffer`. On Complete, `length` is the number of
// bytes it took, the empty line included.
HeadStatus parseHttpHead(const QByteArray& buffer, qsizetype maxLength, HttpHead* head,
                         qsizetype* length);

// A whole response: status line, the given fields, Content-Length (unless the status has
// no body or a Transfer-Encoding field is given), the body.
QByteArray httpResponse(int status, const QList<QPair<QByteArray, QByteArray>>& fields,
                        const QByteArray& body = {});
QByteArray reasonPhrase(int status);

} // namespace fakecore
