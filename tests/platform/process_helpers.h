#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <sys/types.h>

// Small helpers for tests that run real processes.
namespace ovelin::test {

// Writes an executable shell script.
inline QString writeScript(const QString& path, const QString& body) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Alive and not a zombie waiting to be reaped.
inline bool processAlive(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (pid <= 0 || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close >= 0 && close + 2 < text.size() && text.at(close + 2) != 'Z';
}

// The parent of a live process (0 when unknown).
inline qint64 parentPid(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

inline qint64 readPid(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return file.readAll().trimmed().toLongLong();
}

// Kills a process when the test ends, however it ends.
class ProcessGuard {
public:
    explicit ProcessGuard(qint64 pid = 0)
        : m_pid(pid) {}
    ~ProcessGuard() {
        if (m_pid > 0 && processAlive(m_pid))
            ::kill(pid_t(m_pid), SIGKILL);
    }
    void reset(qint64 pid) { m_pid = pid; }

private:
    qint64 m_pid;
};

} // namespace ovelin::test
