#pragma once

#include "support/task_wait.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTcpServer>

#include <exception>
#include <memory>
#include <variant>
#include <vector>

// Real servers on 127.0.0.1 for the panel client's tests.
namespace ovelin::test {

// Runs `task` to its end in a nested event loop and returns its value or rethrows its
// exception.
template <typename T> T await(QCoro::Task<T> task) {
    return runTask(std::move(task));
}

// The exception `task` ends with, or null.
template <typename T> std::exception_ptr failureOf(QCoro::Task<T> task) {
    try {
        await(std::move(task));
    } catch (...) {
        return std::current_exception();
    }
    return nullptr;
}

// The fake-panel program, started with `args`, stopped with the object.
class FakePanel {
public:
    explicit FakePanel(const QStringList& args = {});
    ~FakePanel();

    QString baseUrl() const { return m_baseUrl; }
    quint16 port() const { return m_port; }
    // POST /__control: changes switches at run time; returns the switches now in force.
    nlohmann::ordered_json control(const nlohmann::ordered_json& patch) const;
    // The requests the panel received, oldest first.
    nlohmann::ordered_json requests() const;
    nlohmann::ordered_json lastRequestTo(const QString& path) const;
    // The e-mail code the panel last "sent" to `email`, empty when none.
    QString emailCode(const QString& email) const;
    // Any plain route of the panel (the /__test ones); the decoded JSON answer.
    nlohmann::ordered_json call(const QByteArray& method, const QString& path,
                                const QByteArray& body = {}) const;

private:
    QProcess m_process;
    quint16 m_port = 0;
    QString m_baseUrl;
};

// Accepts connections and then says nothing (and reads nothing): every request to it
// hangs until the client gives up.
class SilentServer {
public:
    SilentServer();
    QString baseUrl() const;

private:
    QTcpServer m_server;
    std::vector<std::unique_ptr<QObject>> m_keep;
};

// A port whose accept queue is full: new connections are never completed, so a client
// waits for its connect time-out.
class StuckPort {
public:
    StuckPort();
    ~StuckPort();
    QString baseUrl() const;

private:
    int m_listener = -1;
    std::vector<int> m_fillers;
    quint16 m_port = 0;
};

// A loopback URL where nothing listens (connections are refused at once).
QString refusedUrl();

// Messages of the log buffer containing `needle`, oldest first.
QStringList logLines(const QString& needle);
void clearLog();

} // namespace ovelin::test
