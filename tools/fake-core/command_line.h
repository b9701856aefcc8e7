#pragma once

#include <QString>
#include <QStringList>

namespace fakecore {

// The core's command-line shape: `<command> [-c FILE] [-D DIR] [--disable-color]`, flags
// before or after the command, "--config=FILE" and "--directory=DIR" spellings included.
struct CommandLine {
    QString command;    // "run", "check", "version", "help"
    QString configPath; // "config.json" when not given, as the core does
    QString directory;  // the working directory to change to first; empty: stay
    QString error;      // non-empty when the arguments cannot be used
};

CommandLine parseCommandLine(const QStringList& arguments);
QString usageText();

} // namespace fakecore
