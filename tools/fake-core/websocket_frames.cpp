/*
 * Implements the server side of WebSocket framing: the handshake key, building outgoing frames and
 * parsing incoming ones. The parser leaves the buffer alone and reports how many bytes a complete
 * frame took, so the caller can remove them and parse again.
 */
#include "websocket_frames.h"

#include <QCryptographicHash>
#include <QtEndian>

namespace fakecore::websocket {

QByteArray acceptKey(const QByteArray& clientKey) {
    // Trimming matters because stray whitespace from the header would change the hash.
    return QCryptographicHash::hash(clientKey.trimmed() + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11",
                                    QCryptographicHash::Sha1)
        .toBase64();
}

QByteArray frame(Opcode opcode, const QByteArray& payload) {
    QByteArray out;
    out.append(char(0x80 | opcode));
    const quint64 size = static_cast<quint64>(payload.size());
    // The shortest length form is used: 125 fits in one byte, 300 becomes 126 then 01 2C, and
    // 70000 becomes 127 then eight bytes.
    if (size < 126) {
        out.append(char(size));
    } else if (size <= 0xFFFF) {
        out.append(char(126));
        char length[2];
        qToBigEndian<quint16>(static_cast<quint16>(size), length);
        out.append(length, 2);
    } else {
        out.append(char(127));
        char length[8];
        qToBigEndian<quint64>(size, length);
        out.append(length, 8);
    }
    return out + payload;
}

Parse parseClientFrame(const QByteArray& buffer, qint64 maxPayload, Frame* frame,
                       qsizetype* length) {
    if (buffer.size() < 2)
        return Parse::NeedMore;
    const auto b0 = static_cast<quint8>(buffer.at(0));
    const auto b1 = static_cast<quint8>(buffer.at(1));
    if (!(b1 & 0x80))
        return Parse::Malformed; // unmasked client frame
    qsizetype offset = 2;
    quint64 size = b1 & 0x7F;
    if (size == 126 || size == 127) {
        const qsizetype extra = size == 126 ? 2 : 8;
        if (buffer.size() < offset + extra)
            return Parse::NeedMore;
        size = size == 126 ? qFromBigEndian<quint16>(buffer.constData() + offset)
                           : qFromBigEndian<quint64>(buffer.constData() + offset);
        offset += extra;
    }
    // Checked before the payload arrives and before the casts below, so a huge declared length is
    // neither waited for nor able to overflow the sum.
    if (size > static_cast<quint64>(maxPayload))
        return Parse::Malformed;
    // The 4 is the mask: a 5-byte payload with a short header needs 2 + 4 + 5 = 11 bytes.
    if (buffer.size() < offset + 4 + static_cast<qsizetype>(size))
        return Parse::NeedMore;
    const QByteArray mask = buffer.mid(offset, 4);
    QByteArray payload = buffer.mid(offset + 4, static_cast<qsizetype>(size));
    // The four mask bytes repeat, so payload byte 5 uses mask byte 1.
    for (qsizetype i = 0; i < payload.size(); ++i)
        payload[i] = char(payload[i] ^ mask[i % 4]);
    // Only the low four bits are the opcode: 0x89 gives Ping.
    frame->opcode = static_cast<Opcode>(b0 & 0x0F);
    frame->payload = payload;
    *length = offset + 4 + static_cast<qsizetype>(size);
    return Parse::Complete;
}

} // namespace fakecore::websocket
