#pragma once

#include "home/home_page_state.h"

#include <QStringList>
#include <QVariantMap>

namespace ovelin {

// The home page's state as the views' tests and the screenshot scenes hand it in: it shows
// what `show` gives it, starts nothing, and records the actions the views ask for. The
// node sheet opens and closes as on the real page.
class HomeStandIn : public HomePageState {
    Q_OBJECT
    Q_PROPERTY(int proxyToggles READ proxyToggles NOTIFY actionsChanged)
    Q_PROPERTY(int tunToggles READ tunToggles NOTIFY actionsChanged)
    Q_PROPERTY(int speedTests READ speedTests NOTIFY actionsChanged)
    // "open", "close", "select <name>", "recheck", "fetch", in order.
    Q_PROPERTY(QStringList calls READ calls NOTIFY actionsChanged)

public:
    explicit HomeStandIn(QObject* parent = nullptr);

    // Registers the type as HomeStandIn in the module "OvelinStandIns" 1.0.
    static void registerForQml();

    // Any of: loading, coreRunning, systemProxy, tunEnabled, latencyLoading, sheetTesting,
    // checkingPurchase (bool); currentNode, error (string); nodes (names); latencies (name
    // -> ms or null, on top of what is there); panelMeta (name -> {rate, online}); subscribe (a
    // subscription answer's data object); notices (list of {title, content}; the carousel's timer
    // runs as on the real page); ipLocation ({ip, lat, lng, country, city}); coreProblem (text)
    // with coreCanRetry (bool).
    Q_INVOKABLE void show(const QVariantMap& state);
    // Forgets the recorded actions.
    Q_INVOKABLE void clearActions();

    int proxyToggles() const { return m_proxyToggles; }
    int tunToggles() const { return m_tunToggles; }
    int speedTests() const { return m_speedTests; }
    QStringList calls() const { return m_calls; }

    bool tunEnabled() const override { return m_tunEnabled; }
    void refresh() override {}
    void recheckPurchase() override;
    void fetchSubscribe() override;
    void toggleHttpProxy() override;
    void toggleTunMode() override;
    void selectNode(const QString& name) override;
    bool openNodeSheet() override;
    void closeNodeSheet() override;
    void testAllLatencies() override;
    void retryCore() override;

signals:
    void actionsChanged();
    // A line of the sheet was chosen (after the sheet closed).
    void nodeSelected(const QString& name);

private:
    void record(const QString& call);

    bool m_tunEnabled = false;
    int m_proxyToggles = 0;
    int m_tunToggles = 0;
    int m_speedTests = 0;
    QStringList m_calls;
};

} // namespace ovelin
