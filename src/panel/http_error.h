#pragma once

#include <nlohmann/json.hpp>

#include <QString>

#include <optional>
#include <stdexcept>

namespace ovelin {

// An HTTP answer as the panel client hands it on.
struct HttpResponse {
    int status = 0;
    // The decoded JSON value, or (when `bodyIsText`) a JSON string holding the body text.
    nlohmann::ordered_json body;
    bool bodyIsText = false;

    // The body text when the body was not decoded as JSON.
    QString text() const;
};

enum class HttpErrorKind {
    ConnectTimeout,
    SendTimeout,
    ReceiveTimeout,
    ConnectionError,
    BadStatus,
    Other,
};

// The one error of the panel client: a time-out, a connection failure, an answer with a
// status outside 200–299 (which then carries that answer), or anything else.
class HttpError : public std::runtime_error {
public:
    HttpError(HttpErrorKind kind, const QString& message,
              std::optional<HttpResponse> response = std::nullopt);

    HttpErrorKind kind() const { return m_kind; }
    // The answer's status, 0 when no answer arrived.
    int status() const { return m_response ? m_response->status : 0; }
    const std::optional<HttpResponse>& response() const { return m_response; }
    bool isTimeout() const;
    // what() as text for logs and messages.
    QString message() const { return QString::fromUtf8(what()); }

private:
    HttpErrorKind m_kind;
    std::optional<HttpResponse> m_response;
};

QString toString(HttpErrorKind kind);

} // namespace ovelin
