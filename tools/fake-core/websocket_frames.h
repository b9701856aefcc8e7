#pragma once

#include <QByteArray>

namespace fakecore::websocket {

enum Opcode : quint8 {
    Continuation = 0x0,
    Text = 0x1,
    Binary = 0x2,
    Close = 0x8,
    Ping = 0x9,
    Pong = 0xA
};

// The Sec-WebSocket-Accept value for a client's Sec-WebSocket-Key.
QByteArray acceptKey(const QByteArray& clientKey);
// A final, unmasked frame, as a server sends them.
QByteArray frame(Opcode opcode, const QByteArray& payload);

struct Frame {
    Opcode opcode = Text;
    QByteArray payload; // unmasked
};

enum class Parse { NeedMore, Complete, Malformed };

// Reads one client frame from the start of `buffer` (client frames must be masked).
// Payloads above `maxPayload` are Malformed.
Parse parseClientFrame(const QByteArray& buffer, qint64 maxPayload, Frame* frame,
                       qsizetype* length);

} // namespace fakecore::websocket
