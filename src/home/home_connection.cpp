// The connection flow of the home controller: subscription, node list, core start and the
// two switches of the connect card.
#include "home/home_page_state.h"

#include "account/update_checker.h"

#include "home/node_signature.h"
#include "home/plan_notifier.h"
#include "home/tun_error_text.h"
#include "links/singbox_subscription.h"
#include "panel/api_client.h"
#include "panel/bounded_json.h"
#include "proxy/singbox_binary.h"
#include "proxy/singbox_service.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/error_text.h"
#include "shell/localization.h"
#include "shell/preferences.h"
#include "shell/timings.h"
#include "shell/worker_thread.h"

#include <QTimer>

namespace ovelin {

namespace {

using Json = nlohmann::ordered_json;

// The signature of a long list takes a while: a worker thread works it out.
QCoro::Task<QString> signatureOf(SharedNodeList nodes) {
    auto sign = [nodes = std::move(nodes)] { return nodeListSignature(*nodes); };
    co_return co_await onWorkerThread(std::move(sign));
}

// The subscription record of a "user/getSubscribe" body, or none when the body is not a
// map with a map "data" (a body that arrived as text is decoded first).
std::optional<SubscribeData> readSubscribeAnswer(Json body) {
    if (body.is_string()) {
        auto decoded = decodeJson(body.get_ref<const std::string&>());
        body = decoded ? std::move(*decoded) : Json();
    }
    if (!body.is_object())
        return std::nullopt;
    const auto data = body.find("data");
    if (data == body.end() || !data->is_object())
        return std::nullopt;
    return SubscribeData::fromJson(*data);
}

// A start failure's own translated text (it names the file and the system's reason), or
// the general one.
QString startFailureText(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const CoreStartError& e) {
        return e.message();
    } catch (const std::exception& e) {
        return extractErrorMessage(e, trId("singbox.start_failed"));
    } catch (...) {
    }
    return trId("singbox.start_failed");
}

} // namespace

QCoro::Task<> HomePageState::_syncConnectionStatus() {
    try {
        const bool running = SingboxService::isRunning();
        if (!running) {
            // A proxy setting left over from an earlier run points at nothing now.
            try {
                co_await SingboxService::clearSystemProxy();
            } catch (...) {
            }
            co_return;
        }
        setCoreRunning(true);
        _syncTrayState();
        _fetchSelectorInfo();
    } catch (...) {
        appLogger.e(QStringLiteral("[Home] sync sing-box status failed: ") +
                    describeError(std::current_exception()));
    }
}

QCoro::Task<> HomePageState::_fetchSubscribe() {
    QPointer self(this);
    _lastRefresh = QDateTime::currentDateTime();
    const bool spinning = _subscribeData.has_value();
    if (spinning) {
        startSpin();
    } else {
        setLoading(true);
        setError(std::nullopt);
    }

    try {
        const Json body = co_await apiClient().get(QStringLiteral("user/getSubscribe"));
        if (!self)
            co_return;
        const std::optional<SubscribeData> record = readSubscribeAnswer(body);
        if (!record) {
            if (!_subscribeData) {
                setError(trId("singbox.parse_failed"));
                setLoading(false);
            }
        } else {
            const SharedNodeList nodes = co_await nodesFor(*record);
            if (!self)
                co_return;
            setSubscribeData(*record);
            PlanNotifier::remind(*record, QDateTime::currentSecsSinceEpoch());
            setLoading(false);
            setError(std::nullopt);
            scheduleUpdateCheck(record->token);
            _fetchIpLocation();
            if (record->plan_id) {
                const QString signature = co_await signatureOf(nodes);
                if (!self)
                    co_return;
                // An empty list starts nothing (and leaves a running core alone); the same
                // list as the running core's needs no restart.
                const bool unchanged = _coreRunning && _nodesKey == signature;
                if (!nodes->empty() && !unchanged)
                    co_await startCore(nodes, signature);
            }
        }
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        appLogger.e(QStringLiteral("[Home] fetch subscribe info failed: ") + describeError(error));
        if (self && !_subscribeData) {
            setError(extractErrorMessage(error, trId("home.fetch_subscribe_failed")));
            setLoading(false);
        }
    }
    if (self && spinning)
        stopSpin();
}

QCoro::Task<SharedNodeList> HomePageState::nodesFor(SubscribeData record) {
    QPointer self(this);
    if (record.subscribe_url.trimmed().isEmpty())
        co_return std::make_shared<const NodeList>();
    const QString url = record.subscribe_url + config::value(u"sub_suffix", QString());
    std::exception_ptr failure;
    try {
        SingboxSubscription::NodesAndMeta fetched =
            co_await SingboxSubscription::fetchNodesAndMeta(url, record.uuid);
        if (self)
            setPanelMeta(fetched.meta);
        co_return std::make_shared<const NodeList>(std::move(fetched.nodes));
    } catch (...) {
        failure = std::current_exception();
    }
    appLogger.w(QStringLiteral("[Home] parse subscription nodes failed: ") +
                describeError(failure));
    co_return self ? _nodes : std::make_shared<const NodeList>();
}

QCoro::Task<> HomePageState::startCore(SharedNodeList nodes, QString signature) {
    QPointer self(this);
    _nodes = nodes;
    const bool restore = std::exchange(m_restoreSwitches, false);
    const bool tun = restore && Preferences::boolean(QStringLiteral("last_enhanced_mode"), false);
    // The selector poll asks the core as soon as it is launched, beside the start check:
    // the node shows as soon as the core answers. A launch again within the same start (the
    // retry after a cache clean-up) begins a new poll for the new process.
    int launches = 0;
    const QMetaObject::Connection launched = connect(
        SingboxService::notifier(), &SingboxServiceSignals::coreLaunched, this, [this, &launches] {
            ++launches;
            m_coreLaunched = true;
            _fetchSelectorInfo();
        });
    std::exception_ptr failure;
    try {
        co_await SingboxService::connectWithNodes(nodes, tun);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure && tun) {
        // Enhanced mode may be refused at login (no one to answer the prompt): connect
        // without it rather than not at all.
        appLogger.w(QStringLiteral("[Home] last enhanced mode not restored: ") +
                    describeError(failure));
        failure = nullptr;
        SingboxService::setTunEnabled(false);
        try {
            co_await SingboxService::connectWithNodes(nodes, false);
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (!self)
        co_return;
    disconnect(launched);
    m_coreLaunched = false;
    if (failure) {
        appLogger.w(QStringLiteral("[Home] load core config failed: ") + describeError(failure));
        // The card says why instead of "preparing" for ever.
        if (!SingboxService::isRunning())
            setCoreProblem(startFailureText(failure), true);
        emit coreStartSettled();
        co_return;
    }
    setCoreProblem({}, false);
    setCoreRunning(true);
    _nodesKey = signature;
    // A poll that already has the core's answer shows it now.
    emit coreStartSettled();
    if (!self)
        co_return;
    if (restore && Preferences::boolean(QStringLiteral("last_system_proxy"), false))
        setSystemProxy(true);
    if (_systemProxy) {
        // The new core listens on a new port: point the system proxy at it.
        bool pointed = true;
        try {
            co_await SingboxService::setSystemProxy();
        } catch (...) {
            pointed = false;
        }
        if (!self)
            co_return;
        if (restore && !pointed)
            setSystemProxy(false);
    }
    if (restore)
        _syncTrayState();
    if (launches == 0)
        _fetchSelectorInfo();
    scheduleRuleSetRefresh();
}

void HomePageState::scheduleUpdateCheck(const QString& subscribeToken) {
    // Once per process, a moment after the page has what it needs; only while the page lives.
    QTimer::singleShot(timings().updateCheckDelay, this, [this, subscribeToken] {
        UpdateChecker::instance()->check(this, subscribeToken);
    });
}

void HomePageState::scheduleRuleSetRefresh() {
    QTimer::singleShot(timings().ruleSetRefreshDelay, SingboxService::notifier(), [] {
        if (const auto port = SingboxService::mixedPort())
            SingboxBinary::updateRuleSetsViaProxy(*port);
    });
}

QCoro::Task<> HomePageState::_toggleHttpProxy() {
    QPointer self(this);
    const bool previous = _systemProxy;
    const bool next = !previous;
    setSystemProxy(next);
    try {
        if (next)
            co_await SingboxService::setSystemProxy();
        else
            co_await SingboxService::clearSystemProxy();
    } catch (...) {
        if (self)
            setSystemProxy(previous);
        co_return;
    }
    Preferences::setBool(QStringLiteral("last_system_proxy"), next);
    if (!self)
        co_return;
    _fetchIpLocation();
    _syncTrayState();
}

QCoro::Task<> HomePageState::_toggleTunMode() {
    if (!_coreRunning || _tunSwitching)
        co_return;
    QPointer self(this);
    setTunSwitching(true);
    const bool previous = SingboxService::tunEnabled();
    const bool requested = !previous;
    SingboxService::setTunEnabled(requested);

    // The restart runs to its end even when the page goes away meanwhile: a stopped core
    // must come back. Only the page's own state is left untouched then.
    const SharedNodeList nodes = _nodes;
    std::exception_ptr failure;
    try {
        if (_systemProxy)
            co_await SingboxService::clearSystemProxy();
        if (self)
            beginSelectorEpoch();
        co_await SingboxService::stop();
        co_await SingboxService::connectWithNodes(nodes, requested, true);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) {
        Preferences::setBool(QStringLiteral("last_enhanced_mode"), requested);
        if (!self)
            co_return;
        setCoreRunning(true);
        if (_systemProxy) {
            bool pointed = true;
            try {
                co_await SingboxService::setSystemProxy();
            } catch (...) {
                pointed = false;
            }
            if (!self)
                co_return;
            // The new core runs either way; the proxy switch shows what is really set.
            if (!pointed)
                setSystemProxy(false);
        }
        _fetchSelectorInfo();
        _syncTrayState();
        setTunSwitching(false);
        co_return;
    }

    appLogger.w(QStringLiteral("[Home] toggle enhanced mode failed: ") + describeError(failure));
    const bool restored = co_await restorePreviousMode(nodes, previous);
    SingboxService::setTunEnabled(previous);
    if (!self)
        co_return;
    if (restored) {
        _fetchSelectorInfo();
    } else {
        // Nothing runs any more: no switch may claim otherwise.
        setSystemProxy(false);
        setCoreRunning(false);
    }
    _syncTrayState();
    AppToast::error(tunToggleErrorText(failure));
    setTunSwitching(false);
}

QCoro::Task<bool> HomePageState::restorePreviousMode(SharedNodeList nodes, bool previousTun) {
    QPointer self(this);
    // The failure may have come before the stop (the proxy could not be cleared): then
    // the old core still runs and only the proxy needs pointing at it again.
    bool running = SingboxService::isRunning();
    if (!running) {
        try {
            co_await SingboxService::connectWithNodes(std::move(nodes), previousTun, true);
            running = true;
        } catch (...) {
            appLogger.w(QStringLiteral("[Home] restarting the previous mode failed: ") +
                        describeError(std::current_exception()));
        }
    }
    const bool proxyWanted = self && _systemProxy;
    if (running && proxyWanted) {
        try {
            co_await SingboxService::setSystemProxy();
        } catch (...) {
        }
    } else if (!running) {
        // Nothing listens on the port any more: give the user back their own setting.
        try {
            co_await SingboxService::clearSystemProxy();
        } catch (...) {
        }
    }
    co_return running;
}

} // namespace ovelin
