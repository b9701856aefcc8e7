#include "panel/api_client.h"

#include "panel/auth_token_store.h"
#include "panel/crypto_helper.h"
#include "panel/user_agent.h"
#include "shell/app_config.h"
#include "shell/bounded_json.h"
#include "shell/localization.h"
#include "shell/timings.h"

#include <QRegularExpression>

namespace ovelin {

namespace {

ApiClient& shared() {
    static ApiClient client;
    return client;
}

QString apiSecret() {
    return config::value(u"api_secret", QString());
}

void addTokenStage(HttpClient& http) {
    // The cache is read per request, not captured, so a login or logout takes effect without a new
    // set-up. With an empty cache the header is left out.
    http.addRequestStage([](HttpRequest& request) {
        if (const auto token = cachedAuthToken())
            request.setHeader("Authorization", token->toUtf8());
    });
}

void addEncryptionStage(HttpClient& http, const QString& secret) {
    http.addRequestStage([secret](HttpRequest& request) {
        // Requests without a body pass unchanged; path and query are not encrypted in either case.
        if (!request.hasBody())
            return;
        // A text body wins over a JSON one. The replace handler puts U+FFFD in place of invalid
        // UTF-8, where dump would otherwise throw.
        const QByteArray plain =
            request.text ? *request.text
                         : QByteArray::fromStdString(request.json->dump(
                               -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        // The JSON is already serialized into `plain`; dropping it leaves the encrypted text as
        // the only body.
        request.json.reset();
        request.text = CryptoHelper::encrypt(QString::fromUtf8(plain), secret).toUtf8();
        request.contentType = "text/plain";
    });
    http.addAnswerStage(
        [secret](HttpResponse& response) { openEncryptedAnswer(response, secret); });
}

[[noreturn]] void throwNotReady() {
    throw HttpError(HttpErrorKind::Other,
                    QStringLiteral("no panel endpoint yet: the API client is not set up"));
}

} // namespace

// "/api/v1//" becomes "api/v1/" and "///" becomes empty. Slashes inside the prefix stay, and a
// result put in again comes out unchanged.
QString normalizeApiPrefix(const QString& prefix) {
    static const QRegularExpression edges(QStringLiteral("^/+|/+$"));
    QString p = prefix;
    p.remove(edges);
    return p.isEmpty() ? p : p + QLatin1Char('/');
}

QString apiPrefix() {
    return normalizeApiPrefix(config::value(u"api_prefix", QStringLiteral("api/v1/")));
}

bool payloadEncryptionOn() {
    return config::isTrue(u"api_encrypt") && !apiSecret().isEmpty();
}

const ApiClient& apiClient() {
    return shared();
}

void _setupApiClient(const QString& activeBaseUrl) {
    HttpClientOptions options;
    // The result ends in "/" even when the prefix is empty, so relative paths such as "user/info"
    // can follow it. `activeBaseUrl` is expected without a trailing slash, or the address gets
    // two.
    options.baseUrl = activeBaseUrl + QLatin1Char('/') + apiPrefix();
    const QString ua = cachedUserAgent();
    options.headers.append(
        {"User-Agent", (ua.isEmpty() ? QStringLiteral("OvelinClient") : ua).toUtf8()});
    options.limits.connectTimeout = timings().apiConnectTimeout;
    options.limits.sendTimeout = timings().apiSendTimeout;
    options.limits.receiveTimeout = timings().apiReceiveTimeout;
    // Read once, so that the answer format and the stages agree: openEncryptedAnswer only touches
    // bodies that were kept as text.
    const bool encrypt = payloadEncryptionOn();
    options.plainTextAnswers = encrypt;

    auto http = std::make_shared<HttpClient>(std::move(options));
    addTokenStage(*http);
    if (encrypt)
        addEncryptionStage(*http, apiSecret());
    // Swapped in last, when the client is complete. Calls under way keep the previous client
    // through their own pointer in send.
    shared().m_http = std::move(http);
}

void resetApiClientForTest() {
    shared().m_http.reset();
}

QString ApiClient::baseUrl() const {
    return m_http ? m_http->options().baseUrl : QString();
}

QCoro::Task<HttpResponse> ApiClient::send(HttpRequest request) const {
    // This copy lives in the coroutine frame and keeps the client alive if set-up or reset
    // replaces m_http while the call is suspended.
    const std::shared_ptr<const HttpClient> http = m_http;
    if (!http)
        throwNotReady();
    co_return co_await http->send(std::move(request));
}

// Parameters are taken by value because the coroutine may outlive the caller's arguments. The
// status is dropped here; callers that need it use send.
QCoro::Task<nlohmann::ordered_json> ApiClient::get(QString path, QUrlQuery query) const {
    HttpRequest request;
    request.path = std::move(path);
    request.query = std::move(query);
    co_return (co_await send(std::move(request))).body;
}

QCoro::Task<nlohmann::ordered_json> ApiClient::post(QString path,
                                                    nlohmann::ordered_json body) const {
    HttpRequest request;
    request.method = "POST";
    request.path = std::move(path);
    request.json = std::move(body);
    co_return (co_await send(std::move(request))).body;
}

void openEncryptedAnswer(HttpResponse& response, const QString& secret) {
    if (!response.bodyIsText || !response.body.is_string() ||
        response.body.get_ref<const std::string&>().empty())
        return;
    // An answer that does not open comes back as it was, so a clear JSON answer is still decoded
    // below.
    const QString opened = CryptoHelper::decryptOrPassthrough(response.text(), secret);
    const QByteArray utf8 = opened.toUtf8();
    // Clearing bodyIsText lets extractData and extractErrorMessage look into the decoded value.
    // Text that is not JSON stays a string with the flag still set.
    if (auto value = decodeJson(std::string_view(utf8.constData(), utf8.size()))) {
        response.body = std::move(*value);
        response.bodyIsText = false;
    } else {
        response.body = utf8.toStdString();
    }
}

std::optional<nlohmann::ordered_json> extractData(const nlohmann::ordered_json& body) {
    if (!body.is_object())
        return std::nullopt;
    const auto it = body.find("data");
    // Only a missing key gives none; a `data` of null is returned as a JSON null.
    if (it == body.end())
        return std::nullopt;
    return *it;
}

std::optional<nlohmann::ordered_json> extractData(const HttpResponse& response) {
    if (response.bodyIsText)
        return std::nullopt;
    return extractData(response.body);
}

QString extractErrorMessage(const std::exception& error, const QString& fallback) {
    const auto* http = dynamic_cast<const HttpError*>(&error);
    if (!http)
        return fallback;
    // The panel's own message comes before the texts for time-outs and connection errors. A
    // "message" that is not a string is ignored and the checks go on.
    if (const auto& response = http->response();
        response && !response->bodyIsText && response->body.is_object()) {
        const auto it = response->body.find("message");
        if (it != response->body.end() && it->is_string())
            return QString::fromStdString(it->get<std::string>());
    }
    if (http->isTimeout())
        return trId("network.timeout");
    if (http->kind() == HttpErrorKind::ConnectionError)
        return trId("network.unreachable");
    return fallback;
}

QString extractErrorMessage(const std::exception_ptr& error, const QString& fallback) {
    try {
        // Rethrowing is the way to reach the object behind an exception_ptr. A null pointer, or
        // something not derived from std::exception, ends at the fallback.
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return extractErrorMessage(e, fallback);
    } catch (...) {
    }
    return fallback;
}

QCoro::Task<bool> checkLogin() {
    // This must come before the request: it fills the cache from the keychain, and the token stage
    // reads only that cache.
    const auto token = co_await getAuthToken();
    if (!token)
        co_return false;
    HttpRequest request;
    request.path = QStringLiteral("user/info");
    try {
        const HttpResponse response = co_await apiClient().send(std::move(request));
        co_return response.status == 200;
    } catch (const std::exception&) {
        // A time-out or a client not yet set up also counts as not logged in; the stored token is
        // left alone.
        co_return false;
    }
}

QCoro::Task<> logout() {
    co_await clearAuthToken();
}

} // namespace ovelin
