/*
 * Turns each log message into framed, coloured console lines and a plain copy for the LogBuffer.
 * log() renders once, prints the lines if the console is on, then strips the same lines back to
 * text, so the buffered copy keeps the level's symbol but not the frame or colours. Qt's own
 * messages take the same path through a handler that routeQtMessages() installs; it picks a level
 * and builds a text before calling log(). Messages Qt raises during logging, and fatal ones, go to
 * the handler that was installed earlier.
 */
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

// An empty message still gives three lines, because split() keeps empty parts. The symbol repeats
// on each message line.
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
        // Colour codes go first, because the other two patterns are anchored to the start of the
        // line and would meet the escape code there. An Info line such as "\x1b[38;5;12m│ 💡
        // ready\x1b[0m" becomes "💡 ready", while the top and bottom rules match `frame` and
        // vanish.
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

// The buffer is filled even when the console is off, and the console lock is already released by
// then. A std::exception from rendering, printing or buffering ends here as a line on stderr, so
// it does not reach the caller.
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

LogLevel qtMessageLevel(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return LogLevel::Debug;
    case QtInfoMsg:
        return LogLevel::Info;
    case QtWarningMsg:
        return LogLevel::Warning;
    case QtCriticalMsg:
        return LogLevel::Error;
    case QtFatalMsg:
        return LogLevel::Fatal;
    }
    return LogLevel::Warning;
}

QString qtMessageText(QtMsgType, const QMessageLogContext& context, const QString& message) {
    const QString file = context.file ? QString::fromUtf8(context.file) : QString();
    // The QML engine reports with the document's URL; C++ call sites carry a source path
    // only in debug builds, which says nothing to a reader of the log.
    const bool fromQml = file.startsWith(QLatin1String("qrc:")) ||
                         file.startsWith(QLatin1String("file:")) ||
                         file.endsWith(QLatin1String(".qml"));
    QString text = fromQml ? QStringLiteral("[QML] ") : QStringLiteral("[Qt] ");
    const QLatin1String category(context.category ? context.category : "");
    if (!category.isEmpty() && category != QLatin1String("default") &&
        category != QLatin1String("qml") && category != QLatin1String("js"))
        text += category + QLatin1String(": ");
    if (fromQml) {
        text += file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
        // The engine usually starts the message with the same location, line and column.
        if (message.startsWith(file))
            return text + message.mid(file.size());
        if (context.line > 0)
            text += QLatin1Char(':') + QString::number(context.line);
        text += QLatin1String(": ");
    }
    return text + message;
}

namespace {

QtMessageHandler previousQtHandler = nullptr;

void logQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // A message raised while one is being logged (a binding that warns while the log page
    // redraws) goes to the previous handler instead of looping back here.
    static thread_local bool inside = false;
    // The flag is per thread, so other threads go on logging normally meanwhile. A fatal message
    // never reaches the LogBuffer from here.
    if (inside || type == QtFatalMsg) {
        if (previousQtHandler)
            previousQtHandler(type, context, message);
        return;
    }
    inside = true;
    appLogger.log(qtMessageLevel(type), qtMessageText(type, context, message));
    inside = false;
}

} // namespace

void routeQtMessages() {
    QtMessageHandler previous = qInstallMessageHandler(logQtMessage);
    // A second call gets logQtMessage itself back; storing it would make the fallback call itself
    // without end.
    if (previous != logQtMessage)
        previousQtHandler = previous;
}

} // namespace ovelin
