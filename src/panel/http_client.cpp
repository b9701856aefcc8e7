#include "panel/http_client.h"

#include "shell/bounded_json.h"
#include "shell/worker_thread.h"

#include <QCoro/QCoroNetworkReply>

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace ovelin {

namespace {

// Deferred deletion lets an object be released while one of its own signals is still being
// delivered.
struct DeleteLater {
    void operator()(QObject* o) const { o->deleteLater(); }
};

} // namespace

// The state that copies of a client have in common, so a stage added through one copy also applies
// to the others.
struct HttpClient::Shared {
    HttpClientOptions options;
    std::vector<RequestStage> requestStages;
    std::vector<AnswerStage> answerStages;
    // The last request may end inside one of the manager's own signals: delete it later.
    std::unique_ptr<QNetworkAccessManager, DeleteLater> nam{new QNetworkAccessManager};
};

namespace {

// Answers this large are decoded on a worker thread: a long node list must not hold up the
// window.
constexpr qsizetype kDecodeOnWorkerBytes = 256 * 1024;

} // namespace

// A blank body, as with a 204, becomes JSON null, but with plainText it stays an empty text. A
// body that does not decode falls through to the text form instead of failing.
HttpResponse readHttpAnswer(const QByteArray& bytes, int status, bool plainText) {
    HttpResponse response;
    response.status = status;
    if (!plainText) {
        if (bytes.trimmed().isEmpty()) {
            response.body = nullptr;
            return response;
        }
        if (auto value = decodeJson(std::string_view(bytes.constData(), bytes.size()))) {
            response.body = std::move(*value);
            return response;
        }
    }
    response.body = bytes.toStdString();
    response.bodyIsText = true;
    return response;
}

namespace {

// The answer as the caller gets it: decoded, and for a success passed through the
// client's answer stages.
HttpResponse decodeAnswer(const QByteArray& bytes, int status, bool plainText,
                          const std::vector<HttpClient::AnswerStage>& stages) {
    HttpResponse response = readHttpAnswer(bytes, status, plainText);
    // Error answers skip the stages, so their body stays as it was decoded.
    if (response.status >= 200 && response.status <= 299)
        for (const auto& stage : stages)
            stage(response);
    return response;
}

// Consulted only when no HTTP status arrived. Errors outside this list, such as a failed TLS
// handshake, count as Other.
bool isConnectionFailure(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::UnknownProxyError:
        return true;
    default:
        return false;
    }
}

// The start of the body for an error message, at most 300 bytes. The replace handler keeps dump()
// from throwing on invalid UTF-8.
QString excerpt(const HttpResponse& response) {
    const std::string text =
        response.bodyIsText && response.body.is_string()
            ? response.body.get<std::string>()
            : response.body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    return QString::fromUtf8(text.substr(0, 300));
}

// Text wins if both bodies are set; with neither, the result is empty and send() goes by hasBody()
// instead.
QByteArray encodedBody(const HttpRequest& request) {
    if (request.text)
        return *request.text;
    if (request.json)
        return QByteArray::fromStdString(
            request.json->dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    return {};
}

} // namespace

void HttpRequest::setHeader(const QByteArray& name, const QByteArray& value) {
    // Header names ignore case, so setting "accept" removes an earlier "Accept" and leaves a
    // single entry.
    headers.removeIf(
        [&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append({name, value});
}

HttpClient::HttpClient(HttpClientOptions options)
    : m_d(std::make_shared<Shared>()) {
    m_d->options = std::move(options);
    // Panel calls go straight to the panel, never through the system proxy, which may
    // point at the client's own core.
    m_d->nam->setProxy(QNetworkProxy::NoProxy);
}

void HttpClient::addRequestStage(RequestStage stage) {
    m_d->requestStages.push_back(std::move(stage));
}

void HttpClient::addAnswerStage(AnswerStage stage) {
    m_d->answerStages.push_back(std::move(stage));
}

const HttpClientOptions& HttpClient::options() const {
    return m_d->options;
}

// Base and path are joined as plain strings, so the slash between them must come from one of the
// two. A path "/x?a=1" with the query b=2 ends in "/x?a=1&b=2".
QUrl HttpClient::urlFor(const HttpRequest& request) const {
    const QString& base = m_d->options.baseUrl;
    const bool absolute = request.path.startsWith(QLatin1String("http://")) ||
                          request.path.startsWith(QLatin1String("https://")) || base.isEmpty();
    QUrl url(absolute ? request.path : base + request.path);
    if (!request.query.isEmpty()) {
        QUrlQuery merged(url);
        // Items are taken in encoded form, so an escaped "&" or "=" inside a value is not turned
        // back into a separator.
        for (const auto& [key, value] : request.query.queryItems(QUrl::FullyEncoded))
            merged.addQueryItem(key, value);
        url.setQuery(merged);
    }
    return url;
}

QCoro::Task<HttpResponse> HttpClient::get(QString path, QUrlQuery query,
                                          HttpHeaders headers) const {
    HttpRequest request;
    request.path = std::move(path);
    request.query = std::move(query);
    request.headers = std::move(headers);
    co_return co_await send(std::move(request));
}

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) const {
    const std::shared_ptr<Shared> d = m_d; // keeps the pool alive while this request runs
    // Stages run before the URL, headers and body are built, so their changes to the request take
    // effect.
    for (const auto& stage : d->requestStages)
        stage(request);

    const QUrl url = urlFor(request);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        throw HttpError(HttpErrorKind::Other, QStringLiteral("invalid URL: ") + url.toString());

    QNetworkRequest qreq(url);
    // Setting a raw header replaces one of the same name, so the request's own headers, applied
    // second, win over the client's defaults.
    for (const auto& [name, value] : d->options.headers)
        qreq.setRawHeader(name, value);
    for (const auto& [name, value] : request.headers)
        qreq.setRawHeader(name, value);
    const QByteArray body = encodedBody(request);
    if (request.hasBody()) {
        const QByteArray type = !request.contentType.isEmpty() ? request.contentType
                                : request.text ? QByteArray("text/plain; charset=utf-8")
                                               : QByteArray("application/json");
        // Set after both header lists, so with a body this type replaces a Content-Type given
        // there; use contentType to choose another.
        qreq.setHeader(QNetworkRequest::ContentTypeHeader, type);
    }

    // The coroutine can resume from within the reply's finished signal, where deleting the reply
    // directly would pull it from under its caller.
    std::unique_ptr<QNetworkReply, DeleteLater> reply(
        request.hasBody() ? d->nam->sendCustomRequest(qreq, request.method, body)
                          : d->nam->sendCustomRequest(qreq, request.method));
    // A limit of zero or less means the 16 MiB default, not an unlimited body.
    ReplyLimits limits = d->options.limits;
    if (limits.maxBodyBytes <= 0)
        limits.maxBodyBytes = kMaxAnswerBytes;
    auto* guard = new ReplyGuard(reply.get(), limits, request.hasBody());

    co_await reply.get();

    // The query and user info are left out because this text ends up in error messages and they
    // may hold credentials.
    const QString target = QString::fromLatin1(request.method) + QLatin1Char(' ') +
                           url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    // Checked before the status: an aborted reply may already have its status line, and its
    // partial body would otherwise pass for an answer.
    if (auto kind = guard->abortedFor())
        throw HttpError(*kind, toString(*kind) + QStringLiteral(" (") + guard->abortReason() +
                                   QStringLiteral("): ") + target);

    // The status decides, not reply->error(), because Qt also reports answers such as 404 as
    // errors although the server did reply.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid()) {
        const QByteArray bytes = reply->readAll();
        const bool plainText = request.plainTextAnswer.value_or(d->options.plainTextAnswers);
        HttpResponse response;
        // A body of 262,143 bytes is decoded here, one of 262,144 on the worker. Answer stages run
        // in the same place as the decoding, so they must work on either thread.
        if (bytes.size() < kDecodeOnWorkerBytes) {
            response = decodeAnswer(bytes, status.toInt(), plainText, d->answerStages);
        } else {
            // The worker gets its own copies of the bytes and the stage list, so it does not read
            // the shared state from another thread.
            auto decode = [bytes, status = status.toInt(), plainText, stages = d->answerStages] {
                return decodeAnswer(bytes, status, plainText, stages);
            };
            response = co_await onWorkerThread(std::move(decode));
        }
        // Reads the status after the stages have run, so a stage that changes it also changes
        // whether the call throws.
        if (response.status < 200 || response.status > 299)
            throw HttpError(HttpErrorKind::BadStatus,
                            QStringLiteral("bad status %1 from %2: %3")
                                .arg(response.status)
                                .arg(target, excerpt(response)),
                            std::move(response));
        co_return response;
    }

    // No status means that no HTTP answer arrived, so the kind is taken from Qt's network error.
    const auto error = reply->error();
    const HttpErrorKind kind =
        isConnectionFailure(error) ? HttpErrorKind::ConnectionError : HttpErrorKind::Other;
    throw HttpError(kind, toString(kind) + QStringLiteral(" (") + reply->errorString() +
                              QStringLiteral("): ") + target);
}

} // namespace ovelin
