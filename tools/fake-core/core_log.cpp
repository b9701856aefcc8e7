/*
 * Formats log lines and writes them to standard error. logLine() filters by a shared threshold and
 * fatalLine() bypasses it; both escape the message with oneLine() and meet in writeLine(), so one
 * call yields exactly one line. The seconds in a line come from a clock that starts on first use.
 */
#include "core_log.h"

#include <QElapsedTimer>

#include <cstdio>

namespace fakecore {

namespace {

LogLevel g_level = LogLevel::Info;

QElapsedTimer& clock() {
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

const char* levelName(LogLevel level) {
    switch (level) {
    case LogLevel::Trace:
        return "TRACE";
    case LogLevel::Debug:
        return "DEBUG";
    case LogLevel::Info:
        return "INFO";
    case LogLevel::Warn:
        return "WARN";
    case LogLevel::Error:
        return "ERROR";
    case LogLevel::Fatal:
        return "FATAL";
    case LogLevel::Panic:
        return "PANIC";
    }
    return "INFO";
}

void writeLine(LogLevel level, const QString& message) {
    const qint64 seconds = clock().elapsed() / 1000;
    // An elapsed time of 12900 ms prints as 0012. The message is inserted last, so a "%1" inside
    // it is not taken for a placeholder.
    const QByteArray line = QStringLiteral("%1[%2] %3\n")
                                .arg(QLatin1String(levelName(level)))
                                .arg(seconds, 4, 10, QLatin1Char('0'))
                                .arg(message)
                                .toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

void setLogLevel(LogLevel level) {
    g_level = level;
}

// Matches lower-case names exactly. On failure *level is left untouched, so a caller can preset
// its default.
bool parseLogLevel(const std::string& name, LogLevel* level) {
    static const std::pair<const char*, LogLevel> names[] = {
        {"trace", LogLevel::Trace}, {"debug", LogLevel::Debug},  {"info", LogLevel::Info},
        {"warn", LogLevel::Warn},   {"warning", LogLevel::Warn}, {"error", LogLevel::Error},
        {"fatal", LogLevel::Fatal}, {"panic", LogLevel::Panic}};
    for (const auto& [text, value] : names) {
        if (name == text) {
            *level = value;
            return true;
        }
    }
    return false;
}

void logLine(LogLevel level, const QString& message) {
    // Starts the clock even if this line is dropped; otherwise the seconds would count from the
    // first line written.
    clock();
    // Relies on LogLevel being declared from least to most severe.
    if (level >= g_level)
        writeLine(level, oneLine(message));
}

void fatalLine(const QString& message) {
    writeLine(LogLevel::Fatal, oneLine(message));
}

QString oneLine(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c.category() == QChar::Other_Control)
            out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString oneLine(const std::string& text) {
    return oneLine(QString::fromStdString(text));
}

} // namespace fakecore
