#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

namespace ovelin {

// Where the client's traffic is seen to come from, as a public IP-geolocation service
// reports it. Texts the service left out are empty.
struct IpLocation {
    QString ip;
    double lat = 0;
    double lng = 0;
    QString country;
    QString city;

    // "IpLocation(ip, country city, lat/lng)", for logs and test failures.
    QString toString() const;
    // {ip, lat, lng, country, city} for the views.
    QVariantMap toVariant() const;
    bool operator==(const IpLocation&) const = default;
};

// Looks up the public address and its location, through the core's local HTTP proxy or
// directly. Two services are asked in turn (the hosts come from the endpoints table); each
// lookup has a client of its own that never uses the system proxy, keeps no cookies and
// sends nothing that names the user or the client.
class IpLocationService {
public:
    IpLocationService() = delete;

    // An answer larger than this is not a location; the download stops there.
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;

    // The location from the primary service, else from the fallback; none when both fail.
    // Through the HTTP proxy `proxyHost`:`proxyPort` when both are given. Never throws.
    static QCoro::Task<std::optional<IpLocation>> fetch(std::optional<QString> proxyHost,
                                                        std::optional<int> proxyPort);

    // --- Steps, reachable for tests -----------------------------------------------------
    // The body of a 200 answer to a GET of `url`; none on any failure (logged).
    static QCoro::Task<std::optional<QByteArray>>
    _httpGet(QUrl url, std::optional<QString> proxyHost, std::optional<int> proxyPort);
    // A location read from the primary service's answer; none when it is not one.
    static std::optional<IpLocation> _readPrimary(const QByteArray& body, QString* error = nullptr);
    // A location read from the fallback service's answer; none when it is not one.
    static std::optional<IpLocation> _readFallback(const QByteArray& body,
                                                   QString* error = nullptr);
    static QUrl _primaryUrl();
    static QUrl _fallbackUrl();
};

} // namespace ovelin
