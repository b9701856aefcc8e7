#pragma once

#include "panel/http_error.h"
#include "panel/reply_guard.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ovelin {

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

// One request before it goes out; request stages may rewrite any part of it.
struct HttpRequest {
    QByteArray method = "GET";
    // Relative to the client's base URL, or an absolute URL; may carry its own query.
    QString path;
    QUrlQuery query;
    // A JSON body, or a body that is already text; at most one of them.
    std::optional<nlohmann::ordered_json> json;
    std::optional<QByteArray> text;
    QByteArray contentType;
    HttpHeaders headers;
    // Overrides the client's choice of keeping this answer as text.
    std::optional<bool> plainTextAnswer;

    bool hasBody() const { return json.has_value() || text.has_value(); }
    void setHeader(const QByteArray& name, const QByteArray& value);
};

struct HttpClientOptions {
    QString baseUrl; // empty: every path is an absolute URL
    HttpHeaders headers;
    ReplyLimits limits;
    // Answers are kept as text instead of being decoded as JSON.
    bool plainTextAnswers = false;
};

// A small asynchronous HTTP client over QNetworkAccessManager: a base URL, default
// headers, per-phase time-outs, request stages and answer stages. A status outside
// 200–299, a time-out or a network failure raise HttpError; copies share one connection
// pool, and a request keeps that pool alive until it ends.
class HttpClient {
public:
    using RequestStage = std::function<void(HttpRequest&)>;
    // Runs on answers with a status in 200–299 only.
    using AnswerStage = std::function<void(HttpResponse&)>;

    explicit HttpClient(HttpClientOptions options);

    void addRequestStage(RequestStage stage);
    void addAnswerStage(AnswerStage stage);
    const HttpClientOptions& options() const;

    QCoro::Task<HttpResponse> send(HttpRequest request) const;
    QCoro::Task<HttpResponse> get(QString path, QUrlQuery query = {},
                                  HttpHeaders headers = {}) const;

    // The URL a request goes to (base URL joined with the path, query merged).
    QUrl urlFor(const HttpRequest& request) const;

private:
    struct Shared;
    std::shared_ptr<Shared> m_d;
};

// An answer's bytes as every client call hands them on: the decoded JSON value (null for a
// blank body), or the text itself when it is not JSON or `plainText` asks for text.
HttpResponse readHttpAnswer(const QByteArray& bytes, int status, bool plainText);

// The largest answer any client of the panel accepts.
inline constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;

} // namespace ovelin
