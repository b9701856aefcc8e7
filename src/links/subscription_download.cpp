#include "links/subscription_download.h"

#include "links/singbox_subscription.h"
#include "panel/http_error.h"
#include "panel/reply_guard.h"
#include "panel/user_agent.h"
#include "shell/timings.h"

#include <QCoro/QCoroNetworkReply>

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <memory>

namespace ovelin {

namespace {

// The coroutine may be resumed from one of the reply's own signals; deleting the object right
// there would destroy it in the middle of its emission, so deletion waits for the event loop.
struct DeleteLater {
    void operator()(QObject* o) const { o->deleteLater(); }
};

// Qt stops reading the socket while this much is unread, which keeps its own buffer small.
constexpr qint64 kReadBuffer = 1 << 20;

HttpErrorKind kindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return HttpErrorKind::ConnectionError;
    default:
        return HttpErrorKind::Other;
    }
}

} // namespace

QCoro::Task<QByteArray> downloadSubscription(QString url, qint64 maxBytes) {
    const QUrl target(url);
    if (!target.isValid() ||
        (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https")))
        throw HttpError(HttpErrorKind::Other, QStringLiteral("invalid URL: ") + url);

    // Declared before the reply, so it is released after it.
    std::unique_ptr<QNetworkAccessManager, DeleteLater> nam(new QNetworkAccessManager);
    // Straight to the subscription host: the system proxy may point at the client's own core.
    nam->setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest request(target);
    const QString ua = cachedUserAgent();
    request.setRawHeader("User-Agent",
                         (ua.isEmpty() ? QStringLiteral("OvelinClient") : ua).toUtf8());

    std::unique_ptr<QNetworkReply, DeleteLater> reply(nam->get(request));
    reply->setReadBufferSize(kReadBuffer);
    ReplyLimits limits;
    limits.connectTimeout = timings().subscriptionConnectTimeout;
    limits.receiveTimeout = timings().subscriptionReceiveTimeout;
    auto* guard = new ReplyGuard(reply.get(), limits, false);

    QByteArray body;
    bool tooLarge = false;
    QNetworkReply* r = reply.get();
    // The handler writes to locals of this coroutine by reference, so it must be disconnected
    // before they go away.
    QObject::connect(r, &QNetworkReply::readyRead, r, [r, &body, &tooLarge, maxBytes] {
        if (tooLarge)
            return;
        // Emptying the reply each time makes room in its limited read buffer; unread data would
        // stall the transfer.
        body += r->readAll();
        if (body.size() > maxBytes) {
            // Set before `abort()`, which emits `finished()` and may let the waiting code
            // continue: that code decides by this flag.
            tooLarge = true;
            body.clear();
            body.squeeze();
            r->abort();
        }
    });

    co_await qCoro(r).waitForFinished();
    QObject::disconnect(r, &QNetworkReply::readyRead, nullptr, nullptr);

    // Leaves out the query and the user info, where a subscription link may carry a credential.
    const QString where = target.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
    // The shift turns bytes into MiB: 67108864 >> 20 is 64.
    if (tooLarge)
        throw SubscriptionError(QStringLiteral("订阅内容超过 %1 MiB 上限，已中止下载: %2")
                                    .arg(maxBytes >> 20)
                                    .arg(where));
    if (auto kind = guard->abortedFor())
        throw HttpError(*kind, toString(*kind) + QStringLiteral(" (") + guard->abortReason() +
                                   QStringLiteral("): GET ") + where);
    // Without a status no HTTP response was received, so the network error is what gets reported.
    const QVariant status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        const HttpErrorKind kind = kindOf(r->error());
        throw HttpError(kind, toString(kind) + QStringLiteral(" (") + r->errorString() +
                                  QStringLiteral("): GET ") + where);
    }
    // Picks up bytes that arrived after the handler last ran.
    body += r->readAll();
    if (status.toInt() < 200 || status.toInt() > 299) {
        HttpResponse response;
        response.status = status.toInt();
        // An error page is kept only up to its first 4096 bytes.
        response.body = body.left(4096).toStdString();
        response.bodyIsText = true;
        throw HttpError(HttpErrorKind::BadStatus,
                        QStringLiteral("bad status %1 from GET %2").arg(status.toInt()).arg(where),
                        std::move(response));
    }
    // The handler never counted the bytes appended after the wait, so the bound is tested again.
    if (body.size() > maxBytes)
        throw SubscriptionError(QStringLiteral("订阅内容超过 %1 MiB 上限，已中止下载: %2")
                                    .arg(maxBytes >> 20)
                                    .arg(where));
    co_return body;
}

} // namespace ovelin
