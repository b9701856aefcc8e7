#pragma once

#include <QByteArray>
#include <QString>

namespace fakecore::socks5 {

constexpr char kVersion = 0x05;

enum class Parse { NeedMore, Complete, Malformed };

// The client's greeting: version, method count, methods. `noAuthOffered` tells whether
// "no authentication" (0x00) is among the methods.
Parse parseGreeting(const QByteArray& buffer, qsizetype* length, bool* noAuthOffered);

struct Request {
    quint8 command = 0; // 0x01 CONNECT, 0x02 BIND, 0x03 UDP ASSOCIATE
    QString host;       // an address or a domain name
    quint16 port = 0;
};

// The request after the greeting. An unknown address type is Malformed.
Parse parseRequest(const QByteArray& buffer, qsizetype* length, Request* request);

enum Reply : quint8 {
    Succeeded = 0x00,
    GeneralFailure = 0x01,
    HostUnreachable = 0x04,
    ConnectionRefused = 0x05,
    CommandNotSupported = 0x07,
    AddressTypeNotSupported = 0x08,
};

// A reply carrying an IPv4 bound address of 0.0.0.0:0.
QByteArray reply(Reply code);

} // namespace fakecore::socks5
