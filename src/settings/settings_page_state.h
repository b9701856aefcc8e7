#pragma once

#include "settings/settings_rules.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace ovelin {

// The settings tab: the account (e-mail, balance, auto-renewal), which entries this build
// and panel family show, the routing mode of the core, the website link, the version line
// that unlocks the debug log, the language choice and the sign-out. The dashboard creates
// it once and calls `_loadClashMode` each time the tab is selected.
class SettingsPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool loadingUser READ loadingUser NOTIFY accountChanged)
    Q_PROPERTY(QString email READ email NOTIFY accountChanged)
    Q_PROPERTY(QString balanceText READ balanceText NOTIFY accountChanged)
    // The hint asking for a pull-to-refresh after a failed load.
    Q_PROPERTY(bool accountIncomplete READ accountIncomplete NOTIFY accountChanged)
    Q_PROPERTY(bool autoRenewalKnown READ autoRenewalKnown NOTIFY accountChanged)
    Q_PROPERTY(bool autoRenewal READ autoRenewal NOTIFY accountChanged)
    Q_PROPERTY(bool autoRenewalSaving READ autoRenewalSaving NOTIFY accountChanged)
    // "website" while that action runs, else empty.
    Q_PROPERTY(QString busyAction READ busyAction NOTIFY busyActionChanged)
    Q_PROPERTY(QString mode READ mode NOTIFY modeChanged)
    // The picker's modes: the core's list, or rule and global.
    Q_PROPERTY(QStringList modeList READ modeList NOTIFY modeChanged)
    Q_PROPERTY(int modeIndex READ modeIndex NOTIFY modeChanged)
    Q_PROPERTY(bool modeSaving READ modeSaving NOTIFY modeChanged)
    Q_PROPERTY(QString versionLine READ versionLine CONSTANT)
    Q_PROPERTY(bool debugUnlocked READ debugUnlocked NOTIFY entriesChanged)
    Q_PROPERTY(bool showDeposit READ showDeposit NOTIFY entriesChanged)
    Q_PROPERTY(bool showRedeem READ showRedeem NOTIFY entriesChanged)
    Q_PROPERTY(bool showAutoRenewal READ showAutoRenewal NOTIFY entriesChanged)
    Q_PROPERTY(bool showOrders READ showOrders NOTIFY entriesChanged)
    Q_PROPERTY(bool showTrafficLog READ showTrafficLog NOTIFY entriesChanged)
    Q_PROPERTY(bool showTickets READ showTickets NOTIFY entriesChanged)
    Q_PROPERTY(bool showInvite READ showInvite NOTIFY entriesChanged)
    Q_PROPERTY(bool showSupport READ showSupport NOTIFY entriesChanged)
    Q_PROPERTY(bool showDebugLog READ showDebugLog NOTIFY entriesChanged)
    Q_PROPERTY(bool showUpdateCheck READ showUpdateCheck NOTIFY entriesChanged)
    Q_PROPERTY(bool signingOut READ signingOut NOTIFY signingOutChanged)
    // Launch at login and reconnect: the client starts with the user's session, signs in
    // from the keychain and puts back the last switches (system proxy, enhanced mode, node).
    Q_PROPERTY(bool launchAtLogin READ launchAtLogin NOTIFY launchAtLoginChanged)

public:
    // Loads nothing by itself: the page calls `start` once it is shown.
    explicit SettingsPageState(QObject* parent = nullptr);
    ~SettingsPageState() override;

    bool loadingUser() const { return m_loadingUser; }
    QString email() const;
    QString balanceText() const;
    bool accountIncomplete() const;
    bool autoRenewalKnown() const { return m_autoRenewal.has_value(); }
    bool autoRenewal() const { return m_autoRenewal.value_or(false); }
    bool autoRenewalSaving() const { return m_autoRenewalSaving; }
    QString busyAction() const { return m_busyAction; }
    QString mode() const { return m_mode.value_or(QString()); }
    std::optional<QString> modeValue() const { return m_mode; }
    QStringList modeList() const;
    int modeIndex() const;
    bool modeSaving() const { return m_modeSaving; }
    QString versionLine() const;
    bool debugUnlocked() const { return m_taps.unlocked(); }
    int versionTaps() const { return m_taps.taps(); }
    const settings::Entries& entries() const { return m_entries; }
    bool showDeposit() const { return m_entries.deposit; }
    bool showRedeem() const { return m_entries.redeem; }
    bool showAutoRenewal() const { return m_entries.autoRenewal; }
    bool showOrders() const { return m_entries.orders; }
    bool showTrafficLog() const { return m_entries.trafficLog; }
    bool showTickets() const { return m_entries.tickets; }
    bool showInvite() const { return m_entries.invite; }
    bool showSupport() const { return m_entries.support; }
    bool showDebugLog() const { return m_entries.debugLog; }
    bool showUpdateCheck() const { return m_entries.updateCheck; }
    bool signingOut() const { return m_signingOut; }

    // What the page starts when it is shown first: the account and the routing mode.
    Q_INVOKABLE virtual void start();
    // Pull-to-refresh: the account and the routing mode; `refreshFinished` follows.
    Q_INVOKABLE virtual void refresh();
    // The account again, after a deposit or a redeemed gift card changed the balance.
    Q_INVOKABLE virtual void reloadUser();
    // The settings tab was selected, or the proxy settings page refreshed.
    Q_INVOKABLE virtual void loadClashMode();
    Q_INVOKABLE virtual void setClashMode(const QString& mode);
    // The auto-renewal toggle: asks for the opposite of what the account says.
    Q_INVOKABLE virtual void toggleAutoRenewal();
    bool launchAtLogin() const;
    // Writes or removes the login entry; a failure is a toast naming the system's reason.
    Q_INVOKABLE virtual void setLaunchAtLogin(bool on);
    Q_INVOKABLE virtual void openWebsite();
    // The support chat, opened with the user's subscription when it can be fetched.
    Q_INVOKABLE virtual void openSupport();
    Q_INVOKABLE virtual void tapVersion();
    // The language page's choice: switches, relabels the tray; false for the locale in use.
    Q_INVOKABLE virtual bool chooseLocale(const QString& locale);
    // Confirmed sign-out: clean up, then the sign-in screen replaces every screen.
    Q_INVOKABLE virtual void signOut();

    // The steps behind the entries, awaitable for tests.
    QCoro::Task<> _loadUserInfo();
    QCoro::Task<> _loadClashMode();
    QCoro::Task<> _setClashMode(QString mode);
    QCoro::Task<> _setAutoRenewal(bool on);
    QCoro::Task<> _openWebsite();
    QCoro::Task<> _openSupport();
    QCoro::Task<> _handleLogout();
    QCoro::Task<> _refresh();

    // Where the website entry hands its link; the system browser by default.
    static void setUrlOpenerForTest(std::function<bool(const QString&)> opener);

signals:
    void accountChanged();
    void busyActionChanged();
    void modeChanged();
    void entriesChanged();
    void signingOutChanged();
    void launchAtLoginChanged();
    void refreshFinished(bool ok);

protected:
    void setMode(std::optional<QString> mode, QStringList modes);
    void setBusyAction(const QString& action);

    std::optional<QString> m_email;
    std::optional<qint64> m_balance;
    std::optional<bool> m_autoRenewal;
    bool m_autoRenewalSaving = false;
    bool m_loadingUser = true;
    QString m_busyAction;
    std::optional<QString> m_mode;
    QStringList m_modeList;
    bool m_modeSaving = false;
    settings::VersionTaps m_taps;
    settings::Entries m_entries;
    bool m_signingOut = false;
};

// Sign-out as every screen does it: the system proxy restored (through its journal) and
// the core stopped under one guard, the account's files and nodes forgotten, the support
// chat's stored conversation dropped, the token removed from the keychain. Never fails.
QCoro::Task<> signOutAccount();

} // namespace ovelin
