/*
 * Sends one HTTP request to the control API on this machine and returns its status and body
 * together. Every call has its own network manager, so calls share no connections or state, and it
 * blocks until the reply finishes or the time runs out.
 */
#include "api_client.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QUrl>

namespace fakecore::test {

nlohmann::ordered_json ApiAnswer::json() const {
    // A body that is not JSON, an empty one included, gives a discarded value instead of an
    // exception.
    return nlohmann::ordered_json::parse(body.toStdString(), nullptr, false);
}

QString segment(const QString& name) {
    return QString::fromLatin1(QUrl::toPercentEncoding(name));
}

ApiAnswer apiRequest(quint16 port, const QByteArray& method, const QString& path,
                     const QString& secret, const QByteArray& body, int timeoutMs) {
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    // The path must arrive encoded: segment turns "a/b" into "a%2Fb", which fromEncoded keeps as
    // one segment.
    QNetworkRequest request(
        QUrl::fromEncoded(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path).toUtf8()));
    if (!secret.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + secret.toUtf8());
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(timeoutMs))
        reply->abort();
    ApiAnswer answer;
    // Without an HTTP answer, as on a refused connection, the attribute is unset and converts to
    // 0.
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    delete reply;
    return answer;
}

} // namespace fakecore::test
