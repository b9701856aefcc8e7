#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace fakecore::test {

QString fakeCoreProgram();

struct CheckResult {
    int exitCode = -1;
    QString standardError;
};

// Runs `fake-core check -c <config> [extra]` to its end.
CheckResult runCheck(const QString& configPath, const QProcessEnvironment& environment = {},
                     const QStringList& extraArguments = {});

// Whether something accepts TCP connections on 127.0.0.1:port.
bool portAccepts(quint16 port);

// A `fake-core run` child that never outlives its test: the destructor stops it
// (SIGTERM, then SIGKILL after 3 s).
class FakeCoreProcess {
public:
    FakeCoreProcess();
    ~FakeCoreProcess();
    FakeCoreProcess(const FakeCoreProcess&) = delete;
    FakeCoreProcess& operator=(const FakeCoreProcess&) = delete;

    QProcessEnvironment& environment() { return m_environment; }
    // Starts `fake-core run -c <config> [extra]`; false when it could not be launched.
    bool start(const QString& configPath, const QStringList& extraArguments = {});
    // start, then waits until the core reports both its mixed inbound and its control API
    // listening (give the configuration port 0 and read the ports below).
    bool startAndWait(const QString& configPath);
    // Waits up to timeoutMs for the core's line saying that the mixed inbound or the control
    // API listens; the port it names, or 0.
    quint16 waitForMixedPort(int timeoutMs = 5000);
    quint16 waitForApiPort(int timeoutMs = 5000);
    quint16 mixedPort() const { return m_mixedPort; }
    quint16 apiPort() const { return m_apiPort; }
    // Sends the signal and waits for the exit; the exit code, or -1 when it did not exit.
    int stopWith(int signalNumber, int timeoutMs = 3000);
    // Waits for the process to end on its own; the exit code, or -1 on a timeout.
    int waitForExit(int timeoutMs);
    bool isRunning() const;
    QString standardError();
    qint64 pid() const { return m_process.processId(); }

private:
    quint16 waitForListening(quint16& port, int timeoutMs);
    void readListeningLines();

    QProcess m_process;
    quint16 m_mixedPort = 0;
    quint16 m_apiPort = 0;
    QProcessEnvironment m_environment;
    QByteArray m_stderr;
};

} // namespace fakecore::test
