#pragma once

#include "shell/log_buffer.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <atomic>

namespace ovelin {

// The one log channel of the client. Every message is printed to standard output in a
// framed, coloured layout and a cleaned copy goes to the LogBuffer.
class AppLogger {
public:
    void d(const QString& message) { log(LogLevel::Debug, message); }
    void i(const QString& message) { log(LogLevel::Info, message); }
    void w(const QString& message) { log(LogLevel::Warning, message); }
    void e(const QString& message) { log(LogLevel::Error, message); }
    void log(LogLevel level, const QString& message);

    // The console lines of one message (frame, symbol, colour codes), in print order.
    static QStringList renderConsole(LogLevel level, const QString& message);
    // The buffered copy of rendered lines; none when nothing is left after cleaning.
    static std::optional<QString> cleanForBuffer(const QStringList& lines);

    // Tests that log a lot may silence the console; the buffer still fills.
    void setConsoleEnabled(bool enabled) { m_console = enabled; }
    // Command-line programs whose standard output is their result print the log on
    // standard error instead.
    void setConsoleOnStandardError(bool onStandardError) { m_toStandardError = onStandardError; }

private:
    std::atomic<bool> m_console = true;
    std::atomic<bool> m_toStandardError = false;
};

extern AppLogger appLogger;

// Routes Qt's own messages (qWarning, QML warnings and errors, category logging) into the
// client's log channel, so the log page and a ticket's diagnostics show them too. Fatal
// messages still end the process through the handler that was there before.
void routeQtMessages();
// The log level and the one-line text a Qt message is logged with: "[Qt] " or
// "[QML] file:line " before the message, the category when it is not the default one.
LogLevel qtMessageLevel(QtMsgType type);
QString qtMessageText(QtMsgType type, const QMessageLogContext& context, const QString& message);

} // namespace ovelin
