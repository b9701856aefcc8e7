// The payload scheme on any text: opening throws nothing but CryptoError, and the door that
// lets clear text through gives back either the opened text or the text itself; a clear
// text sealed and opened comes back unchanged.
// The key derivation (10,000 rounds of PBKDF2, many times slower under the sanitizers)
// runs in one execution of 64, counted in the run rather than chosen by the input, so that
// the corpus cannot drift towards it; the first execution is one of them, so replaying a
// single input takes every road. The other executions open the payload's bytes with a key
// derived once, which reaches the same Base64, length, cipher and padding checks.
#include "fuzz/fuzz_support.h"
#include "panel/crypto_helper.h"

namespace {

using namespace ovelin;
using fuzz::require;

const QString kPassword = QStringLiteral("ovelin-fuzz-secret");

// Everything up to the key derivation, then the opening with a fixed key.
void openWithFixedKey(const QString& text) {
    static const QByteArray key = CryptoHelper::_deriveKey(kPassword.toUtf8(), QByteArray(16, 's'));
    try {
        const QByteArray bytes = CryptoHelper::_payloadBytes(text);
        require(bytes.size() > 32, "a payload holds salt, IV and ciphertext");
        fuzz::requireUtf8(CryptoHelper::_openWithKey(bytes, key));
    } catch (const CryptoError&) {
    }
    require(CryptoHelper::decryptOrPassthrough(text, QString()) == text,
            "no password lets the text through untouched");
}

void openAny(const QString& text) {
    std::optional<QString> opened;
    try {
        opened = CryptoHelper::decrypt(text, kPassword);
    } catch (const CryptoError&) {
    }
    const QString passed = CryptoHelper::decryptOrPassthrough(text, kPassword);
    require(passed == (opened ? *opened : text),
            "the door opens what decrypt opens, else lets the text through");
    if (opened)
        fuzz::requireUtf8(*opened);
}

void roundTrip(const QString& plain) {
    const QString sealed = CryptoHelper::encrypt(plain, kPassword);
    require(CryptoHelper::decrypt(sealed, kPassword) == plain, "a sealed text opens unchanged");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLogs();
    if (size == 0)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    static unsigned executions = 0;
    if (executions++ % 64 != 0)
        openWithFixedKey(text);
    else if (data[0] % 2 == 0)
        roundTrip(text);
    else
        openAny(text);
    return 0;
}
