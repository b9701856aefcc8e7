/*
 * Gives the panel tests real loopback servers to talk to, plus helpers that search and clear the
 * log. FakePanel starts a helper process, learns its port from the first line it prints, and then
 * sends its control and query requests through one blocking HTTP call. SilentServer and StuckPort
 * stall a client at different stages: the first after the connection is made, the second before
 * the handshake completes. Their URLs hold only while the object lives, so a test must keep it
 * until its request has ended.
 */
#include "panel_test_support.h"

#include "shell/log_buffer.h"
#include "support/test_support.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpSocket>
#include <QTest>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ovelin::test {

using Json = nlohmann::ordered_json;

FakePanel::FakePanel(const QStringList& args) {
    m_process.setProgram(binDir() + QStringLiteral("/fake-panel"));
    m_process.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + args);
    m_process.setProcessChannelMode(QProcess::SeparateChannels);
    m_process.start();
    if (!m_process.waitForStarted(5000))
        qFatal("fake-panel did not start: %s", qPrintable(m_process.errorString()));
    // Ends at the first full line, or when 5 s pass without output or the process exits. In the
    // latter cases the line read next is empty and the prefix check aborts the run.
    while (!m_process.canReadLine() && m_process.waitForReadyRead(5000)) {
    }
    const QString first = QString::fromUtf8(m_process.readLine()).trimmed();
    const QString prefix = QStringLiteral("listening on http://127.0.0.1:");
    if (!first.startsWith(prefix))
        qFatal("fake-panel said %s", qPrintable(first));
    m_port = quint16(first.mid(prefix.size()).toUInt());
    m_baseUrl = QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

FakePanel::~FakePanel() {
    m_process.kill();
    m_process.waitForFinished(3000);
}

Json FakePanel::call(const QByteArray& method, const QString& path, const QByteArray& body) const {
    QNetworkAccessManager nam;
    QNetworkRequest request(QUrl(m_baseUrl + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply* reply = method == "POST" ? nam.post(request, body) : nam.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    const QByteArray answer = reply->readAll();
    reply->deleteLater();
    // Parsing with exceptions off turns an empty or non-JSON answer into a discarded value instead
    // of a throw. The HTTP status is not looked at.
    return Json::parse(answer.constData(), answer.constData() + answer.size(), nullptr, false);
}

Json FakePanel::control(const Json& patch) const {
    return call("POST", QStringLiteral("/__control"), QByteArray::fromStdString(patch.dump()));
}

Json FakePanel::requests() const {
    return call("GET", QStringLiteral("/__test/requests"));
}

Json FakePanel::lastRequestTo(const QString& path) const {
    // Later matches overwrite earlier ones, so the newest request wins; the value stays null when
    // the path was never asked.
    Json last;
    for (const auto& r : requests()) {
        if (r.value("path", std::string()) == path.toStdString())
            last = r;
    }
    return last;
}

QString FakePanel::emailCode(const QString& email) const {
    // Encoding matters for more than form: a "+" in the address must travel as %2B, since a query
    // may read a bare one as a blank.
    const Json answer = call("GET", QStringLiteral("/__test/email-code?email=") +
                                        QString::fromLatin1(QUrl::toPercentEncoding(email)));
    const auto code = answer.is_object() ? answer.find("code") : answer.end();
    return code != answer.end() && code->is_string()
               ? QString::fromStdString(code->get<std::string>())
               : QString();
}

SilentServer::SilentServer() {
    m_server.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            // Stop reading, so that a large upload fills the buffers and stalls.
            socket->setReadBufferSize(1);
            // The sockets are also children of m_server. m_keep is declared after it and so
            // destroyed first, which deletes each socket once.
            m_keep.emplace_back(socket);
        }
    });
}

QString SilentServer::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort());
}

StuckPort::StuckPort() {
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    ::bind(m_listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(m_listener, 0);
    // Port 0 let the system choose; reading the address back puts the real port into addr, which
    // the connects below reuse.
    socklen_t len = sizeof addr;
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&addr), &len);
    m_port = ntohs(addr.sin_port);
    // Never accepted: a few connections fill the queue, later handshakes go unanswered.
    for (int i = 0; i < 4; ++i) {
        // Non-blocking, because a connect that the full queue leaves unanswered would otherwise
        // hold up the constructor.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ::fcntl(fd, F_SETFL, O_NONBLOCK);
        ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        m_fillers.push_back(fd);
    }
    // Gives the handshakes time to fill the queue before a test connects.
    QTest::qWait(50);
}

StuckPort::~StuckPort() {
    for (int fd : m_fillers)
        ::close(fd);
    ::close(m_listener);
}

QString StuckPort::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString refusedUrl() {
    return QStringLiteral("http://127.0.0.1:%1").arg(freeLoopbackPort());
}

QStringList logLines(const QString& needle) {
    QStringList out;
    for (const auto& entry : LogBuffer::instance().entries()) {
        if (entry.message.contains(needle))
            out << entry.message;
    }
    return out;
}

void clearLog() {
    LogBuffer::instance().clear();
}

} // namespace ovelin::test
