/*
 * Runs the openssl program as a child process to derive keys and to encrypt or decrypt, so that
 * tests can compare against it. Bytes for keys, salts and IVs travel as hex arguments, while the
 * text goes through standard input. A payload is built by deriving the key first and then
 * encrypting with it, and a failure at either step gives none.
 */
#include "openssl_cli.h"

#include <QProcess>
#include <QStringList>

namespace ovelin::test {

namespace {

std::optional<QByteArray> runOpenssl(const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(QStringLiteral("openssl"), args);
    if (!p.waitForStarted(10000))
        return std::nullopt;
    // Closing the channel marks the end of the input. Without it, enc would keep waiting for more
    // until the 30-second limit.
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput();
}

QString hex(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toHex());
}

} // namespace

std::optional<QByteArray> opensslPbkdf2(const QByteArray& password, const QByteArray& salt) {
    // hexpass keeps any byte of the password (non-ASCII, spaces, colons) intact.
    const auto out = runOpenssl({"kdf", "-keylen", "32", "-kdfopt", "digest:SHA256", "-kdfopt",
                                 "hexpass:" + hex(password), "-kdfopt", "hexsalt:" + hex(salt),
                                 "-kdfopt", "iter:10000", "PBKDF2"});
    if (!out)
        return std::nullopt;
    // The key is printed as hex pairs joined by colons, such as 5E:C0:2B. With the line end and
    // colons gone, 64 digits become 32 bytes, and any other length counts as failure.
    const QByteArray key = QByteArray::fromHex(out->trimmed().replace(':', ""));
    return key.size() == 32 ? std::optional(key) : std::nullopt;
}

std::optional<QByteArray> opensslAesCbc(bool encrypting, const QByteArray& key,
                                        const QByteArray& iv, const QByteArray& input) {
    // enc adds and removes PKCS#7 padding by default, so the input may have any length.
    QStringList args{"enc", "-aes-256-cbc", "-K", hex(key), "-iv", hex(iv)};
    if (!encrypting)
        args << "-d";
    return runOpenssl(args, input);
}

std::optional<QString> opensslPayload(const QByteArray& bytes, const QByteArray& password,
                                      const QByteArray& salt, const QByteArray& iv) {
    const auto key = opensslPbkdf2(password, salt);
    const auto cipher = key ? opensslAesCbc(true, *key, iv, bytes) : std::nullopt;
    if (!cipher)
        return std::nullopt;
    return QString::fromLatin1((salt + iv + *cipher).toBase64());
}

} // namespace ovelin::test
