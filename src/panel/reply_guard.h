#pragma once

#include "panel/http_error.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <optional>

class QNetworkReply;

namespace ovelin {

struct ReplyLimits {
    // Zero switches a time-out off.
    std::chrono::milliseconds connectTimeout{0};
    std::chrono::milliseconds sendTimeout{0};
    std::chrono::milliseconds receiveTimeout{0};
    qint64 maxBodyBytes = 0; // 0 = unbounded
};

// Watches one reply through its phases and aborts it when a phase stalls or the answer
// grows past the bound. Connecting lasts until the request starts going out; sending
// (only for a body) until the body is out; receiving restarts its clock with every
// chunk that arrives, so a slow but steady answer is not cut off.
class ReplyGuard : public QObject {
    Q_OBJECT
public:
    ReplyGuard(QNetworkReply* reply, const ReplyLimits& limits, bool hasBody);

    // Why the guard aborted the reply, if it did.
    std::optional<HttpErrorKind> abortedFor() const { return m_abortedFor; }
    QString abortReason() const { return m_reason; }

private:
    enum class Phase { Connecting, Sending, Receiving, Done };

    void enter(Phase phase);
    void onConnected();
    void onUploadProgress(qint64 sent, qint64 total);
    void onDownloadProgress(qint64 received);
    void onTimeout();
    void abortWith(HttpErrorKind kind, const QString& reason);

    QNetworkReply* m_reply;
    ReplyLimits m_limits;
    bool m_hasBody;
    Phase m_phase = Phase::Connecting;
    QTimer m_timer;
    std::optional<HttpErrorKind> m_abortedFor;
    QString m_reason;
};

} // namespace ovelin
