/*
 * Runs the update check in two coroutines, one silent and one that answers with toasts, which
 * share their steps once the subscription token is known. _fetchVersionData picks one source and
 * gives a JSON object or none, _extractPlatformInfo takes version and link from it, and
 * updateAvailable is emitted only when the link passes isOpenableUrl, needsUpdate agrees and the
 * screen still lives. Failed requests for version data are logged and become none; what else is
 * thrown ends in the catch block of the coroutine that was started. m_autoChecked and m_checking
 * turn away a second run.
 */
#include "account/update_checker.h"

#include "panel/api_client.h"
#include "panel/crypto_helper.h"
#include "panel/http_client.h"
#include "panel/user_agent.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/bounded_json.h"
#include "shell/error_text.h"
#include "shell/localization.h"
#include "shell/openable_url.h"
#include "shell/timings.h"

#include <QUrlQuery>

#include <array>

#include <stdexcept>

namespace ovelin {

using Json = nlohmann::ordered_json;

namespace {

constexpr qint64 kMaxManifestBytes = 1024 * 1024;

// The subscription token of a "user/getSubscribe" body; empty when there is none.
QString subscriptionToken(const Json& body) {
    const std::optional<Json> data = extractData(body);
    // Missing data, a missing token and a token that is not text all become the empty string, so
    // _manualCheck has one case to test.
    if (!data || !data->is_object())
        return {};
    const auto token = data->find("token");
    if (token == data->end() || !token->is_string())
        return {};
    return QString::fromStdString(token->get<std::string>());
}

void debug(const QString& text) {
    appLogger.d(QStringLiteral("[UpdateChecker] ") + text);
}

} // namespace

UpdateChecker* UpdateChecker::instance() {
    // Never deleted, so a check suspended at a co_await still finds a valid `this` when it
    // resumes.
    static UpdateChecker* checker = new UpdateChecker;
    return checker;
}

std::optional<Json> UpdateChecker::_readManifest(QString text, const QString& password) {
    if (!password.isEmpty()) {
        text = CryptoHelper::decryptOrPassthrough(text, password);
        debug(QStringLiteral("decrypted: ") + text);
    }
    const QByteArray utf8 = text.toUtf8();
    // The view only points into utf8, so that buffer has to outlive the decodeJson call.
    auto value = decodeJson(std::string_view(utf8.constData(), std::size_t(utf8.size())));
    // A bare `[]` or `"1.2.0"` is valid JSON but is refused here, so callers may look up keys
    // without testing the type again.
    if (!value || !value->is_object())
        return std::nullopt;
    return value;
}

QCoro::Task<std::optional<Json>> UpdateChecker::_fetchFromCustomUrl(QString url, QString password) {
    try {
        HttpClientOptions options;
        options.headers.append({"User-Agent", buildUserAgent().toUtf8()});
        options.limits.connectTimeout = timings().updateManifestTimeout;
        options.limits.receiveTimeout = timings().updateManifestTimeout;
        options.limits.maxBodyBytes = kMaxManifestBytes;
        options.plainTextAnswers = true;
        const HttpClient client(std::move(options));
        const HttpResponse response = co_await client.get(url);
        if (response.status != 200)
            co_return std::nullopt;
        debug(QStringLiteral("raw response: ") + response.text());
        auto manifest = _readManifest(response.text(), password);
        if (!manifest)
            debug(QStringLiteral("custom update URL answer is not a JSON object"));
        co_return manifest;
    } catch (...) {
        debug(QStringLiteral("custom update URL request failed: ") +
              describeError(std::current_exception()));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<Json>> UpdateChecker::_fetchVersionData(QString token) {
    const QString customUrl = config::value(u"update_url", QString());
    // A configured update_url is the sole source: when it fails, none is returned and the panel is
    // not asked instead. The token is unused on this path.
    if (!customUrl.isEmpty()) {
        auto manifest =
            co_await _fetchFromCustomUrl(customUrl, config::value(u"api_secret", QString()));
        co_return manifest;
    }
    try {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("token"), token);
        const Json body = co_await apiClient().get(QStringLiteral("client/app/getVersion"), query);
        const std::optional<Json> data = extractData(body);
        if (data && data->is_object())
            co_return data;
    } catch (...) {
        debug(QStringLiteral("v2board version check failed: ") +
              describeError(std::current_exception()));
    }
    co_return std::nullopt;
}

void UpdateChecker::check(QObject* screen, const QString& subscribeToken) {
    if (m_autoChecked)
        return;
    // Set before the request starts and left set when it fails, so an automatic check that met a
    // dead network is not repeated in this process.
    m_autoChecked = true;
    _check(screen, subscribeToken);
}

// Both parameters are held by value because the coroutine outlives the call to check(): the token
// is a copy, and the QPointer turns null if the screen is destroyed during the fetch.
QCoro::Task<> UpdateChecker::_check(QPointer<QObject> screen, QString token) {
    try {
        const QString current = clientVersion();
        const std::optional<Json> info = co_await _fetchVersionData(token);
        if (!info)
            co_return;
        const PlatformInfo platform = _extractPlatformInfo(*info);
        if (platform.version.isEmpty() || platform.downloadUrl.isEmpty())
            co_return;
        debug(QStringLiteral("current=") + current + QStringLiteral(", target=") +
              platform.version);
        if (!isOpenableUrl(QUrl(platform.downloadUrl))) {
            debug(QStringLiteral("download URL refused: ") + platform.downloadUrl);
            co_return;
        }
        // With 1.9.0 installed and 1.10.0 on offer, the first numbers are equal and 10 > 9 decides
        // for the update; a text comparison would say the opposite.
        if (needsUpdate(current, platform.version) && screen)
            emit updateAvailable(current, platform.version, platform.downloadUrl);
    } catch (...) {
        debug(QStringLiteral("auto check failed: ") + describeError(std::current_exception()));
    }
}

void UpdateChecker::manualCheck(QObject* screen) {
    if (m_checking)
        return;
    _manualCheck(screen);
}

QCoro::Task<> UpdateChecker::_manualCheck(QPointer<QObject> screen) {
    // The task runs at once up to its first suspension, so m_checking is already true when
    // manualCheck returns and a second tap is refused there.
    setChecking(true);
    const auto toast = [&screen](void (*show)(const QString&), const QString& text) {
        if (screen)
            show(text);
    };
    try {
        const Json body = co_await apiClient().get(QStringLiteral("user/getSubscribe"));
        const QString token = subscriptionToken(body);
        if (token.isEmpty()) {
            toast(&AppToast::info, trId("update.no_subscribe_info"));
        } else {
            const QString current = clientVersion();
            const std::optional<Json> info = co_await _fetchVersionData(token);
            const PlatformInfo platform = info ? _extractPlatformInfo(*info) : PlatformInfo{};
            const bool incomplete = platform.version.isEmpty() || platform.downloadUrl.isEmpty();
            // The order of these branches picks the message. A missing info also leaves platform
            // empty, so it must be caught before the incomplete case, which counts as up to date.
            // A link that cannot be opened is reported as a failed check even when the version is
            // not newer.
            if (!info || (!incomplete && !isOpenableUrl(QUrl(platform.downloadUrl)))) {
                toast(&AppToast::info, trId("update.check_failed"));
            } else if (incomplete) {
                toast(&AppToast::success, trId("update.already_latest"));
            } else if (!needsUpdate(current, platform.version)) {
                toast(&AppToast::success, trId("update.already_latest_v").arg(current));
            } else if (screen) {
                emit updateAvailable(current, platform.version, platform.downloadUrl);
            }
        }
    } catch (...) {
        debug(QStringLiteral("manual check failed: ") + describeError(std::current_exception()));
        toast(&AppToast::error, trId("update.check_retry"));
    }
    // Reached after success and after the catch block alike; a co_return further up would leave
    // m_checking true and block later manual checks.
    setChecking(false);
}

void UpdateChecker::setChecking(bool value) {
    if (m_checking == value)
        return;
    m_checking = value;
    emit checkingChanged();
}

void UpdateChecker::resetForTest() {
    m_autoChecked = false;
    m_checking = false;
}

} // namespace ovelin
