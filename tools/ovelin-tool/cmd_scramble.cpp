/*
 * Converts one text between its plain and scrambled form with a key from the command line, both
 * ways through runScramble.
 */
#include "tool_command.h"

#include "shell/scramble.h"

namespace {

int runScramble(QStringList args, bool forward) {
    using namespace ovelin;
    const auto keyText = tool::takeOption(args, QStringLiteral("key"));
    const auto key = keyText ? scramble::parseKey(*keyText) : std::nullopt;
    // A missing key and one parseKey refuses end here alike, as does any count of texts but one,
    // so a text with spaces needs quoting.
    if (!key || args.size() != 1) {
        tool::err() << "usage: ovelin-tool " << (forward ? "scramble" : "descramble")
                    << " --key <32 hex digits> <text>\n";
        return 2;
    }
    tool::out() << (forward ? scramble::scramble(args.first(), *key)
                            : scramble::descramble(args.first(), *key))
                << "\n";
    return 0;
}

} // namespace

OVELIN_TOOL_COMMAND(scramble, "scramble --key <32 hex> <text>      print the \"~\" form",
                    [](const QStringList& a) { return runScramble(a, true); });
OVELIN_TOOL_COMMAND(descramble, "descramble --key <32 hex> <text>    print the plain text",
                    [](const QStringList& a) { return runScramble(a, false); });
