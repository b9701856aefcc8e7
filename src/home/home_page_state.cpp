// State, start-up, tray mirroring and the small actions of the home controller. The
// connection flow lives in home_connection.cpp, the selector and latencies in
// node_selection.cpp.
#include "home/home_page_state.h"

#include "home/plan_notifier.h"
#include "panel/account_events.h"

#include "home/subscription_view.h"
#include "platform/system_events.h"
#include "proxy/core_supervisor.h"
#include "proxy/singbox_service.h"
#include "proxy/tray_service.h"
#include "shell/desktop_window.h"
#include "shell/localization.h"
#include "shell/preferences.h"
#include "shell/timings.h"

#include <QQuickWindow>

namespace ovelin {

namespace {

// The page whose callbacks the tray holds; an older page going away must not clear the
// callbacks of a newer one.
QPointer<HomePageState>& trayOwner() {
    // The QPointer turns null by itself once the page is destroyed, but it still equals `this`
    // inside the page's own destructor.
    static QPointer<HomePageState> owner;
    return owner;
}

QVariant optionalInt(const std::optional<qint64>& value) {
    // A missing number reaches QML as null, not as 0 or undefined.
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

} // namespace

HomePageState::HomePageState(QObject* parent)
    : HomePageState(Idle{}, parent) {
    connect(SingboxService::notifier(), &SingboxServiceSignals::stateChanged, this,
            &HomePageState::tunEnabledChanged);
    // After money moved the subscription card (expiry, traffic, reset offer) is stale.
    connect(AccountEvents::instance(), &AccountEvents::moneyChanged, this,
            &HomePageState::fetchSubscribe);
    followCoreSupervisor();
    startUp();
}

HomePageState::HomePageState(Idle, QObject* parent)
    : QObject(parent) {
    setUpNoticeTimers();
    updateConnectionState();
}

HomePageState::~HomePageState() {
    m_pollAsks->withdraw();
    m_sheetAsks->withdraw();
    disconnect(m_windowVisibility);
    if (trayOwner() == this || trayOwner().isNull()) {
        TrayService::setOnSystemProxyToggled(nullptr);
        TrayService::setOnTunToggleRequested(nullptr);
        TrayService::setOnNodeSwitched(nullptr);
        TrayService::setNodeList(nullptr);
        PlanNotifier::setOnActivated(nullptr);
    }
}

void HomePageState::startUp() {
    m_restoreSwitches = Preferences::boolean(QStringLiteral("launch_at_login"), false);
    listenToWindowVisibility();
    restoreSavedNode();
    _fetchSubscribe();
    _fetchNotices();
    _syncConnectionStatus();
    registerTrayCallbacks();
}

void HomePageState::restoreSavedNode() {
    if (auto saved = Preferences::find(QStringLiteral("selected_node")))
        setCurrentNode(*saved);
}

// Pauses the carousel while the window is hidden. If no window exists yet, the same connection
// handle first waits for `attached`; `follow` then replaces it with the visibility connection, so
// only one of the two is held at a time.
void HomePageState::listenToWindowVisibility() {
    auto follow = [this](QQuickWindow* window) {
        if (!window)
            return;
        disconnect(m_windowVisibility);
        m_windowVisibility = connect(window, &QWindow::visibleChanged, this,
                                     [this](bool visible) { setNoticePaused(!visible); });
    };
    DesktopWindow* desktop = DesktopWindow::instance();
    if (desktop->window())
        follow(desktop->window());
    else
        m_windowVisibility = connect(desktop, &DesktopWindow::attached, this,
                                     [follow, desktop] { follow(desktop->window()); });
}

void HomePageState::registerTrayCallbacks() {
    trayOwner() = this;
    TrayService::setNodeList(&m_nodes);
    QPointer self(this);
    TrayService::setOnSystemProxyToggled([self](bool on) {
        if (!self)
            return;
        self->setSystemProxy(on);
        Preferences::setBool(QStringLiteral("last_system_proxy"), on);
        self->_fetchIpLocation();
    });
    TrayService::setOnTunToggleRequested([self](bool) {
        if (self)
            self->_toggleTunMode();
    });
    // A click on a plan reminder: the window and the purchase tab.
    PlanNotifier::setOnActivated([self] {
        if (!self)
            return;
        TrayService::_showWindow();
        emit self->purchaseRequested();
    });
    TrayService::setOnNodeSwitched([self](const QString& name) {
        if (self)
            self->setCurrentNode(name);
    });
}

void HomePageState::followCoreSupervisor() {
    CoreSupervisor* supervisor = CoreSupervisor::instance();
    connect(supervisor, &CoreSupervisor::coreDied, this,
            [this](const QString& reason) { onCoreDied(reason); });
    connect(supervisor, &CoreSupervisor::recovered, this, &HomePageState::onCoreRecovered);
    connect(supervisor, &CoreSupervisor::givenUp, this, [this](const QString& reason) {
        setCoreProblem(trId("home.core_gave_up").arg(reason), true);
    });
    connect(SystemEvents::instance(), &SystemEvents::wokeOrMoved, this,
            [this] { onWokeOrMoved(); });
}

QCoro::Task<> HomePageState::onWokeOrMoved() {
    QPointer self(this);
    if (!_coreRunning)
        co_return;
    const bool alive = co_await CoreSupervisor::instance()->checkAlive();
    // A restart under way refreshes all of it once the core runs again.
    if (!self || !alive || !_coreRunning)
        co_return;
    const QStringList names = nodeNames();
    if (!names.isEmpty()) {
        setLatencyLoading(true);
        measureLiveLatencies(names, _selectorEpoch);
    }
    _fetchIpLocation();
}

void HomePageState::onCoreDied(const QString& reason) {
    // The supervisor has put the user's own proxy back: nothing may claim it is on.
    beginSelectorEpoch();
    setCoreRunning(false);
    setSystemProxy(false);
    setCoreProblem(trId("home.core_stopped").arg(reason), false);
    _syncTrayState();
}

void HomePageState::onCoreRecovered(bool proxyOn) {
    setCoreProblem({}, false);
    setCoreRunning(true);
    setSystemProxy(proxyOn);
    _syncTrayState();
    _fetchSelectorInfo();
    _fetchIpLocation();
}

void HomePageState::retryCore() {
    setCoreProblem({}, false);
    if (CoreSupervisor::instance()->gaveUp())
        CoreSupervisor::instance()->retryNow();
    else
        _fetchSubscribe();
}

void HomePageState::setCoreProblem(QString text, bool canRetry) {
    if (m_coreProblem == text && m_coreCanRetry == canRetry)
        return;
    m_coreProblem = std::move(text);
    m_coreCanRetry = canRetry;
    emit coreProblemChanged();
    updateConnectionState();
}

void HomePageState::_syncTrayState() {
    // The setters do not call this, so code that changes one of these flags has to push the new
    // state itself.
    TrayService::updateState(_coreRunning, _systemProxy, SingboxService::tunEnabled());
}

// --- Actions ---------------------------------------------------------------------------

void HomePageState::refresh() {
    const QDateTime now = QDateTime::currentDateTime();
    // _fetchSubscribe also stamps _lastRefresh, so a fetch from start-up or a purchase check holds
    // back the next refresh too.
    if (_lastRefresh && _lastRefresh->msecsTo(now) < timings().homeRefreshInterval.count())
        return;
    _lastRefresh = now;
    _fetchSubscribe();
    _fetchNotices();
}

void HomePageState::resumeCarousel() {
    setNoticePaused(false);
}

void HomePageState::pauseCarousel() {
    setNoticePaused(true);
}

void HomePageState::fetchSubscribe() {
    _fetchSubscribe();
}

void HomePageState::recheckPurchase() {
    if (!_checkingPurchase)
        _recheckPurchase();
}

// The flag stays up for the whole fetch, including a core start it may lead to. _fetchSubscribe
// handles a failed request itself, so the flag comes down then as well.
QCoro::Task<> HomePageState::_recheckPurchase() {
    QPointer self(this);
    setCheckingPurchase(true);
    co_await _fetchSubscribe();
    if (self)
        setCheckingPurchase(false);
}

void HomePageState::setCheckingPurchase(bool value) {
    if (_checkingPurchase == value)
        return;
    _checkingPurchase = value;
    emit checkingPurchaseChanged();
}

void HomePageState::toggleHttpProxy() {
    _toggleHttpProxy();
}

void HomePageState::toggleTunMode() {
    _toggleTunMode();
}

void HomePageState::selectNode(const QString& name) {
    _onNodeSelected(name);
}

void HomePageState::testAllLatencies() {
    _testAllLatencies();
}

const NodeList& HomePageState::coreNodes() const {
    // startCore replaces the shared list, so the reference must not be kept across a suspension;
    // copy the shared pointer instead.
    return *_nodes;
}

QVariant HomePageState::currentLatency() const {
    return _currentNode ? latencyOf(*_currentNode) : QVariant::fromValue(nullptr);
}

// --- Reads for the view -------------------------------------------------------------------

bool HomePageState::tunEnabled() const {
    return SingboxService::tunEnabled();
}

QVariantMap HomePageState::subscribeData() const {
    if (!_subscribeData)
        return {};
    const SubscribeData& s = *_subscribeData;
    return {{QStringLiteral("plan_id"), optionalInt(s.plan_id)},
            {QStringLiteral("token"), s.token},
            {QStringLiteral("expired_at"), optionalInt(s.expired_at)},
            {QStringLiteral("u"), s.u},
            {QStringLiteral("d"), s.d},
            {QStringLiteral("transfer_enable"), s.transfer_enable},
            {QStringLiteral("email"), s.email},
            {QStringLiteral("uuid"), s.uuid},
            {QStringLiteral("subscribe_url"), s.subscribe_url},
            {QStringLiteral("reset_day"), optionalInt(s.reset_day)},
            {QStringLiteral("plan_name"), s.plan ? s.plan->name : QString()}};
}

QVariantMap HomePageState::subscriptionView() const {
    if (!_subscribeData)
        return {};
    // Worked out against the clock at each read.
    return SubscriptionView::toVariant(*_subscribeData, QDateTime::currentDateTime());
}

QString HomePageState::connectionState() const {
    return m_connectionState;
}

// The card and node row states the view draws, derived from the fields in one place.
void HomePageState::updateConnectionState() {
    QString next;
    if (_loading)
        next = QStringLiteral("loading");
    else if (!_subscribeData)
        next = _error ? QStringLiteral("failed") : QStringLiteral("loading");
    else if (!_subscribeData->plan_id)
        next = QStringLiteral("no_subscription");
    else if (!_coreRunning)
        next = m_coreProblem.isEmpty() ? QStringLiteral("preparing") : QStringLiteral("stopped");
    else if (m_nodes.count() == 0)
        next = QStringLiteral("fetching_nodes");
    else
        next = QStringLiteral("ready");
    if (next == m_connectionState)
        return;
    m_connectionState = next;
    emit connectionStateChanged();
}

// --- Setters ---------------------------------------------------------------------------

void HomePageState::setLoading(bool value) {
    if (_loading == value)
        return;
    _loading = value;
    emit loadingChanged();
    updateConnectionState();
}

void HomePageState::setError(std::optional<QString> value) {
    if (_error == value)
        return;
    _error = std::move(value);
    emit errorChanged();
    updateConnectionState();
}

void HomePageState::setSubscribeData(SubscribeData value) {
    if (_subscribeData == value)
        return;
    _subscribeData = std::move(value);
    emit subscribeDataChanged();
    updateConnectionState();
}

void HomePageState::setCoreRunning(bool value) {
    if (_coreRunning == value)
        return;
    _coreRunning = value;
    // Nothing is left to measure on a core that stopped.
    if (!value)
        m_pollAsks->withdraw();
    emit coreRunningChanged();
    updateConnectionState();
}

// Records the switch only and makes no system call, which lets _toggleHttpProxy use it both to
// show the new position early and to roll it back.
void HomePageState::setSystemProxy(bool value) {
    if (_systemProxy == value)
        return;
    _systemProxy = value;
    emit systemProxyChanged();
}

// _toggleTunMode reads this flag to refuse a second switch during a restart.
void HomePageState::setTunSwitching(bool value) {
    if (_tunSwitching == value)
        return;
    _tunSwitching = value;
    emit tunSwitchingChanged();
}

void HomePageState::setCurrentNode(std::optional<QString> value) {
    if (_currentNode == value)
        return;
    _currentNode = std::move(value);
    // Both lists are updated before the signals, so a slot reading them finds the new selection.
    // The latency signal follows because currentLatency is looked up by the current node.
    m_nodes.setSelected(currentNode());
    m_sheetNodes.setSelected(currentNode());
    emit currentNodeChanged();
    emit currentLatencyChanged();
}

void HomePageState::setPanelMeta(const PanelNodeMetaMap& value) {
    m_nodes.setPanelMeta(value);
}

void HomePageState::setNodeNames(const QStringList& value) {
    m_nodes.setNames(value);
    // The node count decides between "fetching_nodes" and "ready".
    updateConnectionState();
}

void HomePageState::setLatencies(const LatencyMap& value) {
    m_nodes.setLatencies(value);
    emit currentLatencyChanged();
}

void HomePageState::setLatency(const QString& name, std::optional<qint64> latency) {
    m_nodes.setLatency(name, latency);
    // With no current node the comparison is false and no signal goes out.
    if (_currentNode == name)
        emit currentLatencyChanged();
}

void HomePageState::setLatencyLoading(bool value) {
    if (_latencyLoading == value)
        return;
    _latencyLoading = value;
    emit latencyLoadingChanged();
}

void HomePageState::setSheetTesting(bool value) {
    if (m_sheet.testing == value)
        return;
    m_sheet.testing = value;
    emit sheetTestingChanged();
}

// Counts overlapping refreshes: two starts and two stops emit once on the first start and once on
// the last stop.
void HomePageState::startSpin() {
    if (++m_spinners == 1)
        emit refreshingChanged();
}

void HomePageState::stopSpin() {
    // The test for zero keeps a surplus stop from driving the count negative.
    if (m_spinners > 0 && --m_spinners == 0)
        emit refreshingChanged();
}

} // namespace ovelin
