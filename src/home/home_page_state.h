#pragma once

#include "links/node_record.h"
#include "panel/models/user_subscribe.h"
#include "platform/turn_gate.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QMap>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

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
    Q_PROPERTY(bool coreRunning READ coreRunning NOTIFY coreRunningChanged)
    Q_PROPERTY(bool systemProxy READ systemProxy NOTIFY systemProxyChanged)
    // Enhanced mode (TUN) as the core service holds it.
    Q_PROPERTY(bool tunEnabled READ tunEnabled NOTIFY tunEnabledChanged)
    // An enhanced-mode restart is under way.
    Q_PROPERTY(bool tunSwitching READ tunSwitching NOTIFY tunSwitchingChanged)
    // The selector group's current member; empty when unknown.
    Q_PROPERTY(QString currentNode READ currentNode NOTIFY currentNodeChanged)
    // The selector group's members in the core's order; never emptied once filled.
    Q_PROPERTY(QStringList nodeNames READ nodeNames NOTIFY nodeNamesChanged)
    // Outbound name -> milliseconds (int) or null when the node did not answer.
    Q_PROPERTY(QVariantMap latencies READ latencies NOTIFY latenciesChanged)
    // The current node's entry of latencies (int, or null). Views bind to this and to
    // sheetLatencyOf rather than to the maps: turning a map of thousands of nodes into a
    // script object at every test result would make a speed test quadratic.
    Q_PROPERTY(QVariant currentLatency READ currentLatency NOTIFY currentLatencyChanged)
    Q_PROPERTY(bool latencyLoading READ latencyLoading NOTIFY latencyLoadingChanged)
    // A fetch runs while data is already on screen: the refresh icon spins.
    Q_PROPERTY(bool refreshing READ refreshing NOTIFY refreshingChanged)
    Q_PROPERTY(bool checkingPurchase READ checkingPurchase NOTIFY checkingPurchaseChanged)
    // The notice carousel is paused (window hidden or another tab shown).
    Q_PROPERTY(bool noticePaused READ noticePaused NOTIFY noticePausedChanged)
    // One of "loading", "failed", "no_subscription", "preparing", "fetching_nodes", "ready";
    // tunSwitching is shown on top of it.
    Q_PROPERTY(QString connectionState READ connectionState NOTIFY connectionStateChanged)

    // The node selector sheet: copies of nodeNames and latencies taken when it opened, and
    // its own speed-test flag.
    Q_PROPERTY(bool sheetOpen READ sheetOpen NOTIFY sheetChanged)
    Q_PROPERTY(QStringList sheetNames READ sheetNames NOTIFY sheetChanged)
    Q_PROPERTY(QVariantMap sheetLatencies READ sheetLatencies NOTIFY sheetLatenciesChanged)
    // Counts the changes of sheetLatencies: a binding that calls sheetLatencyOf reads this too.
    Q_PROPERTY(int sheetLatencyRevision READ sheetLatencyRevision NOTIFY sheetLatenciesChanged)
    Q_PROPERTY(bool sheetTesting READ sheetTesting NOTIFY sheetTestingChanged)

public:
    // Latencies in milliseconds; none when the node gave no answer.
    using LatencyMap = QMap<QString, std::optional<qint64>>;

    explicit HomePageState(QObject* parent = nullptr);
    ~HomePageState() override;

    bool loading() const { return _loading; }
    QString error() const { return _error.value_or(QString()); }
    bool hasSubscribeData() const { return _subscribeData.has_value(); }
    bool hasPlan() const { return _subscribeData && _subscribeData->plan_id.has_value(); }
    QVariantMap subscribeData() const;
    bool coreRunning() const { return _coreRunning; }
    bool systemProxy() const { return _systemProxy; }
    bool tunEnabled() const;
    bool tunSwitching() const { return _tunSwitching; }
    QString currentNode() const { return _currentNode.value_or(QString()); }
    QStringList nodeNames() const { return _nodeNames; }
    QVariantMap latencies() const { return toVariant(_latencies); }
    bool latencyLoading() const { return _latencyLoading; }
    bool refreshing() const { return m_spinners > 0; }
    bool checkingPurchase() const { return _checkingPurchase; }
    bool noticePaused() const { return _noticePaused; }
    QString connectionState() const;
    bool sheetOpen() const { return m_sheet.open; }
    QStringList sheetNames() const { return m_sheet.names; }
    QVariantMap sheetLatencies() const { return toVariant(m_sheet.latencies); }
    int sheetLatencyRevision() const { return m_sheet.latencyRevision; }
    QVariant currentLatency() const;
    bool sheetTesting() const { return m_sheet.testing; }

    // Typed reads for C++ callers and tests.
    const std::optional<SubscribeData>& subscribe() const { return _subscribeData; }
    const LatencyMap& latencyMap() const { return _latencies; }
    const NodeList& nodes() const;
    const std::optional<QString>& nodesKey() const { return _nodesKey; }
    int selectorEpoch() const { return _selectorEpoch; }
    std::optional<QDateTime> lastRefresh() const { return _lastRefresh; }

    // --- Actions of the view and the dashboard --------------------------------------------
    // The home tab was selected again: refetch when the last fetch started long enough ago.
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void resumeCarousel();
    Q_INVOKABLE void pauseCarousel();
    Q_INVOKABLE void _pauseNoticeTimer() { pauseCarousel(); }
    // Refresh icon, retry button.
    Q_INVOKABLE void fetchSubscribe();
    Q_INVOKABLE void toggleHttpProxy();
    Q_INVOKABLE void toggleTunMode();
    // A line of the node selector sheet was tapped (after the sheet closed).
    Q_INVOKABLE void selectNode(const QString& name);
    // Copies the node names and latencies into the sheet; false (and nothing opens) when no
    // node names are known yet.
    Q_INVOKABLE bool openNodeSheet();
    Q_INVOKABLE void closeNodeSheet();
    // The sheet's speed test: a live test of every name of the sheet at once.
    Q_INVOKABLE void testAllLatencies();
    // The latency of `name` (int) or null.
    Q_INVOKABLE QVariant latencyOf(const QString& name) const;
    // The same from the sheet's copy.
    Q_INVOKABLE QVariant sheetLatencyOf(const QString& name) const;

    // --- Awaitable forms (tests, and callers that need to know when they end) ------------
    QCoro::Task<> _fetchSubscribe();
    QCoro::Task<> _toggleHttpProxy();
    QCoro::Task<> _toggleTunMode();
    QCoro::Task<> _syncConnectionStatus();
    QCoro::Task<> _fetchSelectorInfo();
    QCoro::Task<> _fetchCachedLatencies(QStringList names, int epoch);
    QCoro::Task<> _onNodeSelected(QString name);
    QCoro::Task<> _testAllLatencies();
    // Pushes the connection state to the tray menu.
    void _syncTrayState();

    static QVariantMap toVariant(const LatencyMap& latencies);

signals:
    void loadingChanged();
    void errorChanged();
    void subscribeDataChanged();
    void coreRunningChanged();
    void systemProxyChanged();
    void tunEnabledChanged();
    void tunSwitchingChanged();
    void currentNodeChanged();
    void nodeNamesChanged();
    void latenciesChanged();
    void currentLatencyChanged();
    void latencyLoadingChanged();
    void refreshingChanged();
    void checkingPurchaseChanged();
    void noticePausedChanged();
    void connectionStateChanged();
    void sheetChanged();
    void sheetLatenciesChanged();
    void sheetTestingChanged();

private:
    struct Sheet {
        bool open = false;
        // Incremented at each opening, so that a speed test of an earlier opening stops
        // writing once that sheet is gone.
        int generation = 0;
        QStringList names;
        LatencyMap latencies;
        int latencyRevision = 0;
        bool testing = false;
    };
    void emitSheetLatenciesChanged();

    void startUp();
    void registerTrayCallbacks();
    void listenToWindowVisibility();
    void restoreSavedNode();
    // Work of later home features; their places in the flow are kept.
    void _fetchNotices() {}
    void _fetchIpLocation() {}
    void scheduleUpdateCheck(const QString& subscribeToken);
    void scheduleRuleSetRefresh();

    // Node list of a fresh subscription answer (may keep the old list on failure).
    QCoro::Task<SharedNodeList> nodesFor(SubscribeData record);
    QCoro::Task<> startCore(SharedNodeList nodes, QString signature);
    // After a failed enhanced-mode switch: the core in the mode it had, on the same ports,
    // and the system proxy pointed at it; when that fails too, the user's own proxy setting
    // back. true when a core runs.
    QCoro::Task<bool> restorePreviousMode(SharedNodeList nodes, bool previousTun);
    bool selectorAlive(const QPointer<HomePageState>& self, int epoch) const;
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

    void setLoading(bool value);
    void setError(std::optional<QString> value);
    void setSubscribeData(SubscribeData value);
    void setCoreRunning(bool value);
    void setSystemProxy(bool value);
    void setTunSwitching(bool value);
    void setCurrentNode(std::optional<QString> value);
    void setNodeNames(QStringList value);
    void setLatencies(LatencyMap value);
    // One result in place: a speed test of thousands of nodes copies no map per result.
    void setLatency(const QString& name, std::optional<qint64> latency);
    // A new selector poll (or none while the core is down): the latency asks of the
    // previous one are withdrawn. The new poll's number.
    int beginSelectorEpoch();
    void setLatencyLoading(bool value);
    void setNoticePaused(bool value);
    void setSheetTesting(bool value);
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
    bool _systemProxy = false;
    bool _tunSwitching = false;
    std::optional<QString> _currentNode;
    QStringList _nodeNames;
    LatencyMap _latencies;
    bool _latencyLoading = false;
    int _selectorEpoch = 0;
    std::optional<QDateTime> _lastRefresh;
    bool _checkingPurchase = false;
    bool _noticePaused = false;

    // Fetches running with data on screen (the refresh icon spins while any does).
    int m_spinners = 0;
    QString m_connectionState;
    Sheet m_sheet;
    // Latency asks of the current poll and of the open sheet; withdrawn when superseded.
    std::shared_ptr<AskGroup> m_pollAsks = std::make_shared<AskGroup>();
    std::shared_ptr<AskGroup> m_sheetAsks = std::make_shared<AskGroup>();
    QMetaObject::Connection m_windowVisibility;
};

} // namespace ovelin
