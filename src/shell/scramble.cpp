/*
 * Turns text into a "~"-prefixed Base64 form and back by XOR with a repeating 16-byte key. XOR
 * with the same key undoes itself, so one helper serves both directions. When a check fails,
 * descramble hands back its input, so a caller gets no separate error signal.
 */
#include "shell/scramble.h"

#include <QStringDecoder>

namespace ovelin::scramble {

namespace {

QByteArray xorWithKey(QByteArray bytes, const QByteArray& key) {
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(bytes[i] ^ key[i % kKeySize]);
    return bytes;
}

} // namespace

std::optional<QByteArray> parseKey(QStringView hex) {
    if (hex.size() != kKeySize * 2)
        return std::nullopt;
    // fromHex skips characters that are not hexadecimal digits, so without this check a mistyped
    // key would come out too short instead of being refused.
    for (QChar c : hex) {
        if (!isxdigit(c.toLatin1()))
            return std::nullopt;
    }
    return QByteArray::fromHex(hex.toLatin1());
}

QString scramble(const QString& plain, const QByteArray& key) {
    return QLatin1Char('~') + QString::fromLatin1(xorWithKey(plain.toUtf8(), key).toBase64());
}

QString descramble(const QString& text, const QByteArray& key) {
    if (!text.startsWith(QLatin1Char('~')) || key.size() != kKeySize)
        return text;
    const auto decoded = QByteArray::fromBase64Encoding(
        text.mid(1).toLatin1(),
        QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    // Non-Latin-1 characters were turned into '?' above, which the strict decoder refuses.
    if (!decoded)
        return text;
    // Standard padded Base64 only: the decoder accepts missing padding, we do not.
    if (text.mid(1).size() % 4 != 0)
        return text;
    // Stateless makes a sequence cut off at the end count as an error, rather than being held for
    // a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString plain = utf8.decode(xorWithKey(*decoded, key));
    if (utf8.hasError())
        return text;
    return plain;
}

} // namespace ovelin::scramble
