#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

namespace ovelin {

// The last lines a process wrote, fed with raw chunks as they arrive. Bounded: at most
// kMaxLines lines of at most kMaxLineLength characters each are kept.
class OutputTail {
public:
    static constexpr int kMaxLines = 50;
    static constexpr int kMaxLineLength = 4096;

    void append(const QByteArray& chunk, QByteArray& pending);
    void flush(QByteArray& pending);
    QStringList lines() const { return m_lines; }

private:
    void addLine(const QByteArray& line);
    QStringList m_lines;
};

// One launched core, however it was launched.
class CoreProcess : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual bool isAlive() const = 0;
    // Ask the core to exit (SIGTERM or the platform's nearest equivalent).
    virtual void requestStop() = 0;
    // End it without asking.
    virtual void forceStop() = 0;
    virtual QStringList recentOutput() const = 0;
    // Whether the process that ended was killed by a signal; exitCode is then its number.
    virtual bool endedBySignal() const { return false; }

signals:
    void finished(int exitCode);
};

// A core run as our own child, stdout and stderr drained into an OutputTail.
class PipedCoreProcess : public CoreProcess {
    Q_OBJECT
public:
    // Throws CoreHostError when the program cannot be started.
    static QCoro::Task<std::unique_ptr<PipedCoreProcess>>
    launch(QString program, QStringList arguments, QString workingDirectory);

    ~PipedCoreProcess() override;
    bool isAlive() const override;
    void requestStop() override;
    void forceStop() override;
    QStringList recentOutput() const override { return m_tail.lines(); }
    bool endedBySignal() const override;

protected:
    PipedCoreProcess();
    void drain();
    // A line on stdout the subclass wants for itself (returns true to swallow it).
    virtual bool takeControlLine(const QByteArray& line);

    QProcess m_process;
    OutputTail m_tail;
    QByteArray m_pendingOut;
    QByteArray m_pendingErr;
};

// Linux TUN: the core under a root supervisor started through an elevation command.
class SupervisedCoreProcess : public PipedCoreProcess {
    Q_OBJECT
public:
    // Throws CoreHostError: AUTH_CANCELLED when the prompt is declined or dismissed.
    static QCoro::Task<std::unique_ptr<SupervisedCoreProcess>>
    launch(QString elevationProgram, QStringList elevationArguments, QString binaryPath,
           QStringList arguments, QString workingDirectory);

    ~SupervisedCoreProcess() override;
    void requestStop() override;
    void forceStop() override;

signals:
    // The marker arrived (prompt accepted) or the process ended, whichever came first.
    void settled();

protected:
    bool takeControlLine(const QByteArray& line) override;

private:
    SupervisedCoreProcess() = default;
    bool m_launched = false;
};

} // namespace ovelin
