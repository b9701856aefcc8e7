#include "panel/api_client.h"
#include "panel/crypto_helper.h"
#include "panel/discovery_steps.h"
#include "shell/app_logger.h"
#include "shell/bounded_json.h"

#include <QCoro/QCoroSignal>

#include <QObject>

#include <memory>

namespace ovelin {

namespace {

// The outcome of a probe race, shared by the probes that may outlive the caller.
class ProbeRace : public QObject {
    Q_OBJECT
public:
    explicit ProbeRace(int outstanding)
        : m_outstanding(outstanding) {}

    // With two candidates, a failure takes the count from 2 to 1 and decides nothing; a second
    // failure reaches 0 and decides with an empty result. A success decides at once, and later
    // reports only lower the count.
    void finish(const QString& baseUrl, std::optional<nlohmann::ordered_json> config) {
        --m_outstanding;
        if (m_decided)
            return;
        if (config) {
            m_result = ProbeResult{baseUrl, std::move(*config)};
            decide();
        } else if (m_outstanding == 0) {
            decide();
        }
    }

    bool decided() const { return m_decided; }
    const std::optional<ProbeResult>& result() const { return m_result; }

signals:
    void done();

private:
    void decide() {
        // Set before the signal, so code resumed by it already sees the race as decided.
        m_decided = true;
        emit done();
    }

    int m_outstanding;
    bool m_decided = false;
    std::optional<ProbeResult> m_result;
};

QCoro::Task<> runProbe(HttpClient client, QString baseUrl, bool encrypt, QString secret,
                       std::shared_ptr<ProbeRace> race) {
    auto config = co_await _probeApi(client, baseUrl, encrypt, secret);
    race->finish(baseUrl, std::move(config));
}

} // namespace

std::optional<nlohmann::ordered_json> _probeAnswerConfig(const HttpResponse& response, bool encrypt,
                                                         const QString& secret) {
    // Stricter than the client, which lets 200–299 through: a 204, for example, is no
    // configuration.
    if (response.status != 200)
        return std::nullopt;
    std::optional<nlohmann::ordered_json> json;
    if (response.bodyIsText) {
        QString text = response.text();
        // Decryption applies only to text; a body the client has already decoded as JSON is taken
        // as it is.
        if (encrypt)
            text = CryptoHelper::decryptOrPassthrough(text, secret);
        const QByteArray utf8 = text.toUtf8();
        json = decodeJson(std::string_view(utf8.constData(), utf8.size()));
    } else {
        json = response.body;
    }
    if (!json || !json->is_object())
        return std::nullopt;
    const auto data = json->find("data");
    if (data != json->end() && data->is_object())
        return *data;
    return json;
}

QCoro::Task<std::optional<nlohmann::ordered_json>> _probeApi(HttpClient client, QString baseUrl,
                                                             bool encrypt, QString secret) {
    const QString url =
        baseUrl + QLatin1Char('/') + apiPrefix() + QStringLiteral("guest/comm/config");
    appLogger.i(QStringLiteral("[API] probing: ") + url);
    // Failures must end as an empty value: an exception leaving here would skip finish(), and a
    // race of failures would never count down to zero.
    try {
        const HttpResponse response = co_await client.get(url);
        co_return _probeAnswerConfig(response, encrypt, secret);
    } catch (const std::exception& e) {
        appLogger.e(QStringLiteral("[API] probe failed (") + baseUrl + QStringLiteral("): ") +
                    QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<ProbeResult>>
_probeFirstAvailable(HttpClient client, QStringList candidates, bool encrypt, QString secret) {
    if (candidates.isEmpty())
        co_return std::nullopt;
    auto race = std::make_shared<ProbeRace>(int(candidates.size()));
    // The probes run on their own; the ones still going when a winner is known finish
    // later and are ignored.
    for (const QString& candidate : candidates)
        runProbe(client, candidate, encrypt, secret, race);
    // Tasks start running when called, so the race may be decided before this point; waiting then
    // would miss the signal and never resume.
    if (!race->decided())
        co_await qCoro(race.get(), &ProbeRace::done);
    co_return race->result();
}

} // namespace ovelin

#include "endpoint_probe.moc"
