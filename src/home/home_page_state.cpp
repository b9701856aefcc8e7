// State, start-up, tray mirroring and the small actions of the home controller. The
// connection flow lives in home_connection.cpp, the selector and latencies in
// node_selection.cpp.
#include "home/home_page_state.h"

#include "proxy/singbox_service.h"
#include "proxy/tray_service.h"
#include "shell/desktop_window.h"
#include "shell/preferences.h"
#include "shell/timings.h"

#include <QQuickWindow>

namespace ovelin {

namespace {

// The page whose callbacks the tray holds; an older page going away must not clear the
// callbacks of a newer one.
QPointer<HomePageState>& trayOwner() {
    static QPointer<HomePageState> owner;
    return owner;
}

QVariant optionalInt(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

// A name's latency for the view: int, or null when it gave no answer or has no entry.
QVariant latencyIn(const HomePageState::LatencyMap& latencies, const QString& name) {
    const auto it = latencies.constFind(name);
    return it == latencies.cend() ? QVariant::fromValue(nullptr) : optionalInt(*it);
}

} // namespace

HomePageState::HomePageState(QObject* parent)
    : QObject(parent) {
    connect(SingboxService::notifier(), &SingboxServiceSignals::stateChanged, this,
            &HomePageState::tunEnabledChanged);
    updateConnectionState();
    startUp();
}

HomePageState::~HomePageState() {
    m_pollAsks->withdraw();
    m_sheetAsks->withdraw();
    disconnect(m_windowVisibility);
    if (trayOwner() == this || trayOwner().isNull()) {
        TrayService::setOnSystemProxyToggled(nullptr);
        TrayService::setOnTunToggleRequested(nullptr);
        TrayService::setOnNodeSwitched(nullptr);
    }
}

void HomePageState::startUp() {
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
    QPointer self(this);
    TrayService::setOnSystemProxyToggled([self](bool on) {
        if (!self)
            return;
        self->setSystemProxy(on);
        self->_fetchIpLocation();
    });
    TrayService::setOnTunToggleRequested([self](bool) {
        if (self)
            self->_toggleTunMode();
    });
    TrayService::setOnNodeSwitched([self](const QString& name) {
        if (self)
            self->setCurrentNode(name);
    });
}

void HomePageState::_syncTrayState() {
    QMap<QString, int> measured;
    for (auto it = _latencies.cbegin(); it != _latencies.cend(); ++it)
        if (it.value())
            measured.insert(it.key(), int(*it.value()));
    TrayService::updateState(_nodeNames, _coreRunning, _currentNode.value_or(QString()),
                             _systemProxy, measured, SingboxService::tunEnabled());
}

// --- Actions ---------------------------------------------------------------------------

void HomePageState::refresh() {
    const QDateTime now = QDateTime::currentDateTime();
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

QVariant HomePageState::latencyOf(const QString& name) const {
    return latencyIn(_latencies, name);
}

QVariant HomePageState::sheetLatencyOf(const QString& name) const {
    return latencyIn(m_sheet.latencies, name);
}

const NodeList& HomePageState::nodes() const {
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

QString HomePageState::connectionState() const {
    return m_connectionState;
}

QVariantMap HomePageState::toVariant(const LatencyMap& latencies) {
    QVariantMap out;
    for (auto it = latencies.cbegin(); it != latencies.cend(); ++it)
        out.insert(it.key(), optionalInt(it.value()));
    return out;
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
        next = QStringLiteral("preparing");
    else if (_nodeNames.isEmpty())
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

void HomePageState::setSystemProxy(bool value) {
    if (_systemProxy == value)
        return;
    _systemProxy = value;
    emit systemProxyChanged();
}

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
    emit currentNodeChanged();
    emit currentLatencyChanged();
}

void HomePageState::setNodeNames(QStringList value) {
    if (_nodeNames == value)
        return;
    _nodeNames = std::move(value);
    emit nodeNamesChanged();
    updateConnectionState();
}

void HomePageState::setLatencies(LatencyMap value) {
    _latencies = std::move(value);
    emit latenciesChanged();
    emit currentLatencyChanged();
}

void HomePageState::setLatency(const QString& name, std::optional<qint64> latency) {
    _latencies.insert(name, latency);
    emit latenciesChanged();
    if (_currentNode == name)
        emit currentLatencyChanged();
}

void HomePageState::setLatencyLoading(bool value) {
    if (_latencyLoading == value)
        return;
    _latencyLoading = value;
    emit latencyLoadingChanged();
}

void HomePageState::setNoticePaused(bool value) {
    if (_noticePaused == value)
        return;
    _noticePaused = value;
    emit noticePausedChanged();
}

void HomePageState::setSheetTesting(bool value) {
    if (m_sheet.testing == value)
        return;
    m_sheet.testing = value;
    emit sheetTestingChanged();
}

void HomePageState::startSpin() {
    if (++m_spinners == 1)
        emit refreshingChanged();
}

void HomePageState::stopSpin() {
    if (m_spinners > 0 && --m_spinners == 0)
        emit refreshingChanged();
}

} // namespace ovelin
