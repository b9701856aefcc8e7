#include "tool_command.h"

#include "panel/crypto_helper.h"

namespace {

// encrypt: the payload of standard input taken byte for byte (a trailing newline is part
// of the text), printed with one newline after it.
// decrypt: standard input with surrounding white space removed (Base64 has none, so the
// output of encrypt pipes straight in), the plain text printed exactly, with no newline.
int runCrypto(QStringList args, bool encrypting) {
    using namespace ovelin;
    const auto password = tool::takeOption(args, QStringLiteral("password"));
    if (!password || !args.isEmpty()) {
        tool::err() << "usage: ovelin-tool " << (encrypting ? "encrypt" : "decrypt")
                    << " --password <password>   (reads standard input)\n";
        return 2;
    }
    const auto input = tool::readInput(QStringLiteral("-"));
    if (!input) {
        tool::err() << "cannot read standard input\n";
        return 1;
    }
    if (encrypting) {
        tool::out() << CryptoHelper::encrypt(QString::fromUtf8(*input), *password) << "\n";
        return 0;
    }
    try {
        tool::out() << CryptoHelper::decrypt(QString::fromUtf8(input->trimmed()), *password);
        return 0;
    } catch (const CryptoError& e) {
        tool::err() << QString::fromUtf8(e.what()) << "\n";
        return 1;
    }
}

} // namespace

OVELIN_TOOL_COMMAND(encrypt, "encrypt --password <p>              stdin as is -> payload + newline",
                    [](const QStringList& a) { return runCrypto(a, true); });
OVELIN_TOOL_COMMAND(decrypt,
                    "decrypt --password <p>              trimmed stdin payload -> exact text",
                    [](const QStringList& a) { return runCrypto(a, false); });
