/*
 * Watches one network reply and aborts it when a phase takes too long or the body grows too large.
 * The reply's signals move the guard from Connecting through Sending to Receiving and Done, with
 * one timer shared by all phases. Progress within a phase enters it again, which restarts its
 * clock, so the send and receive limits bound the silence between signals, not the whole transfer.
 */
#include "panel/reply_guard.h"

#include <QNetworkReply>

namespace ovelin {

// Being a child of the reply, the guard is destroyed with it, so m_reply does not outlive its
// target.
ReplyGuard::ReplyGuard(QNetworkReply* reply, const ReplyLimits& limits, bool hasBody)
    : QObject(reply)
    , m_reply(reply)
    , m_limits(limits)
    , m_hasBody(hasBody) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ReplyGuard::onTimeout);
    connect(reply, &QNetworkReply::requestSent, this, &ReplyGuard::onConnected);
    connect(reply, &QNetworkReply::encrypted, this, &ReplyGuard::onConnected);
    connect(reply, &QNetworkReply::uploadProgress, this, &ReplyGuard::onUploadProgress);
    // Arriving headers count as progress with no body bytes yet.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this] { onDownloadProgress(0); });
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64) { onDownloadProgress(received); });
    connect(reply, &QNetworkReply::finished, this, [this] { enter(Phase::Done); });
    enter(Phase::Connecting);
}

void ReplyGuard::enter(Phase phase) {
    m_phase = phase;
    std::chrono::milliseconds limit{0};
    switch (phase) {
    case Phase::Connecting:
        limit = m_limits.connectTimeout;
        break;
    case Phase::Sending:
        limit = m_limits.sendTimeout;
        break;
    case Phase::Receiving:
        limit = m_limits.receiveTimeout;
        break;
    case Phase::Done:
        break;
    }
    // A limit of zero or less switches the timeout off for that phase; Done keeps the zero and so
    // stops the timer. start() on a running timer restarts it.
    if (limit.count() > 0)
        m_timer.start(limit);
    else
        m_timer.stop();
}

// Both requestSent and encrypted lead here; the phase test lets only the first one count, so a
// later one cannot throw the guard back.
void ReplyGuard::onConnected() {
    if (m_phase == Phase::Connecting)
        enter(m_hasBody ? Phase::Sending : Phase::Receiving);
}

void ReplyGuard::onUploadProgress(qint64 sent, qint64 total) {
    // Bytes already sent prove a connection, even if no other signal has told of it.
    if (m_phase == Phase::Connecting && sent > 0)
        enter(Phase::Sending);
    if (m_phase != Phase::Sending)
        return;
    // With an unknown total the phase stays Sending until the answer starts to arrive.
    if (total > 0 && sent >= total)
        enter(Phase::Receiving);
    else
        enter(Phase::Sending); // progress restarts the clock
}

void ReplyGuard::onDownloadProgress(qint64 received) {
    if (m_phase == Phase::Done)
        return;
    // `received` is the running total, not the last chunk. A maximum of zero or less means no
    // limit.
    if (m_limits.maxBodyBytes > 0 && received > m_limits.maxBodyBytes) {
        abortWith(HttpErrorKind::Other,
                  QStringLiteral("answer larger than %1 bytes").arg(m_limits.maxBodyBytes));
        return;
    }
    enter(Phase::Receiving);
}

void ReplyGuard::onTimeout() {
    switch (m_phase) {
    case Phase::Connecting:
        abortWith(
            HttpErrorKind::ConnectTimeout,
            QStringLiteral("no connection within %1 ms").arg(m_limits.connectTimeout.count()));
        break;
    case Phase::Sending:
        abortWith(
            HttpErrorKind::SendTimeout,
            QStringLiteral("request not sent within %1 ms").arg(m_limits.sendTimeout.count()));
        break;
    case Phase::Receiving:
        abortWith(HttpErrorKind::ReceiveTimeout,
                  QStringLiteral("no answer within %1 ms").arg(m_limits.receiveTimeout.count()));
        break;
    case Phase::Done:
        break;
    }
}

void ReplyGuard::abortWith(HttpErrorKind kind, const QString& reason) {
    // Reason and phase are set before abort(), which can emit finished() before it returns:
    // handlers then find the reason in place, and no timeout follows.
    m_abortedFor = kind;
    m_reason = reason;
    m_phase = Phase::Done;
    m_timer.stop();
    m_reply->abort();
}

} // namespace ovelin
