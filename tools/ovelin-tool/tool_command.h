#pragma once

#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

namespace ovelin::tool {

// One sub-command of ovelin-tool. `run` gets the arguments after the command name and
// returns the exit code; a QCoreApplication exists while it runs.
struct Command {
    const char* name;
    const char* usage;
    std::function<int(const QStringList& args)> run;
};

bool registerCommand(Command command);

QTextStream& out();
QTextStream& err();

// The value following `--name` in `args` (removed from `args`), or none.
std::optional<QString> takeOption(QStringList& args, const QString& name);
// Whether the flag `--name` is present (removed from `args`).
bool takeFlag(QStringList& args, const QString& name);
// All text of standard input, or of the file named (or "-" for standard input).
std::optional<QByteArray> readInput(const QString& fileOrDash);

} // namespace ovelin::tool

// Registers a command at start-up: OVELIN_TOOL_COMMAND(scramble, "usage…", fn)
#define OVELIN_TOOL_COMMAND(ident, usage, fn)                                                      \
    static const bool ovelinToolCommand_##ident =                                                  \
        ::ovelin::tool::registerCommand({#ident, usage, fn})
