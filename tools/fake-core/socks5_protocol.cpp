/*
 * Parses the two client messages of a SOCKS5 handshake and builds the server's reply. Both parsers
 * work on a growing buffer without consuming it: they set their outputs only on Complete, and the
 * caller then removes the reported length.
 */
#include "socks5_protocol.h"

#include <QHostAddress>
#include <QtEndian>

#include <algorithm>

namespace fakecore::socks5 {

namespace {

quint8 byteAt(const QByteArray& buffer, qsizetype i) {
    return static_cast<quint8>(buffer.at(i));
}

} // namespace

Parse parseGreeting(const QByteArray& buffer, qsizetype* length, bool* noAuthOffered) {
    if (buffer.size() < 2)
        return Parse::NeedMore;
    if (buffer.at(0) != kVersion || byteAt(buffer, 1) == 0)
        return Parse::Malformed;
    // Two fixed bytes plus one per method: 05 01 00 gives a total of 3.
    const qsizetype total = 2 + byteAt(buffer, 1);
    if (buffer.size() < total)
        return Parse::NeedMore;
    *noAuthOffered = buffer.mid(2, total - 2).contains('\0');
    *length = total;
    return Parse::Complete;
}

Parse parseRequest(const QByteArray& buffer, qsizetype* length, Request* request) {
    // The fifth byte is the length of a domain name, or the first byte of an IP address.
    if (buffer.size() < 5)
        return Parse::NeedMore;
    if (buffer.at(0) != kVersion || buffer.at(2) != 0)
        return Parse::Malformed;
    qsizetype addressLength = 0;
    qsizetype addressStart = 4;
    switch (byteAt(buffer, 3)) {
    case 0x01:
        addressLength = 4;
        break;
    case 0x04:
        addressLength = 16;
        break;
    case 0x03:
        addressLength = byteAt(buffer, 4);
        addressStart = 5;
        if (addressLength == 0)
            return Parse::Malformed;
        break;
    default:
        return Parse::Malformed;
    }
    // The last 2 is the port. IPv4 gives 4 + 4 + 2 = 10, and an 11-character name gives 5 + 11 + 2
    // = 18.
    const qsizetype total = addressStart + addressLength + 2;
    if (buffer.size() < total)
        return Parse::NeedMore;
    const QByteArray address = buffer.mid(addressStart, addressLength);
    Request parsed;
    parsed.command = byteAt(buffer, 1);
    // The type is tested before the length because a four-character name also has addressLength 4.
    if (byteAt(buffer, 3) == 0x03) {
        parsed.host = QString::fromUtf8(address);
    } else if (addressLength == 4) {
        // QHostAddress takes the number in host byte order, while the wire has it big-endian.
        parsed.host = QHostAddress(qFromBigEndian<quint32>(address.constData())).toString();
    } else {
        Q_IPV6ADDR raw;
        std::copy(address.begin(), address.end(), raw.c);
        parsed.host = QHostAddress(raw).toString();
    }
    // High byte first: 0x01 0xBB gives 256 + 187 = 443.
    parsed.port = static_cast<quint16>(byteAt(buffer, total - 2) << 8 | byteAt(buffer, total - 1));
    *request = parsed;
    *length = total;
    return Parse::Complete;
}

QByteArray reply(Reply code) {
    // The explicit lengths keep the zero bytes, which would otherwise end the literals. The reply
    // is 10 bytes long.
    return QByteArray("\x05", 1) + char(code) + QByteArray("\x00\x01\x00\x00\x00\x00\x00\x00", 8);
}

} // namespace fakecore::socks5
