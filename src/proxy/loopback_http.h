#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

class QTcpSocket;
struct http_parser;
struct http_parser_settings;

namespace ovelin {

class AskGroup;

// An exchange that got no answer: refused, cut off, silent for too long, too large or not
// HTTP. what() says which.
class LoopbackHttpError : public std::runtime_error {
public:
    enum class Kind { NoConnection, Silent, TooLarge, Malformed, Withdrawn };
    LoopbackHttpError(Kind kind, const std::string& what)
        : std::runtime_error(what)
        , m_kind(kind) {}
    Kind kind() const { return m_kind; }

private:
    Kind m_kind;
};

// One HTTP/1.1 request to a server on this machine, over a socket of the calling thread:
// no network thread per request, so thousands of control-API calls may be under way at
// once without a thread each. The connection is closed after the answer; nothing is
// followed (no redirects) and no proxy is used.
struct LoopbackRequest {
    QByteArray verb = "GET";
    // http://<IP address>:<port>/<path>?<query>, already percent-encoded.
    QUrl url;
    QList<std::pair<QByteArray, QByteArray>> headers;
    std::optional<QByteArray> body;
    // The exchange fails when nothing moves for this long.
    std::chrono::milliseconds idleTimeout{3000};
    qint64 maxBodyBytes = 8 * 1024 * 1024;
};

struct LoopbackAnswer {
    int status = 0;
    QByteArray body;
};

// Throws LoopbackHttpError; an ask of a withdrawn `group` stops at once.
QCoro::Task<LoopbackAnswer> loopbackExchange(LoopbackRequest request,
                                             std::shared_ptr<const AskGroup> group = {});

// The exchange itself (loopbackExchange awaits it); `finished` comes exactly once, from the
// event loop.
class LoopbackExchange : public QObject {
    Q_OBJECT
public:
    explicit LoopbackExchange(LoopbackRequest request, QObject* parent = nullptr);
    ~LoopbackExchange() override;

    bool done() const { return m_done; }
    // The answer, or the failure, once done.
    const std::optional<LoopbackAnswer>& answer() const { return m_answer; }
    const std::optional<LoopbackHttpError>& failure() const { return m_failure; }
    void withdraw();

signals:
    void finished();

private:
    void start();
    void onReadable();
    void onClosed();
    void fail(LoopbackHttpError::Kind kind, const std::string& what);
    void succeed();
    void touch();

    static const http_parser_settings& parserSettings();
    static int onHeadersComplete(http_parser* parser);
    static int onBody(http_parser* parser, const char* at, size_t length);
    static int onMessageComplete(http_parser* parser);

    LoopbackRequest m_request;
    QTcpSocket* m_socket = nullptr;
    QTimer m_idle;
    std::unique_ptr<http_parser> m_parser;
    bool m_headersDone = false;
    bool m_messageDone = false;
    bool m_done = false;
    std::optional<LoopbackAnswer> m_answer;
    std::optional<LoopbackHttpError> m_failure;
    int m_status = 0;
    QByteArray m_body;
};

} // namespace ovelin
