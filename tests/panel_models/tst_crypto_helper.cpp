/*
 * Checks password encryption of text from three sides: against itself, against fixed key values
 * and against the openssl command line in both directions. A payload is the Base64 of a 16-byte
 * salt, a 16-byte IV and the ciphertext, and many tests cut it at those offsets. The failure
 * tables separate Base64, length and cipher errors, and the same bad payloads must pass unchanged
 * through the tolerant variant. The last test drives the command-line tool through its standard
 * streams.
 */
#include "openssl_cli.h"
#include "panel/crypto_helper.h"
#include "support/test_support.h"

#include <QProcess>
#include <QtTest>

using ovelin::CryptoError;
using ovelin::CryptoHelper;

namespace {

const QString kTooShort = QStringLiteral("密文数据太短");
// Only the start of the message is fixed. The text of the underlying error follows it.
const QString kBadCipher = QStringLiteral("解密失败（密码错误或数据损坏）: ");

// The salt and IV are constant so that payloads made by openssl are the same in every run, and a
// row cannot pass or fail by chance.
QByteArray fixedSalt() {
    return QByteArray::fromHex("00112233445566778899aabbccddeeff");
}

QByteArray fixedIv() {
    return QByteArray::fromHex("0f0e0d0c0b0a09080706050403020100");
}

// Wraps raw bytes without encrypting them, which lets the failure rows choose the decoded length
// freely.
QString payloadOfBytes(const QByteArray& bytes) {
    return QString::fromLatin1(bytes.toBase64());
}

// The message decrypt fails with, or none when it succeeds.
std::optional<QString> decryptFailure(const QString& payload, const QString& password) {
    // Only CryptoError is caught. Any other exception type escapes and fails the test.
    try {
        CryptoHelper::decrypt(payload, password);
        return std::nullopt;
    } catch (const CryptoError& e) {
        return QString::fromUtf8(e.what());
    }
}

QString requireOpensslPayload(const QByteArray& bytes, const QByteArray& password) {
    const auto payload = ovelin::test::opensslPayload(bytes, password, fixedSalt(), fixedIv());
    // Ends the whole program instead of skipping, so a machine without openssl cannot pass with
    // these checks left out.
    if (!payload)
        qFatal("the openssl command line is needed (scripts/setup-deps.sh installs it)");
    return *payload;
}

} // namespace

class TstCryptoHelper : public QObject {
    Q_OBJECT

private slots:
    void roundTripKeepsTextAndWireLayout_data();
    void roundTripKeepsTextAndWireLayout();
    void everyPayloadHasFreshSaltAndIv();
    void deriveKeyMatchesKnownAnswers_data();
    void deriveKeyMatchesKnownAnswers();
    void opensslPayloadDecrypts_data();
    void opensslPayloadDecrypts();
    void payloadOpensWithOpenssl_data();
    void payloadOpensWithOpenssl();
    void decryptFailures_data();
    void decryptFailures();
    void malformedUtf8BecomesReplacementCharacters();
    void passthrough_data();
    void passthrough();
    void toolRoundTripAndFailure();
};

void TstCryptoHelper::roundTripKeepsTextAndWireLayout_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("password");
    // Zero bytes still gain a full padding block: 32 + (0 / 16 + 1) * 16 = 48 bytes.
    QTest::newRow("empty text is one padding block") << QString() << "secret";
    QTest::newRow("ascii") << "{\"email\":\"a@b.c\"}"
                           << "secret";
    // 16 bytes fill one block and the padding takes another: 32 + (16 / 16 + 1) * 16 = 64 bytes.
    QTest::newRow("exactly one block gains a padding block") << "0123456789abcdef"
                                                             << "pw";
    // The size is counted in UTF-8 bytes, not in QChars. This text has 7 QChars but 14 bytes, so
    // it fits one block and gives 48 bytes.
    QTest::newRow("cjk and emoji") << QStringLiteral("订阅 🚀 ñ") << QStringLiteral("密钥");
    // 5000 / 16 is 312, so there are 313 blocks and 5040 bytes in all. The text is long enough to
    // show any wrapping of the Base64 output.
    QTest::newRow("many blocks") << QString(5000, QChar(u'x')) << "secret";
    QTest::newRow("empty password") << "hello" << QString();
    QTest::newRow("password longer than an HMAC block") << "hello" << QString(200, QChar(u'p'));
}

void TstCryptoHelper::roundTripKeepsTextAndWireLayout() {
    QFETCH(QString, text);
    QFETCH(QString, password);
    const QString payload = CryptoHelper::encrypt(text, password);

    // Strict decoding is needed here, because the default mode skips invalid characters and would
    // hide them.
    const auto decoded =
        QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(decoded);
    QVERIFY(!payload.contains(u'\n'));
    const qsizetype plainSize = text.toUtf8().size();
    // The integer division rounds down and the added one is the block that holds the padding, so
    // there is always at least one ciphertext block.
    QCOMPARE(decoded.decoded.size(), 32 + (plainSize / 16 + 1) * 16);

    QCOMPARE(CryptoHelper::decrypt(payload, password), text);
}

void TstCryptoHelper::everyPayloadHasFreshSaltAndIv() {
    const QByteArray a = QByteArray::fromBase64(CryptoHelper::encrypt("same", "pw").toLatin1());
    const QByteArray b = QByteArray::fromBase64(CryptoHelper::encrypt("same", "pw").toLatin1());
    // The three slices are the salt, the IV and the ciphertext. With the same text and password,
    // each must still differ between two calls.
    QVERIFY(a.first(16) != b.first(16));
    QVERIFY(a.sliced(16, 16) != b.sliced(16, 16));
    QVERIFY(a.sliced(32) != b.sliced(32));
}

void TstCryptoHelper::deriveKeyMatchesKnownAnswers_data() {
    // Values computed with Python's hashlib.pbkdf2_hmac("sha256", ..., 10000, 32).
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<QByteArray>("salt");
    QTest::addColumn<QByteArray>("keyHex");
    QTest::newRow("short ascii") << QByteArray("password") << QByteArray("salt")
                                 << QByteArray("5ec02b91a4b59c6f59dd5fbe4ca649ec"
                                               "e4fa8568cdb8ba36cf41426e8805522b");
    // 100 bytes exceed the 64-byte block of HMAC-SHA256, so the password is replaced by its hash
    // before use.
    QTest::newRow("100-byte password is hashed first")
        << QByteArray(100, 'x') << QByteArray::fromHex("000102030405060708090a0b0c0d0e0f")
        << QByteArray("52c9d9b7e61c8f97ddfe693fba86501f1a34e503d7150a63daddb47850db1ac1");
    QTest::newRow("empty password") << QByteArray() << QByteArray(16, '\0')
                                    << QByteArray("3514d20b275440540e0b0aeddfa7de98"
                                                  "d770cac8b814b8b4cfcfaf04cf4a050e");
    QTest::newRow("utf-8 password")
        << QStringLiteral("密码").toUtf8() << QByteArray("saltsaltsaltsalt")
        << QByteArray("b5bb01fe8c6f800fdf795faaf7c77f2d"
                      "4ac674dcbb09dd44baf0a2e05fccd02a");
}

void TstCryptoHelper::deriveKeyMatchesKnownAnswers() {
    QFETCH(QByteArray, password);
    QFETCH(QByteArray, salt);
    QFETCH(QByteArray, keyHex);
    // toHex() gives lower-case digits, so the expected values in the table must be lower case too.
    QCOMPARE(CryptoHelper::_deriveKey(password, salt).toHex(), keyHex);
}

void TstCryptoHelper::opensslPayloadDecrypts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("password");
    QTest::newRow("json") << "{\"data\":[1,2,3]}"
                          << "api-secret";
    QTest::newRow("non-ascii text and password")
        << QStringLiteral("节点列表 ✓") << QStringLiteral("密钥 with space:colon");
    // 90 bytes is again longer than the 64-byte HMAC block, this time checked against openssl.
    QTest::newRow("long password") << "x" << QString(90, QChar(u'k'));
}

// Here openssl encrypts and CryptoHelper decrypts. payloadOpensWithOpenssl goes the other way over
// the same rows.
void TstCryptoHelper::opensslPayloadDecrypts() {
    QFETCH(QString, text);
    QFETCH(QString, password);
    const QString payload = requireOpensslPayload(text.toUtf8(), password.toUtf8());
    QCOMPARE(CryptoHelper::decrypt(payload, password), text);
}

void TstCryptoHelper::payloadOpensWithOpenssl_data() {
    opensslPayloadDecrypts_data();
}

void TstCryptoHelper::payloadOpensWithOpenssl() {
    QFETCH(QString, text);
    QFETCH(QString, password);
    const QByteArray bytes =
        QByteArray::fromBase64(CryptoHelper::encrypt(text, password).toLatin1());
    // The salt comes from the payload itself, so openssl derives the key from nothing but the
    // payload and the password.
    const auto key = ovelin::test::opensslPbkdf2(password.toUtf8(), bytes.first(16));
    QVERIFY(key);
    const auto plain =
        ovelin::test::opensslAesCbc(false, *key, bytes.sliced(16, 16), bytes.sliced(32));
    QVERIFY(plain);
    QCOMPARE(QString::fromUtf8(*plain), text);
}

void TstCryptoHelper::decryptFailures_data() {
    QTest::addColumn<QString>("payload");
    QTest::addColumn<QString>("password");
    // "short", "cipher" or "base64": which of the three failures must come out.
    QTest::addColumn<QString>("kind");

    // "hello" pads to one block, so this payload decodes to 48 bytes and its Base64 needs no "="
    // at the end.
    const QString right = requireOpensslPayload("hello", "right");
    QTest::newRow("empty text decodes to nothing") << QString() << "pw"
                                                   << "short";
    // Exactly 32 bytes leave no ciphertext, which counts as too short.
    QTest::newRow("32 bytes: salt and IV only") << payloadOfBytes(QByteArray(32, 'a')) << "pw"
                                                << "short";
    // One byte of ciphertext is enough to get past the length check, but it is no whole block, so
    // the cipher has to refuse it.
    QTest::newRow("33 bytes passes the length check") << payloadOfBytes(QByteArray(33, 'a')) << "pw"
                                                      << "cipher";
    QTest::newRow("47 bytes") << payloadOfBytes(QByteArray(47, 'a')) << "pw"
                              << "cipher";
    QTest::newRow("49 bytes: ciphertext not whole blocks")
        << payloadOfBytes(fixedSalt() + fixedIv() + QByteArray(17, 'c')) << "pw"
        << "cipher";
    QTest::newRow("wrong password") << right << "wrong"
                                    << "cipher";
    QTest::newRow("clear json") << "{\"data\":1}"
                                << "pw"
                                << "base64";
    // Three characters would also be too short once decoded. Expecting the Base64 error fixes the
    // order: decoding is checked before length.
    QTest::newRow("short non-base64 is a base64 error first") << "ab!"
                                                              << "pw"
                                                              << "base64";
    // 64 bytes need "==" at the end.
    const QString padded = requireOpensslPayload("twenty bytes of text", "right");
    // The 20 bytes of text pad to 32, and with salt and IV make 64. As 64 = 21 * 3 + 1, one byte
    // is left over and the Base64 ends in "==". The "hello" payload could not serve here, because
    // it has no padding to remove.
    QVERIFY(padded.endsWith("=="));
    QTest::newRow("padding removed") << QString(padded).remove(u'=') << "right"
                                     << "base64";
    QTest::newRow("line break inside") << right.left(8) + "\n" + right.mid(8) << "right"
                                       << "base64";
    // Bytes of 0xff encode to "/" throughout, so the replacement turns the whole text into "_",
    // which the standard alphabet does not have.
    QTest::newRow("url-safe alphabet")
        << payloadOfBytes(QByteArray(48, '\xff')).replace(u'/', u'_') << "pw"
        << "base64";
    // "QQ==" is valid Base64 by itself. The error is that more data follows the padding.
    QTest::newRow("padding in the middle") << "QQ==" + right << "right"
                                           << "base64";
}

void TstCryptoHelper::decryptFailures() {
    QFETCH(QString, payload);
    QFETCH(QString, password);
    QFETCH(QString, kind);
    const auto message = decryptFailure(payload, password);
    QVERIFY2(message, "decrypt must fail");
    if (kind == "short") {
        QCOMPARE(*message, kTooShort);
    } else if (kind == "cipher") {
        QVERIFY2(message->startsWith(kBadCipher), qPrintable(*message));
        // A longer message than the prefix shows that a reason was really added.
        QVERIFY2(message->size() > kBadCipher.size(), "the underlying error text is appended");
    } else {
        QVERIFY2(message->contains("Base64"), qPrintable(*message));
    }
    // Every row has a non-empty password, so decryption is really tried here and its failure must
    // hand the input back unchanged.
    QVERIFY(CryptoHelper::decryptOrPassthrough(payload, password) == payload);
}

void TstCryptoHelper::malformedUtf8BecomesReplacementCharacters() {
    // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
    // of "end" is one. The byte 0xff never occurs in valid UTF-8 and must become a single U+FFFD
    // instead of an error.
    const QString payload = requireOpensslPayload("ok\xff"
                                                  "end",
                                                  "pw");
    QCOMPARE(CryptoHelper::decrypt(payload, "pw"), QStringLiteral("ok\uFFFDend"));
}

void TstCryptoHelper::passthrough_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("expected");
    const QString payload = requireOpensslPayload("{\"ok\":true}", "right");
    QTest::newRow("clear json") << "{\"data\":[]}"
                                << "right"
                                << "{\"data\":[]}";
    QTest::newRow("another password's payload") << payload << "other" << payload;
    // The payload comes back untouched. In contrast, the round-trip table shows that encrypt and
    // decrypt themselves do accept an empty password.
    QTest::newRow("empty password never tries") << payload << QString() << payload;
    QTest::newRow("right password opens") << payload << "right"
                                          << "{\"ok\":true}";
    QTest::newRow("empty input") << QString() << "right" << QString();
}

void TstCryptoHelper::passthrough() {
    QFETCH(QString, input);
    QFETCH(QString, password);
    QFETCH(QString, expected);
    QCOMPARE(CryptoHelper::decryptOrPassthrough(input, password), expected);
}

void TstCryptoHelper::toolRoundTripAndFailure() {
    const QString tool = ovelin::test::binDir() + "/ovelin-tool";
    const QByteArray text = QStringLiteral("línea 1\n节点\n").toUtf8();

    QProcess enc;
    enc.start(tool, {"encrypt", "--password", "pw"});
    enc.write(text);
    // The tool's input must be closed, so that a tool reading to the end of its input can finish.
    enc.closeWriteChannel();
    QVERIFY(enc.waitForFinished(30000));
    QCOMPARE(enc.exitCode(), 0);
    const QByteArray payload = enc.readAllStandardOutput();
    // The output ends with a line break and is piped back as it is. The decrypt command therefore
    // has to cope with that final break, although a break inside a payload is an error.
    QVERIFY(payload.endsWith('\n'));

    QProcess dec;
    dec.start(tool, {"decrypt", "--password", "pw"});
    dec.write(payload);
    dec.closeWriteChannel();
    QVERIFY(dec.waitForFinished(30000));
    QCOMPARE(dec.exitCode(), 0);
    // The comparison is byte for byte: the text's own final line break must survive and nothing
    // may be added.
    QCOMPARE(dec.readAllStandardOutput(), text);

    // A fixed payload: a random one opens with a wrong password once in 256 tries.
    QProcess bad;
    bad.start(tool, {"decrypt", "--password", "wrong"});
    bad.write(requireOpensslPayload("hello", "right").toLatin1());
    bad.closeWriteChannel();
    QVERIFY(bad.waitForFinished(30000));
    // A failure must leave standard output empty, so that a caller piping it gets no partial text,
    // and the message goes to standard error.
    QCOMPARE(bad.exitCode(), 1);
    QVERIFY(bad.readAllStandardOutput().isEmpty());
    QVERIFY(QString::fromUtf8(bad.readAllStandardError()).startsWith(kBadCipher));
}

QTEST_GUILESS_MAIN(TstCryptoHelper)
#include "tst_crypto_helper.moc"
