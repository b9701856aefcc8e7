#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The client's own command-line options. They are read before the application object
// exists: an option that only prints never opens a window, a tray icon or a connection.
// Every other argument is left to Qt (-platform, -style …).
namespace ovelin {

enum class CommandLineAction {
    RunClient,
    PrintVersion,
    PrintHelp,
};

struct CommandLineOption {
    const char* name; // "--version"
    const char* help;
    CommandLineAction action;
};

// The options, in the order the help lists them.
const QList<CommandLineOption>& commandLineOptions();

// What the arguments (without the program name) ask for: the first of the client's own
// options wins; without one the client runs.
CommandLineAction commandLineAction(const QStringList& arguments);

// "<brand title> <version>".
QString versionText();
// Usage line and the options with their help.
QString helpText(const QString& programName);

// Handles the options that print and end the process: the exit code, or none when the
// client is to run.
std::optional<int> runCommandLineOnly(int argc, char** argv);

} // namespace ovelin
