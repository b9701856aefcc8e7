#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The reversible scrambling that keeps secret brand values (endpoint lists, the shared
// secret) from standing in the binary as plain text: "~" + Base64(UTF-8 bytes XOR key).
namespace ovelin::scramble {

constexpr int kKeySize = 16;

// Parses a key written as 32 hexadecimal digits; none when the text is not such a key.
std::optional<QByteArray> parseKey(QStringView hex);

// The "~" form of `plain`.
QString scramble(const QString& plain, const QByteArray& key);

// The plain form of a "~" value. Text without "~", broken Base64 or bytes that are not
// valid UTF-8 come back unchanged, prefix included.
QString descramble(const QString& text, const QByteArray& key);

} // namespace ovelin::scramble
