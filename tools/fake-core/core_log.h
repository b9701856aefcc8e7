#pragma once

#include <QString>

#include <string>

namespace fakecore {

// Log lines in the core's own console form, "LEVEL[ssss] message" on standard error,
// where ssss counts whole seconds since start.
enum class LogLevel { Trace, Debug, Info, Warn, Error, Fatal, Panic };

// Lines below `level` are dropped; "fatal" lines are always written.
void setLogLevel(LogLevel level);
// The level named by the configuration's "log.level"; nullopt for an unknown name.
bool parseLogLevel(const std::string& name, LogLevel* level);

void logLine(LogLevel level, const QString& message);
// Writes the one-line complaint the client reads back from a failed start or check.
void fatalLine(const QString& message);

// A text made safe for a one-line message: control characters become escapes.
QString oneLine(const QString& text);
QString oneLine(const std::string& text);

} // namespace fakecore
