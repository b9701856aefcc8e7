#include "panel/crypto_helper.h"
#include "panel/discovery_steps.h"
#include "panel/url_list.h"
#include "shell/app_logger.h"
#include "shell/bounded_json.h"

#include <QRegularExpression>

namespace ovelin {

namespace {

// The JSON of an answer, whether the client decoded it or kept it as text.
std::optional<nlohmann::ordered_json> answerJson(const HttpResponse& response) {
    if (!response.bodyIsText)
        return response.body;
    // get_ref throws unless the body is a JSON string, which is what bodyIsText promises.
    const std::string& text = response.body.get_ref<const std::string&>();
    return decodeJson(text);
}

QStringList urlsOfAnswer(const nlohmann::ordered_json& answer, const QString& secret) {
    QStringList urls;
    for (const auto& record : answer) {
        if (!record.is_object())
            continue;
        // Records without a string "data" are skipped one by one; the rest of the answer still
        // counts.
        const auto data = record.find("data");
        if (data == record.end() || !data->is_string())
            continue;
        const QString text = unquoteTxtData(QString::fromStdString(data->get<std::string>()));
        urls << _parseUrlList(CryptoHelper::decryptOrPassthrough(text, secret));
    }
    return urls;
}

// One resolver's URLs for `dnsName`; empty when it had none. Throws on failures.
QCoro::Task<QStringList> queryResolver(HttpClient client, QString resolver, QString dnsName,
                                       QString secret) {
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("name"), dnsName);
    query.addQueryItem(QStringLiteral("type"), QStringLiteral("TXT"));
    HttpHeaders headers;
    headers.append({QByteArray("Accept"), QByteArray("application/dns-json")});
    const HttpResponse response = co_await client.get(resolver, query, headers);
    co_return _txtAnswerUrls(response, secret);
}

} // namespace

// An unusable answer gives an empty list instead of an error, which sends _fetchTxtCandidates on
// to the next resolver.
QStringList _txtAnswerUrls(const HttpResponse& response, const QString& secret) {
    if (response.status != 200)
        return {};
    const auto json = answerJson(response);
    if (!json || !json->is_object())
        return {};
    const auto answer = json->find("Answer");
    if (answer == json->end() || !answer->is_array() || answer->empty())
        return {};
    return urlsOfAnswer(*answer, secret);
}

QString unquoteTxtData(const QString& data) {
    QString text = data.trimmed();
    // The size check leaves a lone quote alone, which would otherwise count as both opening and
    // closing. A text of two quotes becomes empty.
    while (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"')))
        text = text.mid(1, text.size() - 2);
    // A record longer than 255 bytes travels as several strings ("a" "b"); after the
    // outer quotes are gone the seams remain as quote, blank, quote.
    static const QRegularExpression seam(QStringLiteral("\"\\s+\""));
    // For example "abc" "def" has become abc" "def by now and ends as abcdef. A seam left in would
    // fail the strict Base64 check, and the ciphertext would pass as clear text.
    text.remove(seam);
    return text.trimmed();
}

QStringList _listFileUrls(const QString& body, const QString& secret) {
    // Trimming matters: a line break at the end of the file would make strict Base64 decoding
    // refuse an encrypted list.
    return _parseUrlList(CryptoHelper::decryptOrPassthrough(body.trimmed(), secret));
}

QCoro::Task<QStringList> _fetchTxtCandidates(HttpClient client, QString dnsName,
                                             QStringList resolvers, QString secret) {
    appLogger.i(QStringLiteral("[API] DNS TXT query: ") + dnsName);
    // Resolvers are asked one after another, and the first that yields URLs ends the search. The
    // try block sits inside the loop, so a failing resolver costs only its own turn.
    for (const QString& resolver : resolvers) {
        try {
            const QStringList urls = co_await queryResolver(client, resolver, dnsName, secret);
            if (!urls.isEmpty()) {
                appLogger.i(QStringLiteral("[API] DNS TXT candidates: %1").arg(urls.size()));
                co_return urls;
            }
        } catch (const std::exception& e) {
            appLogger.d(QStringLiteral("[API] DoH query failed (") + resolver +
                        QStringLiteral("): ") + QString::fromUtf8(e.what()));
        }
    }
    co_return QStringList();
}

QCoro::Task<QStringList> _fetchCandidates(HttpClient client, QString listUrl, QString secret) {
    appLogger.i(QStringLiteral("[API] fetching candidate list: ") + listUrl);
    try {
        HttpRequest request;
        request.path = listUrl;
        // Asks for the body as text even though this client may decode JSON, because the file has
        // to reach _listFileUrls as it was sent.
        request.plainTextAnswer = true;
        const HttpResponse response = co_await client.send(std::move(request));
        if (response.status != 200)
            co_return QStringList();
        appLogger.d(QStringLiteral("[API] OSS raw response: ") + response.text().trimmed());
        const QStringList urls = _listFileUrls(response.text(), secret);
        appLogger.i(QStringLiteral("[API] candidates: %1").arg(urls.size()));
        co_return urls;
    } catch (const std::exception& e) {
        appLogger.e(QStringLiteral("[API] fetch candidate list failed: ") +
                    QString::fromUtf8(e.what()));
        co_return QStringList();
    }
}

} // namespace ovelin
