#pragma once

#include "links/node_record.h"
#include "panel/models/user_subscribe.h"
#include "platform/turn_gate.h"
#include "proxy/ip_location_service.h"
#include "proxy/node_list_model.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <utility>

namespace ovelin {

// The connection controller of the home tab. As soon as it exists it fetches the user's
// subscription, fetches the node list, starts the proxy core with it, keeps the
// system-proxy and enhanced-mode switches, learns the selected node, the node list and the
// latencies from the core's control API, and mirrors all of it into the tray menu.
//
// The view binds to the properties and calls the invokables; "none" values are shown to
// QML as empty text (currentNode, error) or null (a latency).
class HomePageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // A subscription fetch runs while no subscription has been received yet.
    Q_PROPERTY(bool loading READ loading NOTIFY loadingChanged)
    // Text for the subscription card when the first fetch failed; empty otherwise.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    Q_PROPERTY(bool hasSubscribeData READ hasSubscribeData NOTIFY subscribeDataChanged)
    // A subscription was received and it carries a plan.
    Q_PROPERTY(bool hasPlan READ hasPlan NOTIFY subscribeDataChanged)
    // The last subscription answer: plan_id (null without a plan), token, expired_at (null:
    // never), u, d, transfer_enable, email, uuid, subscribe_url, reset_day (null), plan_name;
    // an empty map before the first answer.
    Q_PROPERTY(QVariantMap subscribeData READ subscribeData NOTIFY subscribeDataChanged)
    // What the subscription cards show, worked out at the time of reading (see
    // SubscriptionView::toVariant); an empty map before the first answer.
    Q_PROPERTY(QVariantMap subscriptionView READ subscriptionView NOTIFY subscribeDataChanged)
    Q_PROPERTY(bool coreRunning READ coreRunning NOTIFY coreRunningChanged)
    Q_PROPERTY(bool systemProxy READ systemProxy NOTIFY systemProxyChanged)
    // Enhanced mode (TUN) as the core service holds it.
    Q_PROPERTY(bool tunEnabled READ tunEnabled NOTIFY tunEnabledChanged)
    // An enhanced-mode restart is under way.
    Q_PROPERTY(bool tunSwitching READ tunSwitching NOTIFY tunSwitchingChanged)
    // The selector group's current member; empty when unknown.
    Q_PROPERTY(QString currentNode READ currentNode NOTIFY currentNodeChanged)
    // The selector group's members in the core's order with their latencies, the current
    // one selected; never emptied once filled. The tray's node menu shows the same list.
    Q_PROPERTY(ovelin::NodeListModel* nodes READ nodes CONSTANT)
    // The current node's latency (int, or null).
    Q_PROPERTY(QVariant currentLatency READ currentLatency NOTIFY currentLatencyChanged)
    Q_PROPERTY(bool latencyLoading READ latencyLoading NOTIFY latencyLoadingChanged)
    // A fetch runs while data is already on screen: the refresh icon spins.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool checkingPurchase READ checkingPurchase NOTIFY checkingPurchaseChanged)
    // The panel's visible notices in its order, each {title, content} with both texts
    // trimmed; the carousel is shown while there are any.
    Q_PROPERTY(QVariantList notices READ notices NOTIFY noticesChanged)
    // The carousel's page: the timer moves it on, a swipe or a dot sets it.
    Q_PROPERTY(int noticeIndex READ noticeIndex WRITE setNoticeIndex NOTIFY noticeIndexChanged)
    // The notice carousel does not move on (pointer on it, window hidden, another tab shown).
    Q_PROPERTY(bool noticePaused READ noticePaused NOTIFY noticePausedChanged)
    // One of "loading", "failed", "no_subscription", "preparing", "fetching_nodes", "ready";
    // tunSwitching is shown on top of it.
    Q_PROPERTY(QString connectionState READ connectionState NOTIFY connectionStateChanged)
    // Where the traffic is seen to come from: {ip, lat, lng, country, city}; an empty map
    // while no lookup has succeeded. A failed lookup keeps the last location.
    Q_PROPERTY(QVariantMap ipLocation READ ipLocation NOTIFY ipLocationChanged)
    // Why the core is not running: it stopped on its own (with the reason, while restarts
    // are tried), the restarts were given up, or the start failed (the failure's text).
    // Empty while it runs or is being prepared normally.
    Q_PROPERTY(QString coreProblem READ coreProblem NOTIFY coreProblemChanged)
    // The card offers a retry: restarts were given up, or a start failed.
    Q_PROPERTY(bool coreCanRetry READ coreCanRetry NOTIFY coreProblemChanged)

    // The node selector sheet: a copy of `nodes` taken when it opened (its speed test
    // writes there and to `nodes`; a new member list does not reach it), and its own
    // speed-test flag.
    Q_PROPERTY(bool sheetOpen READ sheetOpen NOTIFY sheetChanged)
    Q_PROPERTY(ovelin::NodeListModel* sheetNodes READ sheetNodes CONSTANT)
    Q_PROPERTY(bool sheetTesting READ sheetTesting NOTIFY sheetTestingChanged)

public:
    // Latencies in milliseconds; none when the node gave no answer.
    using LatencyMap = NodeListModel::LatencyMap;

    explicit HomePageState(QObject* parent = nullptr);
    ~HomePageState() override;

    bool loading() const { return _loading; }
    QString error() const { return _error.value_or(QString()); }
    bool hasSubscribeData() const { return _subscribeData.has_value(); }
    bool hasPlan() const { return _subscribeData && _subscribeData->plan_id.has_value(); }
    QVariantMap subscribeData() const;
    QVariantMap subscriptionView() const;
    bool coreRunning() const { return _coreRunning; }
    bool systemProxy() const { return _systemProxy; }
    virtual bool tunEnabled() const;
    bool tunSwitching() const { return _tunSwitching; }
    QString currentNode() const { return _currentNode.value_or(QString()); }
    NodeListModel* nodes() { return &m_nodes; }
    bool latencyLoading() const { return _latencyLoading; }
    bool refreshing() const { return m_spinners > 0; }
    bool checkingPurchase() const { return _checkingPurchase; }
    QVariantList notices() const { return _notices; }
    int noticeIndex() const { return _noticeIndex; }
    void setNoticeIndex(int index);
    bool noticePaused() const { return _noticePaused; }
    QString connectionState() const;
    QVariantMap ipLocation() const;
    QString coreProblem() const { return m_coreProblem; }
    bool coreCanRetry() const { return m_coreCanRetry; }
    bool sheetOpen() const { return m_sheet.open; }
    NodeListModel* sheetNodes() { return &m_sheetNodes; }
    QVariant currentLatency() const;
    bool sheetTesting() const { return m_sheet.testing; }

    // Typed reads for C++ callers and tests.
    const std::optional<SubscribeData>& subscribe() const { return _subscribeData; }
    QStringList nodeNames() const { return m_nodes.names(); }
    LatencyMap latencyMap() const { return m_nodes.latencies(); }
    // The latency of `name` (int) or null.
    QVariant latencyOf(const QString& name) const { return m_nodes.latencyOf(name); }
    const NodeList& coreNodes() const;
    const std::optional<QString>& nodesKey() const { return _nodesKey; }
    int selectorEpoch() const { return _selectorEpoch; }
    std::optional<QDateTime> lastRefresh() const { return _lastRefresh; }
    const std::optional<IpLocation>& location() const { return _ipLocation; }

    // --- Actions of the view and the dashboard --------------------------------------------
    // The home tab was selected again: refetch when the last fetch started long enough ago.
    Q_INVOKABLE virtual void refresh();
    Q_INVOKABLE virtual void resumeCarousel();
    Q_INVOKABLE virtual void pauseCarousel();
    // The carousel's own pause (pointer pressed on it, or the mouse over it) and its end,
    // which takes effect noticeResume later unless another pause comes first.
    Q_INVOKABLE void _pauseNoticeTimer() { pauseCarousel(); }
    Q_INVOKABLE void _resumeNoticeTimer();
    // Refresh icon, retry button.
    Q_INVOKABLE virtual void fetchSubscribe();
    // "Already purchased": fetches the subscription again, checkingPurchase meanwhile.
    Q_INVOKABLE virtual void recheckPurchase();
    Q_INVOKABLE virtual void toggleHttpProxy();
    Q_INVOKABLE virtual void toggleTunMode();
    // A line of the node selector sheet was tapped (after the sheet closed).
    Q_INVOKABLE virtual void selectNode(const QString& name);
    // Copies the node names and latencies into the sheet; false (and nothing opens) when no
    // node names are known yet.
    Q_INVOKABLE virtual bool openNodeSheet();
    Q_INVOKABLE virtual void closeNodeSheet();
    // The sheet's speed test: a live test of every name of the sheet at once.
    Q_INVOKABLE virtual void testAllLatencies();
    // The card's retry after a failed start or given-up restarts.
    Q_INVOKABLE virtual void retryCore();

    // --- Awaitable forms (tests, and callers that need to know when they end) ------------
    QCoro::Task<> _fetchSubscribe();
    QCoro::Task<> _toggleHttpProxy();
    QCoro::Task<> _toggleTunMode();
    QCoro::Task<> _syncConnectionStatus();
    QCoro::Task<> _fetchSelectorInfo();
    QCoro::Task<> _fetchCachedLatencies(QStringList names, int epoch);
    QCoro::Task<> _onNodeSelected(QString name);
    QCoro::Task<> _testAllLatencies();
    QCoro::Task<> _fetchNotices();
    QCoro::Task<> _recheckPurchase();
    // Looks up the public location, through the core's mixed inbound while the system
    // proxy or enhanced mode routes traffic through the core, else directly.
    QCoro::Task<> _fetchIpLocation();
    // Pushes the connection state to the tray menu (its node list follows `nodes` itself).
    void _syncTrayState();

signals:
    void loadingChanged();
    void errorChanged();
    void subscribeDataChanged();
    void coreRunningChanged();
    void systemProxyChanged();
    void tunEnabledChanged();
    void tunSwitchingChanged();
    void currentNodeChanged();
    void currentLatencyChanged();
    void latencyLoadingChanged();
    void refreshingChanged();
    void checkingPurchaseChanged();
    void noticesChanged();
    void noticeIndexChanged();
    void noticePausedChanged();
    void connectionStateChanged();
    void ipLocationChanged();
    void coreProblemChanged();
    void sheetChanged();
    void sheetTestingChanged();
    // A plan reminder was clicked: the dashboard shows the purchase tab.
    void purchaseRequested();
    // A start of this page has ended, well or not (its check included).
    void coreStartSettled();

private:
    struct Sheet {
        bool open = false;
        // Incremented at each opening, so that a speed test of an earlier opening stops
        // writing once that sheet is gone.
        int generation = 0;
        bool testing = false;
    };

    void startUp();
    void registerTrayCallbacks();
    // Follows the core supervisor: a death, the restarts, a recovery, giving up.
    void followCoreSupervisor();
    void onCoreDied(const QString& reason);
    void onCoreRecovered(bool proxyOn);
    // After a resume or a network change: the core alive (or restarted), the latencies
    // measured again, the location looked up again.
    QCoro::Task<> onWokeOrMoved();
    void listenToWindowVisibility();
    void restoreSavedNode();
    void setUpNoticeTimers();
    void advanceNotice();
    void scheduleUpdateCheck(const QString& subscribeToken);
    void scheduleRuleSetRefresh();

    // Node list of a fresh subscription answer (may keep the old list on failure).
    QCoro::Task<SharedNodeList> nodesFor(SubscribeData record);
    QCoro::Task<> startCore(SharedNodeList nodes, QString signature);
    // After a failed enhanced-mode switch: the core in the mode it had, on the same ports,
    // and the system proxy pointed at it; when that fails too, the user's own proxy setting
    // back. true when a core runs.
    QCoro::Task<bool> restorePreviousMode(SharedNodeList nodes, bool previousTun);
    static bool selectorAlive(const QPointer<HomePageState>& self, int epoch);
    QCoro::Task<bool> untilControlApiAccepts(int epoch);
    // Puts the saved node back into the selector group; the current member to show, or
    // none when the poll is no longer alive.
    QCoro::Task<std::optional<QString>> restoreSavedNodeInCore(QString current, QStringList members,
                                                               int epoch);
    // Puts the saved routing mode back; false when the poll is no longer alive.
    QCoro::Task<bool> restoreSavedMode(int epoch);
    QCoro::Task<> measureLiveLatencies(QStringList names, int epoch);
    QCoro::Task<> measureLiveLatency(QString name, int epoch);
    QCoro::Task<> testSheetLatency(QString name, int sheetGeneration);
    bool sheetStillOpen(int generation) const;

protected:
    // A page that shows what it is given and starts nothing: no fetch, no core, no tray
    // (the views' stand-in in their tests and screenshots).
    struct Idle {};
    HomePageState(Idle, QObject* parent);

    void setLoading(bool value);
    void setError(std::optional<QString> value);
    void setSubscribeData(SubscribeData value);
    void setCoreRunning(bool value);
    void setSystemProxy(bool value);
    void setTunSwitching(bool value);
    void setCurrentNode(std::optional<QString> value);
    void setNodeNames(const QStringList& value);
    // The panel's rate and online data of the nodes (the node sheet's copy follows at its
    // next opening).
    void setPanelMeta(const PanelNodeMetaMap& value);
    void setLatencies(const LatencyMap& value);
    // One result in place: a speed test of thousands of nodes copies no map per result.
    void setLatency(const QString& name, std::optional<qint64> latency);
    // A new selector poll (or none while the core is down): the latency asks of the
    // previous one are withdrawn. The new poll's number.
    int beginSelectorEpoch();
    void setLatencyLoading(bool value);
    void setNoticePaused(bool value);
    void setNotices(QVariantList value);
    void setCheckingPurchase(bool value);
    void setIpLocation(IpLocation value);
    void setSheetTesting(bool value);
    void setCoreProblem(QString text, bool canRetry);

private:
    void startSpin();
    void stopSpin();
    void updateConnectionState();

    bool _loading = true;
    std::optional<QString> _error;
    std::optional<SubscribeData> _subscribeData;
    std::optional<QString> _nodesKey;
    // The list the core was last started with (never null).
    SharedNodeList _nodes = std::make_shared<const NodeList>();
    bool _coreRunning = false;
    // A start of this page has launched its core and its start check is still running:
    // the selector poll already asks the core.
    bool m_coreLaunched = false;
    // The saved node's delay measured while restoring it, until the names are shown.
    std::optional<std::pair<QString, qint64>> m_savedNodeDelay;
    bool _systemProxy = false;
    bool _tunSwitching = false;
    std::optional<QString> _currentNode;
    NodeListModel m_nodes{this};
    NodeListModel m_sheetNodes{this};
    bool _latencyLoading = false;
    int _selectorEpoch = 0;
    std::optional<QDateTime> _lastRefresh;
    bool _checkingPurchase = false;
    std::optional<IpLocation> _ipLocation;
    // Lookups are numbered as they start; an answer is applied only when its lookup is
    // newer than the one whose answer is shown, so a slow older lookup never overwrites
    // a newer location.
    quint64 m_ipLookupsStarted = 0;
    quint64 m_ipLookupShown = 0;
    QVariantList _notices;
    int _noticeIndex = 0;
    // Moves the carousel on while more than one notice is shown.
    QTimer _noticeTimer;
    QTimer m_noticeResume;
    bool _noticePaused = false;

    // Fetches running with data on screen (the refresh icon spins while any does).
    int m_spinners = 0;
    QString m_connectionState;
    QString m_coreProblem;
    bool m_coreCanRetry = false;
    // Launch at login: the first start puts back the last switches (system proxy, enhanced
    // mode) as the user left them.
    bool m_restoreSwitches = false;
    Sheet m_sheet;
    // Latency asks of the current poll and of the open sheet; withdrawn when superseded.
    std::shared_ptr<AskGroup> m_pollAsks = std::make_shared<AskGroup>();
    std::shared_ptr<AskGroup> m_sheetAsks = std::make_shared<AskGroup>();
    QMetaObject::Connection m_windowVisibility;
};

} // namespace ovelin
