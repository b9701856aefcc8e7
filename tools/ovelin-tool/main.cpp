// ovelin-tool: the command-line face of the client library for builders and debugging.
#include "tool_command.h"

#include "shell/app_logger.h"

#include <QCoreApplication>
#include <QFile>

#include <map>
#include <optional>
#include <string>

namespace ovelin::tool {

namespace {

// A function-local static is built on first use, so commands registered by static initialisers in
// other source files find a ready map whatever order those files start in. The map sorts by name,
// which is also the order usage() prints.
std::map<std::string, Command>& commands() {
    static std::map<std::string, Command> c;
    return c;
}

int usage() {
    err() << "usage: ovelin-tool <command> [options]\n\ncommands:\n";
    for (const auto& [name, c] : commands())
        err() << "  " << c.usage << "\n";
    err().flush();
    return 2;
}

} // namespace

bool registerCommand(Command command) {
    // emplace keeps an entry that already has this name. The result is there so that
    // OVELIN_TOOL_COMMAND can initialise a static with the call and run it before main().
    commands().emplace(command.name, std::move(command));
    return true;
}

QTextStream& out() {
    static QTextStream s(stdout);
    return s;
}

QTextStream& err() {
    static QTextStream s(stderr);
    return s;
}

// With args {"--out", "a", "x"} and name "out" this returns "a" and leaves {"x"}. An option that
// comes last has no value: the result is none and the option stays in args. A following word is
// taken as the value even if it starts with "--".
std::optional<QString> takeOption(QStringList& args, const QString& name) {
    const int i = args.indexOf(QStringLiteral("--") + name);
    if (i < 0 || i + 1 >= args.size())
        return std::nullopt;
    const QString value = args.at(i + 1);
    args.remove(i, 2);
    return value;
}

bool takeFlag(QStringList& args, const QString& name) {
    // Repeated flags are all removed, so a second `--name` is not left among the arguments.
    return args.removeAll(QStringLiteral("--") + name) > 0;
}

std::optional<QByteArray> readInput(const QString& fileOrDash) {
    QFile f;
    if (fileOrDash.isEmpty() || fileOrDash == QStringLiteral("-")) {
        if (!f.open(stdin, QIODevice::ReadOnly))
            return std::nullopt;
    } else {
        f.setFileName(fileOrDash);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
    }
    return f.readAll();
}

} // namespace ovelin::tool

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Standard output holds a command's result alone (`ovelin-tool build-config >
    // config.json`); the library's log lines go to standard error.
    ovelin::appLogger.setConsoleOnStandardError(true);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty())
        return ovelin::tool::usage();
    const std::string name = args.takeFirst().toStdString();
    auto& all = ovelin::tool::commands();
    auto it = all.find(name);
    if (it == all.end())
        return ovelin::tool::usage();
    const int rc = it->second.run(args);
    ovelin::tool::out().flush();
    ovelin::tool::err().flush();
    return rc;
}
