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

// The URLs of one DNS-over-HTTPS answer: every "data" string of its "Answer" records,
// unquoted, opened with `secret` when it opens, read as a URL list.
QStringList _txtAnswerUrls(const HttpResponse& response, const QString& secret);
// The URLs of a list file's body, opened with `secret` when it opens.
QStringList _listFileUrls(const QString& body, const QString& secret);
// The configuration a probe answer carries ("data" when it is an object, else the whole
// object), or none when the answer is no JSON object or its status not 200.
std::optional<nlohmann::ordered_json> _probeAnswerConfig(const HttpResponse& response, bool encrypt,
                                                         const QString& secret);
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
