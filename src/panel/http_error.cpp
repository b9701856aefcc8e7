/*
 * Gives the panel client's answers and errors their text forms and groups the three time-out
 * kinds.
 */
#include "panel/http_error.h"

namespace ovelin {

QString HttpResponse::text() const {
    // A decoded body yields an empty string, which looks the same as an empty text; check
    // bodyIsText to tell them apart.
    if (bodyIsText && body.is_string())
        return QString::fromStdString(body.get<std::string>());
    return {};
}

HttpError::HttpError(HttpErrorKind kind, const QString& message,
                     std::optional<HttpResponse> response)
    : std::runtime_error(message.toStdString())
    , m_kind(kind)
    , m_response(std::move(response)) {}

bool HttpError::isTimeout() const {
    return m_kind == HttpErrorKind::ConnectTimeout || m_kind == HttpErrorKind::SendTimeout ||
           m_kind == HttpErrorKind::ReceiveTimeout;
}

QString toString(HttpErrorKind kind) {
    switch (kind) {
    case HttpErrorKind::ConnectTimeout:
        return QStringLiteral("connect time-out");
    case HttpErrorKind::SendTimeout:
        return QStringLiteral("send time-out");
    case HttpErrorKind::ReceiveTimeout:
        return QStringLiteral("receive time-out");
    case HttpErrorKind::ConnectionError:
        return QStringLiteral("connection error");
    case HttpErrorKind::BadStatus:
        return QStringLiteral("bad status");
    // Other shares the closing return, which also covers a value outside the enumeration.
    case HttpErrorKind::Other:
        break;
    }
    return QStringLiteral("request failed");
}

} // namespace ovelin
