/*
 * Finds the public address and its position by asking one geolocation service over HTTP and, when
 * that yields nothing, a second one. fetch calls lookUp for the primary and then for the fallback;
 * lookUp downloads the body with _httpGet and hands it to the reader that knows that service's
 * JSON keys. A failed step comes back as an empty optional with a debug log line saying why. The
 * lookups share no state: the proxy pair is passed along as given, and _httpGet builds a new
 * client per call.
 */
#include "proxy/ip_location_service.h"

#include "shell/app_logger.h"
#include "shell/bounded_json.h"
#include "shell/endpoints.h"
#include "shell/timings.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kTag = "[IpLocationService] ";

struct DeleteLater {
    void operator()(QObject* object) const { object->deleteLater(); }
};

QString tagged(const QString& message) {
    return QString::fromLatin1(kTag) + message;
}

// Trailing slashes are cut because the path brings its own: a base ending in "//" joined with
// "/geoip" still has one slash between them. An unset base gives an empty URL, which lookUp
// reports as not configured.
QUrl serviceUrl(const char* endpointKey, const char* path) {
    QString base = endpoints::value(QString::fromLatin1(endpointKey));
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return {};
    return QUrl(base + QString::fromLatin1(path));
}

QString text(const Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string())
        return {};
    return QString::fromStdString(it->get<std::string>());
}

// A coordinate the map can show: a finite JSON number within [-limit, limit].
std::optional<double> coordinate(const Json& object, const char* key, double limit) {
    const auto it = object.find(key);
    // Integers count as numbers too, so 35 is read as 35.0, while the string "35" is refused. The
    // limits are inclusive: for a latitude 90 passes and 90.5 does not.
    if (it == object.end() || !it->is_number())
        return std::nullopt;
    const double value = it->get<double>();
    if (!std::isfinite(value) || value < -limit || value > limit)
        return std::nullopt;
    return value;
}

struct Fields {
    const char* ip;
    const char* lat;
    const char* lng;
};

// Coordinates are required and texts are optional. `error` may be null; it is written on failure
// alone, so its content says nothing after a success.
std::optional<IpLocation> readAnswer(const QByteArray& body, const Fields& fields, QString* error) {
    const auto fail = [error](const char* reason) -> std::optional<IpLocation> {
        if (error)
            *error = QString::fromLatin1(reason);
        return std::nullopt;
    };
    const std::optional<Json> answer =
        decodeJson(std::string_view(body.constData(), std::size_t(body.size())));
    if (!answer)
        return fail("the answer is not JSON");
    const Json& decoded = *answer;
    if (!decoded.is_object())
        return fail("the answer is not a JSON object");
    const std::optional<double> lat = coordinate(decoded, fields.lat, 90);
    const std::optional<double> lng = coordinate(decoded, fields.lng, 180);
    if (!lat || !lng)
        return fail("no usable latitude and longitude");
    return IpLocation{text(decoded, fields.ip), *lat, *lng, text(decoded, "country"),
                      text(decoded, "city")};
}

using Reader = std::optional<IpLocation> (*)(const QByteArray&, QString*);

// The arguments are taken by value so that they live in the coroutine while it is suspended; a
// reference could outlast the caller's object.
QCoro::Task<std::optional<IpLocation>> lookUp(QString service, QUrl url, Reader read,
                                              std::optional<QString> proxyHost,
                                              std::optional<int> proxyPort) {
    if (url.isEmpty()) {
        appLogger.d(tagged(service + QStringLiteral(" lookup failed: no address configured")));
        co_return std::nullopt;
    }
    const std::optional<QByteArray> body =
        co_await IpLocationService::_httpGet(url, proxyHost, proxyPort);
    if (!body)
        co_return std::nullopt;
    QString error;
    std::optional<IpLocation> location = read(*body, &error);
    if (!location)
        appLogger.d(tagged(service + QStringLiteral(" lookup failed: ") + error));
    co_return location;
}

} // namespace

QString IpLocation::toString() const {
    return QStringLiteral("IpLocation(") + ip + QStringLiteral(", ") + country + QLatin1Char(' ') +
           city + QStringLiteral(", ") + QString::number(lat) + QLatin1Char('/') +
           QString::number(lng) + QLatin1Char(')');
}

QVariantMap IpLocation::toVariant() const {
    return {{QStringLiteral("ip"), ip},
            {QStringLiteral("lat"), lat},
            {QStringLiteral("lng"), lng},
            {QStringLiteral("country"), country},
            {QStringLiteral("city"), city}};
}

// The fields parameter lists the keys that _readPrimary and readAnswer look up, so they must
// change together: without lat or lon in the list the answer would carry no full position and be
// refused.
QUrl IpLocationService::_primaryUrl() {
    return serviceUrl("ip_location_primary", "/json/?fields=query,lat,lon,country,city&lang=zh-CN");
}

QUrl IpLocationService::_fallbackUrl() {
    return serviceUrl("ip_location_fallback", "/geoip");
}

std::optional<IpLocation> IpLocationService::_readPrimary(const QByteArray& body, QString* error) {
    return readAnswer(body, {"query", "lat", "lon"}, error);
}

std::optional<IpLocation> IpLocationService::_readFallback(const QByteArray& body, QString* error) {
    return readAnswer(body, {"ip", "latitude", "longitude"}, error);
}

QCoro::Task<std::optional<QByteArray>> IpLocationService::_httpGet(QUrl url,
                                                                   std::optional<QString> proxyHost,
                                                                   std::optional<int> proxyPort) {
    const QString shownUrl = url.toString();
    const auto failed = [&shownUrl](const QString& error) {
        appLogger.d(
            tagged(QStringLiteral("HTTP GET ") + shownUrl + QStringLiteral(" failed: ") + error));
    };
    try {
        // The reply resumes us from inside its own finished signal, where neither it nor its
        // client may be deleted: both go later. A client of its own has no cookies, cache or
        // credentials from any other request.
        std::unique_ptr<QNetworkAccessManager, DeleteLater> client(new QNetworkAccessManager);
        client->setCookieJar(nullptr);
        // The proxy is used when both parts are given; with a host but no port the request goes
        // out directly. NoProxy is set explicitly because a client without a proxy of its own
        // falls back to the application's.
        client->setProxy(proxyHost && proxyPort ? QNetworkProxy(QNetworkProxy::HttpProxy,
                                                                *proxyHost, quint16(*proxyPort))
                                                : QNetworkProxy(QNetworkProxy::NoProxy));

        QNetworkRequest request(url);
        // A redirect is not followed: a 302 ends the request and is refused below for not being
        // 200.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute,
                             QNetworkRequest::Manual);
        request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                             QNetworkRequest::AlwaysNetwork);
        request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);

        QNetworkReply* reply = client->get(request);
        // The connection must stand within its time-out; from the moment the request is
        // out, the whole answer must arrive within the answer time-out.
        auto* deadline = new QTimer(reply);
        deadline->setSingleShot(true);
        // abort() leaves just a cancelled reply behind, so this flag and tooLarge record which
        // limit caused it. The slots share ownership, which keeps the flags valid for as long as
        // the connections exist.
        auto timedOut = std::make_shared<bool>(false);
        QObject::connect(deadline, &QTimer::timeout, reply, [reply, timedOut] {
            *timedOut = true;
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::requestSent, deadline,
                         [deadline] { deadline->start(timings().ipLocationTimeout); });
        deadline->start(timings().ipLocationConnectTimeout);

        auto tooLarge = std::make_shared<bool>(false);
        const auto checkSize = [reply, tooLarge](qint64 size) {
            if (size > kMaxAnswerBytes && !*tooLarge) {
                *tooLarge = true;
                reply->abort();
            }
        };
        // A declared length over the limit ends the download before the whole body is fetched; an
        // answer without that header is caught by the progress count below.
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, checkSize] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            if (length.isValid())
                checkSize(length.toLongLong());
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [checkSize](qint64 received, qint64) { checkSize(received); });

        // abort() also makes the reply emit finished, so the wait ends after a time-out or an
        // oversized answer too.
        co_await reply;
        reply->disconnect();
        deadline->stop();

        // The two limits are tested before the reply's own error, which after an abort would
        // merely say that the operation was cancelled.
        if (*tooLarge) {
            failed(QStringLiteral("answer larger than %1 bytes").arg(kMaxAnswerBytes));
            co_return std::nullopt;
        }
        if (*timedOut) {
            failed(QStringLiteral("no answer in time"));
            co_return std::nullopt;
        }
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // The status is missing when no HTTP answer came, as with a refused connection; error()
        // then gives the reason. Testing the status first makes a 404 appear in the log by its
        // number.
        if (status.isValid() && status.toInt() != 200) {
            failed(QStringLiteral("HTTP status ") + QString::number(status.toInt()));
            co_return std::nullopt;
        }
        if (reply->error() != QNetworkReply::NoError) {
            failed(reply->errorString());
            co_return std::nullopt;
        }
        // One byte past the limit is asked for so that an excess shows: with the limit of 65536, a
        // read of 65536 bytes is accepted and one of 65537 is too large.
        const QByteArray body = reply->read(kMaxAnswerBytes + 1);
        if (body.size() > kMaxAnswerBytes) {
            failed(QStringLiteral("answer larger than %1 bytes").arg(kMaxAnswerBytes));
            co_return std::nullopt;
        }
        co_return body;
    } catch (const std::exception& error) {
        failed(QString::fromUtf8(error.what()));
    } catch (...) {
        failed(QStringLiteral("unknown error"));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<IpLocation>> IpLocationService::fetch(std::optional<QString> proxyHost,
                                                                std::optional<int> proxyPort) {
    // The fallback is not started until the primary has failed, so a caller may wait for the
    // time-outs of both lookups in a row.
    const std::optional<IpLocation> primary = co_await lookUp(
        QStringLiteral("primary"), _primaryUrl(), &_readPrimary, proxyHost, proxyPort);
    if (primary)
        co_return primary;
    appLogger.d(tagged(QStringLiteral("primary service failed, trying the fallback")));
    const std::optional<IpLocation> fallback = co_await lookUp(
        QStringLiteral("fallback"), _fallbackUrl(), &_readFallback, proxyHost, proxyPort);
    co_return fallback;
}

} // namespace ovelin
