#pragma once

#include "settings/log_pages_state.h"
#include "settings/settings_page_state.h"
#include "settings/subscription_qr_state.h"

#include <QStringList>
#include <QVariantMap>

namespace ovelin {

// The settings tab's state as the views' tests and the screenshot scenes hand it in: it
// shows what `show` gives it, loads nothing, and records the actions the view asks for.
class SettingsStandIn : public SettingsPageState {
    Q_OBJECT
    // "start", "refresh", "loadClashMode", "setClashMode <mode>", "toggleAutoRenewal",
    // "openWebsite", "openSupport", "chooseLocale <locale>", "signOut", in order.
    Q_PROPERTY(QStringList calls READ calls NOTIFY actionsChanged)

public:
    explicit SettingsStandIn(QObject* parent = nullptr);

    // Registers SettingsStandIn and TrafficLogStandIn in the module "OvelinStandIns" 1.0.
    static void registerForQml();

    // Any of: loading (bool); email (string or null); balance (fen or null); autoRenewal
    // (bool or null); autoRenewalSaving, modeSaving, debugUnlocked (bool); mode (string);
    // modes (list); backendType (the panel family the entries follow, with the build's
    // switches and pages).
    Q_INVOKABLE void show(const QVariantMap& state);
    // Forgets the recorded actions.
    Q_INVOKABLE void clearActions();
    QStringList calls() const { return m_calls; }

    void start() override { record(QStringLiteral("start")); }
    void refresh() override;
    void loadClashMode() override { record(QStringLiteral("loadClashMode")); }
    void setClashMode(const QString& mode) override;
    void toggleAutoRenewal() override { record(QStringLiteral("toggleAutoRenewal")); }
    void openWebsite() override { record(QStringLiteral("openWebsite")); }
    void openSupport() override { record(QStringLiteral("openSupport")); }
    bool chooseLocale(const QString& locale) override;
    void signOut() override { record(QStringLiteral("signOut")); }

signals:
    void actionsChanged();

private:
    void record(const QString& call);

    QStringList m_calls;
};

// The traffic-log page's state with the records a test or scene hands it.
class TrafficLogStandIn : public TrafficLogState {
    Q_OBJECT
public:
    explicit TrafficLogStandIn(QObject* parent = nullptr);

    // loading (bool), error (string), records (list of {u, d, server_rate, record_at} as
    // the panel sends them).
    Q_INVOKABLE void show(const QVariantMap& state);
    void load() override {}
};

// The "import on the phone" card's controller: a reveal shows `link` without asking the
// panel (an empty link shows the failure).
class SubscriptionQrStandIn : public SubscriptionQrState {
    Q_OBJECT
    Q_PROPERTY(QString givenLink MEMBER m_givenLink)
    Q_PROPERTY(int reveals READ reveals NOTIFY changed)
public:
    using SubscriptionQrState::SubscriptionQrState;
    void reveal() override;
    int reveals() const { return m_reveals; }

private:
    QString m_givenLink;
    int m_reveals = 0;
};

} // namespace ovelin
