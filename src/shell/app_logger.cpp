#include "shell/app_logger.h"

#include <QMutex>
#include <QRegularExpression>

#include <cstdio>

namespace ovelin {

AppLogger appLogger;

namespace {

struct LevelStyle {
    const char* symbol;
    int colour; // 256-colour ANSI index, 0 for none
};

LevelStyle styleOf(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return {"🐛", 0};
    case LogLevel::Info:
        return {"💡", 12};
    case LogLevel::Warning:
        return {"⚠️", 208};
    case LogLevel::Error:
        return {"⛔", 196};
    case LogLevel::Trace:
        return {"", 0};
    case LogLevel::Fatal:
        return {"👾", 199};
    }
    return {"", 0};
}

QString rule(QChar corner) {
    return corner + QString(119, QChar(0x2500));
}

} // namespace

QStringList AppLogger::renderConsole(LogLevel level, const QString& message) {
    const LevelStyle style = styleOf(level);
    QStringList lines;
    lines << rule(QChar(0x250C));
    for (const QString& line : message.split(QLatin1Char('\n')))
        lines << QStringLiteral("│ ") + QString::fromUtf8(style.symbol) + QLatin1Char(' ') + line;
    lines << rule(QChar(0x2514));
    if (style.colour != 0) {
        const QString on = QStringLiteral("\x1b[38;5;%1m").arg(style.colour);
        const QString off = QStringLiteral("\x1b[0m");
        for (QString& line : lines)
            line = on + line + off;
    }
    return lines;
}

std::optional<QString> AppLogger::cleanForBuffer(const QStringList& lines) {
    static const QRegularExpression ansi(QStringLiteral("\x1B\\[[0-9;]*m"));
    static const QRegularExpression frame(
        QStringLiteral("^[┌└├│─\\-+|]+\\s*$|^\x1B\\[[0-9;]*m[┌└├│─\\-+|]+"));
    static const QRegularExpression leadingBar(QStringLiteral("^[│|]\\s?"));

    QStringList kept;
    for (QString line : lines) {
        line.remove(ansi);
        if (frame.match(line).hasMatch())
            continue;
        const auto bar = leadingBar.match(line);
        if (bar.hasMatch())
            line.remove(bar.capturedStart(), bar.capturedLength());
        if (line.trimmed().isEmpty())
            continue;
        kept << line;
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept.join(QLatin1Char('\n'));
}

void AppLogger::log(LogLevel level, const QString& message) {
    try {
        const QStringList lines = renderConsole(level, message);
        if (m_console) {
            // One message's lines stay together when threads log at once.
            static QMutex console;
            const QMutexLocker lock(&console);
            std::FILE* stream = m_toStandardError ? stderr : stdout;
            for (const QString& line : lines)
                std::fprintf(stream, "%s\n", line.toUtf8().constData());
            std::fflush(stream);
        }
        if (auto buffered = cleanForBuffer(lines))
            LogBuffer::instance().add(level, *buffered);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "log output failed: %s\n", e.what());
    }
}

} // namespace ovelin
