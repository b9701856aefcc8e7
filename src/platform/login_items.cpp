#include "platform/login_items.h"

#include "shell/app_config.h"
#include "shell/app_logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#ifdef Q_OS_WIN
#include "platform/win32/run_keys.h"
#endif

namespace ovelin {

namespace {

QString& autostartOverride() {
    static QString path;
    return path;
}

QString& programOverride() {
    static QString path;
    return path;
}

const QString kRestoreArgument = QStringLiteral("--restore-proxy");

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

#ifdef Q_OS_WIN

std::wstring entryName(bool guard) {
    const QString title = config::value(u"title", QStringLiteral("Ovelin"));
    return (guard ? title + QStringLiteral(" restore proxy") : title).toStdWString();
}

win32::RunEntries entries(bool guard) {
    return win32::RunEntries(guard ? win32::RunList::RunOnce : win32::RunList::Run);
}

bool setEntry(bool guard, bool on, QString* error) {
    std::vector<std::wstring> arguments;
    if (guard)
        arguments.push_back(kRestoreArgument.toStdWString());
    const std::wstring program = QDir::toNativeSeparators(LoginItems::program()).toStdWString();
    const std::error_code result =
        on ? entries(guard).set(entryName(guard), win32::runCommand(program, arguments))
           : entries(guard).remove(entryName(guard));
    if (result)
        setError(error, QString::fromStdString(result.message()));
    return !result;
}

bool hasEntry(bool guard) {
    return entries(guard).get(entryName(guard)).has_value();
}

#else

QString entryPath(bool guard) {
    return QDir(LoginItems::autostartDirectory())
        .filePath(LoginItems::appId() +
                  (guard ? QStringLiteral(".restore-proxy.desktop") : QStringLiteral(".desktop")));
}

// A path as one argument of a desktop entry's Exec key: quoted when it holds anything but
// plain characters, with the characters the format reserves escaped; "%" is doubled as the
// field-code escape.
QString execArgument(QString argument) {
    argument.replace(QLatin1Char('%'), QStringLiteral("%%"));
    static const QString plain =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789/._-+%,:=@");
    bool quote = argument.isEmpty();
    for (const QChar c : argument)
        quote = quote || !plain.contains(c);
    if (!quote)
        return argument;
    QString escaped;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
            c == QLatin1Char('\\'))
            escaped += QLatin1Char('\\');
        escaped += c;
    }
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QByteArray entryText(bool guard) {
    const QString title = config::value(u"title", QStringLiteral("Ovelin"));
    QString exec = execArgument(LoginItems::program());
    if (guard)
        exec += QLatin1Char(' ') + kRestoreArgument;
    // Names end at the line: a title from the brand file must not add keys of its own.
    QString name = guard ? title + QStringLiteral(" (restore the proxy setting)") : title;
    name.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + name +
                   QStringLiteral("\nExec=") + exec +
                   QStringLiteral("\nTerminal=false\nX-GNOME-Autostart-enabled=true\n");
    if (guard)
        text += QStringLiteral("NoDisplay=true\n");
    return text.toUtf8();
}

bool setEntry(bool guard, bool on, QString* error) {
    const QString path = entryPath(guard);
    if (!on) {
        QFile file(path);
        if (!file.exists() || file.remove())
            return true;
        setError(error, path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    if (!QDir().mkpath(LoginItems::autostartDirectory())) {
        setError(error, LoginItems::autostartDirectory() + QStringLiteral(": cannot be created"));
        return false;
    }
    QSaveFile file(path);
    const QByteArray text = entryText(guard);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        setError(error, path + QStringLiteral(": ") + file.errorString());
        return false;
    }
    return true;
}

bool hasEntry(bool guard) {
    return QFile::exists(entryPath(guard));
}

#endif

} // namespace

QString LoginItems::appId() {
    return QStringLiteral("app.ovelin.Ovelin");
}

QString LoginItems::autostartDirectory() {
    if (!autostartOverride().isEmpty())
        return autostartOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/autostart");
}

QString LoginItems::program() {
    if (!programOverride().isEmpty())
        return programOverride();
    return QCoreApplication::applicationFilePath();
}

bool LoginItems::setLaunchAtLogin(bool on, QString* error) {
    const bool done = setEntry(false, on, error);
    appLogger.i(QStringLiteral("[LoginItems] launch at login ") +
                (on ? QStringLiteral("on") : QStringLiteral("off")) +
                (done ? QString() : QStringLiteral(" failed")));
    return done;
}

bool LoginItems::launchAtLogin() {
    return hasEntry(false);
}

bool LoginItems::setRestoreGuard(bool on, QString* error) {
    QString reason;
    const bool done = setEntry(true, on, &reason);
    if (!done) {
        appLogger.w(QStringLiteral("[LoginItems] login-time proxy restore entry not ") +
                    (on ? QStringLiteral("written: ") : QStringLiteral("removed: ")) + reason);
        setError(error, reason);
    }
    return done;
}

bool LoginItems::restoreGuard() {
    return hasEntry(true);
}

void LoginItems::setAutostartDirectoryForTest(const QString& path) {
    autostartOverride() = path;
}

void LoginItems::setProgramForTest(const QString& path) {
    programOverride() = path;
}

} // namespace ovelin
