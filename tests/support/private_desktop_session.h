/*
 * Starts a D-Bus session daemon of its own over a temporary folder and points this process's
 * environment at both, then puts the environment back on destruction. The constructor gives up at
 * the first step that fails, leaving ready() false, so callers check that before set() or get().
 * Both run the gsettings tool as a child process, which inherits the changed environment.
 */
#pragma once

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace ovelin::test {

// A private session bus and configuration folder for the life of the object, so that GNOME's
// real settings (gsettings → dconf) and the XDG autostart folder can be used without ever
// touching the developer's own desktop. `ready()` is false when the tools are missing.
class PrivateDesktopSession {
public:
    PrivateDesktopSession() {
        gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        // Returning here leaves the environment untouched and nothing saved, so the destructor has
        // nothing to restore.
        if (gsettings.isEmpty() || daemon.isEmpty() || !m_home.isValid())
            return;
        QDir home(m_home.path());
        home.mkpath(QStringLiteral("config"));
        home.mkpath(QStringLiteral("run"));
        // The XDG rules want the runtime folder to be accessible to its owner alone.
        QFile::setPermissions(home.filePath(QStringLiteral("run")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Saved before the first change. The flag is needed because qgetenv() returns an empty
        // value both for an unset variable and for an empty one.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS",
                                 "GSETTINGS_BACKEND"})
            m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
        qputenv("XDG_CONFIG_HOME", configHome().toLocal8Bit());
        qputenv("XDG_RUNTIME_DIR", home.filePath(QStringLiteral("run")).toLocal8Bit());
        // A backend forced from outside, such as the in-memory one, would lose each value when the
        // gsettings process ends.
        qunsetenv("GSETTINGS_BACKEND");
        // Without forking the daemon stays our child, so terminate() reaches it. It prints its
        // address on standard output, where the first line is read below.
        m_bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                             QStringLiteral("--print-address=1")});
        if (!m_bus.waitForStarted() || !m_bus.waitForReadyRead(10000))
            return;
        const QByteArray address = m_bus.readLine().trimmed();
        if (address.isEmpty())
            return;
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        m_ready = true;
    }

    ~PrivateDesktopSession() {
        if (m_bus.state() != QProcess::NotRunning) {
            m_bus.terminate();
            m_bus.waitForFinished(5000);
        }
        for (const Saved& saved : m_saved) {
            if (saved.set)
                qputenv(saved.name, saved.value);
            else
                qunsetenv(saved.name);
        }
    }

    PrivateDesktopSession(const PrivateDesktopSession&) = delete;
    PrivateDesktopSession& operator=(const PrivateDesktopSession&) = delete;

    bool ready() const { return m_ready; }
    QString configHome() const { return QDir(m_home.path()).filePath(QStringLiteral("config")); }

    // Blocks until the tool ends; a tool that can't start or crashes gives a negative code and so
    // counts as failure too.
    bool set(const QString& schema, const QString& key, const QString& value) const {
        return QProcess::execute(gsettings, {QStringLiteral("set"), schema, key, value}) == 0;
    }
    // Returns the value as gsettings prints it, so a string comes with its single quotes. The
    // result is empty when the tool prints nothing.
    QString get(const QString& schema, const QString& key) const {
        QProcess process;
        process.start(gsettings, {QStringLiteral("get"), schema, key});
        process.waitForFinished(10000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QString gsettings;

private:
    struct Saved {
        const char* name;
        QByteArray value;
        bool set;
    };
    // Declared before the bus and so destroyed after it: the folder is removed once the process
    // object is gone.
    QTemporaryDir m_home;
    QProcess m_bus;
    QList<Saved> m_saved;
    bool m_ready = false;
};

} // namespace ovelin::test
