#pragma once

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <map>
#include <optional>

namespace fakepanel {

enum class Flavour { V2Board, XiaoV2Board, XBoard };

std::optional<Flavour> flavourFromName(const QString& name);
QString flavourName(Flavour flavour);

// Everything a test or the demo can change, at start (command-line flags) and at run time
// (POST /__control with a JSON object of the same names).
struct PanelSwitches {
    Flavour flavour = Flavour::XiaoV2Board;
    QString apiPrefix = QStringLiteral("api/v1");

    // Encrypted gateway: request bodies and 2xx answers of the panel API are payloads of
    // the client's scheme under `secret`.
    QString secret;
    bool encrypt = false;

    // Registration rules the panel announces and enforces.
    bool emailVerify = true;
    bool inviteForce = false;
    QStringList emailWhitelist; // empty: no whitelist
    int emailCodeCooldownSeconds = 60;

    // Sign-in answers carry `auth_data` (and `token`), or `token` only ("token").
    QString loginAnswer = QStringLiteral("auth_data");

    // Which node list and subscription body the demo account gets; XBoard node shape.
    int nodeVariant = 0;
    QString xboardNodeShape = QStringLiteral("full"); // or "summary"
    // "subscribe_url" of "user/getSubscribe" instead of the panel's own link (blank texts
    // included); none: the own link.
    std::optional<QString> subscribeUrl;
    // Both node roads ("user/server/fetch" and the subscription link) answer 500.
    bool failNodes = false;
    // The "data" of "user/notice/fetch", any JSON value; null: the demo notices.
    nlohmann::ordered_json notices;

    // The geolocation services' answers (both paths are served, see routes_geo.cpp): the
    // place they report, and per service "ok", "429" (rate limited) or "no_lon" (an answer
    // without a longitude).
    nlohmann::ordered_json ipLocation = {{"ip", "203.0.113.7"},
                                         {"lat", 35.6895},
                                         {"lon", 139.6917},
                                         {"city", "Tokyo"},
                                         {"country", "Japan"}};
    QString ipPrimary = QStringLiteral("ok");
    QString ipFallback = QStringLiteral("ok");
    // Map tiles answer 404.
    bool failTiles = false;

    // The version information of "client/app/getVersion" and of the update manifest
    // ("/update/manifest.json"); null: an old version, so that no update is offered.
    // "{self}" stands for the panel's own base URL. The manifest is encrypted as a whole
    // with `secret` when `updateEncrypt` is on.
    nlohmann::ordered_json appVersion;
    bool updateEncrypt = false;

    // Faults. An empty path prefix means every panel API route; otherwise only routes
    // whose path starts with it (discovery and test routes included).
    int delayMs = 0;
    QString delayPath;
    int errorStatus = 0; // 0: off
    nlohmann::ordered_json errorMessage = "服务器错误";
    QString errorPath;
    bool wrongTypes = false;

    // Discovery sources: DNS name -> TXT record data as DNS-over-HTTPS JSON gives them,
    // list file name -> body. "{self}" stands for the panel's own base URL.
    std::map<QString, QStringList> txtRecords;
    std::map<QString, QString> listFiles;

    nlohmann::ordered_json toJson() const;
    // Applies the keys of `patch` that name a switch; returns the unknown keys.
    QStringList apply(const nlohmann::ordered_json& patch);
};

} // namespace fakepanel
