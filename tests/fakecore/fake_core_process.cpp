/*
 * Runs the fake-core program as a child process, either once to its end for a configuration check
 * or as a longer-lived child that tests can signal and watch. Standard error of the long-lived
 * child collects in one buffer, which both the port waits and standardError feed. The ports are
 * read from that buffer, and start clears all of it, so a start must come before any wait.
 */
#include "fake_core_process.h"

#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTest>

#include <algorithm>
#include <csignal>

namespace fakecore::test {

QString fakeCoreProgram() {
    return QDir(ovelin::test::binDir()).filePath(QStringLiteral("fake-core"));
}

CheckResult runCheck(const QString& configPath, const QProcessEnvironment& environment,
                     const QStringList& extraArguments) {
    QProcess process;
    process.setProcessEnvironment(environment.isEmpty() ? QProcessEnvironment::systemEnvironment()
                                                        : environment);
    process.start(fakeCoreProgram(),
                  QStringList{QStringLiteral("check"), QStringLiteral("-c"), configPath} +
                      extraArguments);
    // A check that overruns is killed and reported as the default result: exit code -1 and no
    // text.
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

bool portAccepts(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected(500);
}

FakeCoreProcess::FakeCoreProcess()
    : m_environment(QProcessEnvironment::systemEnvironment()) {}

FakeCoreProcess::~FakeCoreProcess() {
    // stopWith also returns -1 when the signal itself ended the process; kill and waitForFinished
    // then find nothing running and return at once.
    if (isRunning() && stopWith(SIGTERM) < 0) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool FakeCoreProcess::start(const QString& configPath, const QStringList& extraArguments) {
    m_stderr.clear();
    // Needed for a second start: readListeningLines fills only a port that is 0, so old numbers
    // would otherwise survive.
    m_mixedPort = m_apiPort = 0;
    m_process.setProcessEnvironment(m_environment);
    m_process.start(fakeCoreProgram(),
                    QStringList{QStringLiteral("run"), QStringLiteral("-c"), configPath} +
                        extraArguments);
    return m_process.waitForStarted(5000);
}

bool FakeCoreProcess::startAndWait(const QString& configPath) {
    // The two waits may run in either order, because each read of the output looks for both ports.
    return start(configPath) && waitForMixedPort() != 0 && waitForApiPort() != 0;
}

quint16 FakeCoreProcess::waitForMixedPort(int timeoutMs) {
    return waitForListening(m_mixedPort, timeoutMs);
}

quint16 FakeCoreProcess::waitForApiPort(int timeoutMs) {
    return waitForListening(m_apiPort, timeoutMs);
}

quint16 FakeCoreProcess::waitForListening(quint16& port, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    readListeningLines();
    while (port == 0 && isRunning() && !deadline.hasExpired()) {
        // waitForReadyRead follows the current read channel, by default standard output, so a line
        // on standard error need not end it. Slices of at most 100 ms bound that delay: with 5000
        // ms left it waits 100, with 30 left it waits 30. The lower bound of 1 keeps a negative
        // value, which means no limit, from being passed.
        m_process.waitForReadyRead(int(std::clamp<qint64>(deadline.remainingTime(), 1, 100)));
        readListeningLines();
    }
    return port;
}

// The core announces each port it opened on standard error ("... tcp server started at
// 127.0.0.1:N", "clash-api: restful api listening at 127.0.0.1:N").
void FakeCoreProcess::readListeningLines() {
    m_stderr += m_process.readAllStandardError();
    static const QRegularExpression mixed(QStringLiteral("tcp server started at .*:(\\d+)$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression api(
        QStringLiteral("clash-api: restful api listening at .*:(\\d+)$"),
        QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(m_stderr);
    if (m_mixedPort == 0)
        m_mixedPort = quint16(mixed.match(text).captured(1).toUInt());
    if (m_apiPort == 0)
        m_apiPort = quint16(api.match(text).captured(1).toUInt());
}

int FakeCoreProcess::stopWith(int signalNumber, int timeoutMs) {
    // After an exit processId is 0, and kill with 0 would signal the test's own process group.
    if (isRunning())
        ::kill(static_cast<pid_t>(m_process.processId()), signalNumber);
    return waitForExit(timeoutMs);
}

int FakeCoreProcess::waitForExit(int timeoutMs) {
    // waitForFinished returns false for a process that has already ended, so that case must skip
    // it to reach the exit code. A process ended by a signal gives -1, the same as a timeout.
    if (isRunning() && !m_process.waitForFinished(timeoutMs))
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

bool FakeCoreProcess::isRunning() const {
    return m_process.state() != QProcess::NotRunning;
}

QString FakeCoreProcess::standardError() {
    m_stderr += m_process.readAllStandardError();
    return QString::fromUtf8(m_stderr);
}

} // namespace fakecore::test
