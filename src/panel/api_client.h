#pragma once

#include "panel/http_client.h"
#include "panel/http_error.h"

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <QString>
#include <QUrlQuery>

#include <exception>
#include <memory>
#include <optional>

// The one client of every panel call. After discovery has activated an endpoint:
//
//     const auto body = co_await apiClient().get("user/getSubscribe");
//     if (const auto data = extractData(body)) …
//     co_await apiClient().post("passport/auth/login", {{"email", e}, {"password", p}});
//
// A call completes with the answer's body (decoded JSON; a JSON string when the body
// was not JSON) or raises HttpError; screens turn any failure into a message with
// extractErrorMessage(error, fallback).
namespace ovelin {

class ApiClient {
public:
    // GET with query parameters; the body of the answer.
    QCoro::Task<nlohmann::ordered_json> get(QString path, QUrlQuery query = {}) const;
    // POST with a JSON body (encrypted as text when payload encryption is on).
    QCoro::Task<nlohmann::ordered_json>
    post(QString path, nlohmann::ordered_json body = nlohmann::ordered_json::object()) const;
    // Any request, answered with its status and body.
    QCoro::Task<HttpResponse> send(HttpRequest request) const;

    // Whether discovery has set the client up; calls before that raise HttpError.
    bool isReady() const { return m_http != nullptr; }
    // Active base URL + "/" + API prefix; empty before set-up.
    QString baseUrl() const;

private:
    friend void _setupApiClient(const QString& activeBaseUrl);
    friend void resetApiClientForTest();
    std::shared_ptr<const HttpClient> m_http;
};

// The shared client. Keep no copies: a retry of discovery sets it up anew.
const ApiClient& apiClient();

// (Re)creates the shared client on the endpoint discovery chose.
void _setupApiClient(const QString& activeBaseUrl);
void resetApiClientForTest();

// `config` "api_prefix" (default "api/v1/") without leading and trailing "/", plus one
// "/" unless empty.
QString normalizeApiPrefix(const QString& prefix);
QString apiPrefix();
// On when `config` "api_encrypt" is exactly "true" and "api_secret" is not empty.
bool payloadEncryptionOn();

// The answer stage of payload encryption: a text body is opened with `secret` (or taken
// as it is when it does not open) and decoded as JSON when it is JSON.
void openEncryptedAnswer(HttpResponse& response, const QString& secret);

// `data` of an answer body that is a JSON object, else none.
std::optional<nlohmann::ordered_json> extractData(const nlohmann::ordered_json& body);
std::optional<nlohmann::ordered_json> extractData(const HttpResponse& response);

// The text a screen shows for a failed call: the panel's own string "message", the
// time-out or unreachable text for those failures, otherwise `fallback`.
QString extractErrorMessage(const std::exception& error, const QString& fallback);
QString extractErrorMessage(const std::exception_ptr& error, const QString& fallback);

// Whether the stored token still signs in: GET "user/info" answered with 200.
QCoro::Task<bool> checkLogin();
// Forgets the token (nothing is sent to the panel).
QCoro::Task<> logout();

} // namespace ovelin
