/*
 * Encrypts text under a password and opens it again. A payload is the Base64 form of salt, IV and
 * ciphertext in that order, and the key is derived from the password and that salt. decrypt checks
 * and decodes the payload, derives the key and leaves the rest to _openWithKey, which also accepts
 * a key derived beforehand. decryptOrPassthrough wraps decrypt for input that may be clear text.
 */
#include "panel/crypto_helper.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <limits>
#include <memory>
#include <string>

namespace ovelin {

namespace {

// The sizes and the iteration count are part of the format but are not written into the payload.
// Changing one makes existing payloads unreadable and needs the same change on the other side.
constexpr int kSaltSize = 16;
constexpr int kIvSize = 16;
constexpr int kKeySize = 32;
constexpr int kIterations = 10000;
// Salt and IV plus at least one byte of ciphertext.
constexpr int kMinimumPayload = kSaltSize + kIvSize + 1;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// The most recent OpenSSL error (the root cause is reported last), or `fallback`.
QString takeOpenSslError(const char* fallback) {
    unsigned long code = 0;
    unsigned long last = 0;
    // Reading an error removes it, so the loop also leaves the queue empty for the next operation.
    while ((code = ERR_get_error()) != 0)
        last = code;
    if (last == 0)
        return QString::fromUtf8(fallback);
    char text[256];
    ERR_error_string_n(last, text, sizeof text);
    return QString::fromUtf8(text);
}

bool isBase64Letter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
           c == '/';
}

// Standard alphabet, padded to a multiple of four, nothing else: a text that only looks
// like Base64 after skipping characters is clear text to decryptOrPassthrough.
QByteArray decodeStrictBase64(const QString& text) {
    // Characters outside ASCII become bytes that the letter check refuses. The offset in the error
    // therefore counts bytes, not characters.
    const QByteArray ascii = text.toUtf8();
    const qsizetype size = ascii.size();
    qsizetype padding = 0;
    // At most two "=" count as padding; a third is met by the loop below and refused. "QQ=="
    // passes with two letters, while "QUI" fails on its length.
    while (padding < 2 && padding < size && ascii.at(size - 1 - padding) == '=')
        ++padding;
    for (qsizetype i = 0; i < size - padding; ++i) {
        if (!isBase64Letter(ascii.at(i)))
            throw CryptoError("Invalid Base64 data: unexpected character at offset " +
                              std::to_string(i));
    }
    if (size % 4 != 0)
        throw CryptoError("Invalid Base64 data: length must be a multiple of four");
    auto decoded = QByteArray::fromBase64Encoding(ascii, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw CryptoError("Invalid Base64 data");
    return std::move(decoded.decoded);
}

QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    // The buffer starts uninitialized, so a failed call must throw and not return it.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), count) != 1)
        throw std::runtime_error("secure random source failed");
    return bytes;
}

const unsigned char* bytesOf(const QByteArray& a) {
    return reinterpret_cast<const unsigned char*>(a.constData());
}

// AES-256-CBC with PKCS#7 padding in one direction; failures carry OpenSSL's own text.
QByteArray runCipher(bool encrypting, const QByteArray& key, const QByteArray& iv,
                     const QByteArray& input) {
    // The OpenSSL calls take int lengths.
    if (input.size() > std::numeric_limits<int>::max() - kIvSize)
        throw CryptoError("data too large");
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx)
        throw CryptoError(takeOpenSslError("cannot create cipher context").toStdString());
    // OpenSSL reads 32 key bytes and 16 IV bytes from these pointers without knowing the array
    // sizes; callers must pass arrays of that length.
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), bytesOf(iv),
                          encrypting ? 1 : 0) != 1)
        throw CryptoError(takeOpenSslError("cipher set-up failed").toStdString());

    // Padding adds 1 to 16 bytes: 15 bytes of input give 16, and 16 give 32. One extra block is
    // therefore enough room.
    QByteArray output(input.size() + kIvSize, Qt::Uninitialized);
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int written = 0;
    int tail = 0;
    // When decrypting, the final step checks length and padding, which is where a wrong password
    // usually shows.
    if (EVP_CipherUpdate(ctx.get(), out, &written, bytesOf(input), int(input.size())) != 1 ||
        EVP_CipherFinal_ex(ctx.get(), out + written, &tail) != 1)
        throw CryptoError(takeOpenSslError("cipher failed").toStdString());
    output.truncate(written + tail);
    return output;
}

CryptoError openingFailed(const CryptoError& cause) {
    return CryptoError("解密失败（密码错误或数据损坏）: " + std::string(cause.what()));
}

} // namespace

QByteArray CryptoHelper::_deriveKey(const QByteArray& password, const QByteArray& salt) {
    QByteArray key(kKeySize, Qt::Uninitialized);
    if (PKCS5_PBKDF2_HMAC(password.constData(), int(password.size()), bytesOf(salt),
                          int(salt.size()), kIterations, EVP_sha256(), kKeySize,
                          reinterpret_cast<unsigned char*>(key.data())) != 1)
        throw CryptoError(takeOpenSslError("key derivation failed").toStdString());
    return key;
}

QString CryptoHelper::encrypt(const QString& plain, const QString& password) {
    // Errors left on this thread by earlier OpenSSL calls would otherwise turn up in the message
    // of a failure here.
    ERR_clear_error();
    // Fresh salt and IV make the same text give a different payload on each call.
    const QByteArray salt = randomBytes(kSaltSize);
    const QByteArray iv = randomBytes(kIvSize);
    const QByteArray key = _deriveKey(password.toUtf8(), salt);
    const QByteArray cipher = runCipher(true, key, iv, plain.toUtf8());
    // Five bytes of text become 16 of ciphertext, 48 with salt and IV, and 64 Base64 letters.
    return QString::fromLatin1((salt + iv + cipher).toBase64());
}

QByteArray CryptoHelper::_payloadBytes(const QString& payload) {
    QByteArray bytes = decodeStrictBase64(payload);
    if (bytes.size() < kMinimumPayload)
        throw CryptoError("密文数据太短");
    return bytes;
}

QString CryptoHelper::_openWithKey(const QByteArray& bytes, const QByteArray& key) {
    // Repeated from _payloadBytes because the bytes may come straight from a caller, and the
    // slices below need at least 32 of them.
    if (bytes.size() < kMinimumPayload)
        throw CryptoError("密文数据太短");
    ERR_clear_error();
    try {
        // fromUtf8 puts U+FFFD in place of malformed sequences instead of failing.
        return QString::fromUtf8(runCipher(false, key, bytes.sliced(kSaltSize, kIvSize),
                                           bytes.sliced(kSaltSize + kIvSize)));
    } catch (const CryptoError& e) {
        throw openingFailed(e);
    }
}

QString CryptoHelper::decrypt(const QString& payload, const QString& password) {
    // Outside the try block, so format errors keep their own message. It also guarantees the salt
    // that first() takes below.
    const QByteArray bytes = _payloadBytes(payload);
    QByteArray key;
    try {
        ERR_clear_error();
        key = _deriveKey(password.toUtf8(), bytes.first(kSaltSize));
    } catch (const CryptoError& e) {
        throw openingFailed(e);
    }
    return _openWithKey(bytes, key);
}

QString CryptoHelper::decryptOrPassthrough(const QString& text, const QString& password) {
    // An empty password means there is nothing to open with, so the text is returned untouched.
    if (password.isEmpty())
        return text;
    try {
        return decrypt(text, password);
    } catch (const std::exception&) {
        return text;
    }
}

} // namespace ovelin
