#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrlQuery>

#include <functional>

namespace fakepanel {

// One request as a route sees it: for panel API routes the body is already opened (when
// the encrypted gateway is on) and decoded.
struct Call {
    QByteArray method;
    QString path;  // full path, e.g. "/api/v1/user/info"
    QString route; // path below the API prefix ("user/info"), or the full path
    QUrlQuery query;
    QHash<QByteArray, QByteArray> headers; // names in lower case
    QByteArray rawBody;
    nlohmann::ordered_json body = nlohmann::ordered_json::object();

    QByteArray header(const QByteArray& lowerName) const { return headers.value(lowerName); }
    // A string parameter from the JSON body or, failing that, the query.
    QString param(const char* name) const;
    // The raw body read as JSON: a discarded value when it is not JSON (routes outside the
    // panel API, whose bodies the server does not decode).
    nlohmann::ordered_json rawJson() const;
};

// What a route answers. `json` is used unless `raw` is set.
struct Reply {
    int status = 200;
    nlohmann::ordered_json json;
    std::optional<QByteArray> raw;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    // Panel API answers pass through the encrypted gateway; discovery and test routes not.
    bool gateway = true;

    static Reply text(QByteArray body, QByteArray contentType = "text/plain; charset=utf-8");
    // A JSON answer that skips the gateway: test, discovery and stand-in routes.
    static Reply plainJson(nlohmann::ordered_json body, int status = 200);
    QByteArray bytes() const;
};

using Handler = std::function<Reply(const Call&)>;

} // namespace fakepanel
