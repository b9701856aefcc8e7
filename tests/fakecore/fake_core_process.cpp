#include "fake_core_process.h"

#include "support/test_support.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTcpSocket>
#include <QTest>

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

bool waitForPort(quint16 port, int timeoutMs) {
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (portAccepts(port))
            return true;
        QTest::qWait(20);
    }
    return false;
}

FakeCoreProcess::FakeCoreProcess()
    : m_environment(QProcessEnvironment::systemEnvironment()) {}

FakeCoreProcess::~FakeCoreProcess() {
    if (isRunning() && stopWith(SIGTERM) < 0) {
        m_process.kill();
        m_process.waitForFinished(3000);
    }
}

bool FakeCoreProcess::start(const QString& configPath, const QStringList& extraArguments) {
    m_process.setProcessEnvironment(m_environment);
    m_process.start(fakeCoreProgram(),
                    QStringList{QStringLiteral("run"), QStringLiteral("-c"), configPath} +
                        extraArguments);
    return m_process.waitForStarted(5000);
}

bool FakeCoreProcess::startAndWait(const QString& configPath, quint16 apiPort) {
    if (!start(configPath))
        return false;
    QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && isRunning()) {
        if (portAccepts(apiPort))
            return true;
        QTest::qWait(20);
    }
    return false;
}

int FakeCoreProcess::stopWith(int signalNumber, int timeoutMs) {
    if (isRunning())
        ::kill(static_cast<pid_t>(m_process.processId()), signalNumber);
    return waitForExit(timeoutMs);
}

int FakeCoreProcess::waitForExit(int timeoutMs) {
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
