#pragma once

#include "panel/api_discovery.h"
#include "panel/http_client.h"

#include <QStringList>

#include <optional>

// The steps of endpoint discovery, apart so that each can be exercised on its own.
namespace ovelin {

// The temporary client of one discovery run: 5 s to connect, 5 s to receive.
HttpClient makeDiscoveryClient(bool plainTextAnswers);

// A TXT record's text as DNS-over-HTTPS JSON gives it, without its quotes; the strings
// of a record split into several are joined.
QString unquoteTxtData(const QString& data);

QCoro::Task<QStringList> _fetchTxtCandidates(HttpClient client, QString dnsName,
                                             QStringList resolvers, QString secret);
QCoro::Task<QStringList> _fetchCandidates(HttpClient client, QString listUrl, QString secret);
QCoro::Task<std::optional<nlohmann::ordered_json>> _probeApi(HttpClient client, QString baseUrl,
                                                             bool encrypt, QString secret);
QCoro::Task<std::optional<ProbeResult>>
_probeFirstAvailable(HttpClient client, QStringList candidates, bool encrypt, QString secret);

// Discovery never probes more candidates than this, whatever the sources list.
inline constexpr int kMaxCandidates = 100;

} // namespace ovelin
