#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>

namespace ovelin {

// A payload that cannot be opened. what() is the UTF-8 message shown to the user or logged.
class CryptoError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The symmetric scheme shared with the service side: the Base64 text of
// salt (16) ‖ IV (16) ‖ AES-256-CBC/PKCS#7 ciphertext, keyed per payload by
// PBKDF2-HMAC-SHA-256 (10,000 iterations) over the password and that salt.
// The scheme carries no authentication tag, so a wrong password is noticed only through
// the padding check.
class CryptoHelper {
public:
    static QString encrypt(const QString& plain, const QString& password);
    // Throws CryptoError on text that is not strict standard Base64, on a payload too
    // short to hold salt and IV, and when the ciphertext does not open.
    static QString decrypt(const QString& payload, const QString& password);
    // Lets clear and encrypted inputs through the same door: the plain text when `text`
    // opens with `password`, otherwise `text` itself. An empty password means "not
    // encrypted" and returns `text` untouched.
    static QString decryptOrPassthrough(const QString& text, const QString& password);

    static QByteArray _deriveKey(const QByteArray& password, const QByteArray& salt);
    // decrypt's two halves around the key derivation: the payload's bytes (salt ‖ IV ‖
    // ciphertext) from its text, and their opening with the key derived from that salt.
    // Both throw CryptoError as decrypt does.
    static QByteArray _payloadBytes(const QString& payload);
    static QString _openWithKey(const QByteArray& bytes, const QByteArray& key);
};

} // namespace ovelin
