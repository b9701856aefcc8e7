#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace ovelin::test {

// The `openssl` command line as an outside witness of the payload scheme: the key comes
// from its PBKDF2 and the cipher from its `enc`, never from the code under test.
// Each returns none when the command is missing or fails.
std::optional<QByteArray> opensslPbkdf2(const QByteArray& password, const QByteArray& salt);
std::optional<QByteArray> opensslAesCbc(bool encrypting, const QByteArray& key,
                                        const QByteArray& iv, const QByteArray& input);
// Base64 of salt ‖ IV ‖ AES-256-CBC(bytes), all made by the command line.
std::optional<QString> opensslPayload(const QByteArray& bytes, const QByteArray& password,
                                      const QByteArray& salt, const QByteArray& iv);

} // namespace ovelin::test
