#pragma once

#include <QCoro/QCoroTask>
#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>

#include <optional>

// Finding a reachable panel at start-up: candidate base URLs from DNS TXT records (read
// through DNS-over-HTTPS resolvers), list files and one fallback, all probed at once;
// the first that answers "guest/comm/config" becomes the shared API client's endpoint.
namespace ovelin {

struct DiscoverySources {
    QStringList dnsNames;
    QStringList listUrls;
    QString fallback;
    // Full resolver URLs ("https://…/dns-query"), tried in order for every DNS name.
    QStringList resolvers;
    // Opens encrypted TXT records, list files and (with `encrypt`) probe answers.
    QString secret;
    bool encrypt = false;

    // The build's three sources, the resolver table of the endpoints and the secret.
    static DiscoverySources fromConfig();
};

struct ProbeResult {
    QString baseUrl;
    // What the panel announced (the `data` object of its answer, or the whole answer).
    nlohmann::ordered_json config;
};

// Runs discovery with the build's sources; on success the shared API client is set up
// on the winner, `remoteConfig` holds what it announced, and its base URL comes back.
QCoro::Task<std::optional<QString>> initApi();
QCoro::Task<std::optional<QString>> initApi(DiscoverySources sources);

// Discovery without activation: the winner and its announcement, or none.
QCoro::Task<std::optional<ProbeResult>> discoverEndpoint(DiscoverySources sources);

// Makes `result` the active endpoint; returns its base URL.
QString _activate(const ProbeResult& result);

} // namespace ovelin
