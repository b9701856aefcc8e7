/*
 * Finds a working panel address and makes it the active one. initApi runs discoverEndpoint, which
 * collects candidates from all sources and hands them to the probe; only a winner reaches
 * _activate, which stores the announced configuration and sets up the shared client. Discovery
 * works with an HttpClient of its own, because the shared one has no address until then.
 */
#include "panel/api_discovery.h"

#include "panel/api_client.h"
#include "panel/discovery_steps.h"
#include "panel/url_list.h"
#include "panel/user_agent.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/endpoints.h"
#include "shell/timings.h"

namespace ovelin {

namespace {

// " a, ,b," gives "a" and "b": blanks are trimmed and empty pieces dropped.
QStringList splitSourceList(const QString& value) {
    QStringList out;
    for (const QString& piece : value.split(QLatin1Char(','))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            out << trimmed;
    }
    return out;
}

// Every source at once; their URLs in the order the sources were started.
QCoro::Task<QStringList> collectCandidates(HttpClient client, DiscoverySources sources) {
    // A QCoro task starts running when it is created, so filling this vector puts every fetch
    // under way before the first one is awaited.
    std::vector<QCoro::Task<QStringList>> fetches;
    for (const QString& name : sources.dnsNames)
        fetches.push_back(_fetchTxtCandidates(client, name, sources.resolvers, sources.secret));
    for (const QString& url : sources.listUrls)
        fetches.push_back(_fetchCandidates(client, url, sources.secret));

    QStringList candidates;
    // Awaiting in start order keeps the list order independent of which source answers first. A
    // source that failed with a std::exception contributes an empty list.
    for (auto& fetch : fetches)
        appendUnique(candidates, co_await fetch);
    if (!sources.fallback.trimmed().isEmpty())
        appendUnique(candidates, {normalizeUrl(sources.fallback)});
    // The cut keeps the front of the list: DNS results, then list files. The fallback was added
    // last and is the first to go.
    if (candidates.size() > kMaxCandidates)
        candidates = candidates.mid(0, kMaxCandidates);
    co_return candidates;
}

} // namespace

DiscoverySources DiscoverySources::fromConfig() {
    DiscoverySources s;
    s.dnsNames = splitSourceList(config::value(u"dns_api_list", QString()));
    s.listUrls = splitSourceList(config::value(u"oss_api_list", QString()));
    s.fallback = config::value(u"fallback_api", QString());
    s.resolvers = endpoints::list(QStringLiteral("doh_resolvers"));
    s.secret = config::value(u"api_secret", QString());
    s.encrypt = payloadEncryptionOn();
    return s;
}

HttpClient makeDiscoveryClient(bool plainTextAnswers) {
    // No base URL is set, since resolvers, list files and candidates are addressed by full URLs.
    HttpClientOptions options;
    options.headers.append({"User-Agent", buildUserAgent().toUtf8()});
    options.limits.connectTimeout = timings().discoveryConnectTimeout;
    options.limits.receiveTimeout = timings().discoveryReceiveTimeout;
    options.plainTextAnswers = plainTextAnswers;
    return HttpClient(std::move(options));
}

QCoro::Task<std::optional<ProbeResult>> discoverEndpoint(DiscoverySources sources) {
    // Checked again because sources can also be filled in by hand, with `encrypt` set but no
    // secret.
    const bool encrypt = sources.encrypt && !sources.secret.isEmpty();
    const HttpClient client = makeDiscoveryClient(encrypt);
    const QStringList candidates = co_await collectCandidates(client, sources);
    if (candidates.isEmpty())
        co_return std::nullopt;
    appLogger.i(QStringLiteral("[API] candidates count: %1").arg(candidates.size()));
    auto result = co_await _probeFirstAvailable(client, candidates, encrypt, sources.secret);
    if (!result)
        appLogger.i(QStringLiteral("[API] all candidates unavailable"));
    co_return result;
}

QString _activate(const ProbeResult& result) {
    // The announcement is stored first, so it is in place by the time the shared client points at
    // the new endpoint.
    updateRemoteConfig(result.config);
    _setupApiClient(result.baseUrl);
    appLogger.i(QStringLiteral("[API] activated: ") + result.baseUrl);
    return result.baseUrl;
}

QCoro::Task<std::optional<QString>> initApi(DiscoverySources sources) {
    const auto result = co_await discoverEndpoint(std::move(sources));
    // Without a winner nothing is activated, and a client set up by an earlier run stays in use.
    if (!result)
        co_return std::nullopt;
    co_return _activate(*result);
}

QCoro::Task<std::optional<QString>> initApi() {
    co_return co_await initApi(DiscoverySources::fromConfig());
}

} // namespace ovelin
