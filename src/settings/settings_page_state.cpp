/*
 * Drives the settings page: account read-outs, routing mode, website link, support chat and
 * sign-out. Plain slots check their guards and start coroutines, which ask the panel or the core,
 * store the answer in members and emit the matching signal. The page may be destroyed while a
 * request is pending, so coroutines hold a QPointer to it and test that before touching members
 * after a wait. The flags for saving, signing out and busy actions are set before the first wait,
 * which keeps a second tap from starting the same work twice.
 */
#include "settings/settings_page_state.h"

#include "chat/crisp_helper.h"
#include "panel/account_events.h"
#include "panel/api_client.h"
#include "panel/models/json_value_readers.h"
#include "panel/user_agent.h"
#include "proxy/singbox_clash_api.h"
#include "proxy/singbox_service.h"
#include "proxy/tray_service.h"
#include "shell/app_config.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/components/external_links.h"
#include "shell/localization.h"
#include "shell/navigator.h"
#include "shell/openable_url.h"
#include "shell/preferences.h"

#include <QPointer>
#include <QUrl>

namespace ovelin {

using Json = nlohmann::ordered_json;

namespace {

// Written by _setClashMode and read back by _loadClashMode when the core gives no configuration.
// It is not in kAccountPreferences, so the mode survives a sign-out.
const QString kClashModeKey = QStringLiteral("clash_mode");
// The preferences that belong to the signed-in account.
const QStringList kAccountPreferences{QStringLiteral("selected_node")};

// Holds the test's replacement for the browser; while it is empty, links go to ExternalLinks.
std::function<bool(const QString&)>& urlOpener() {
    static std::function<bool(const QString&)> opener;
    return opener;
}

// Hands a web link to the browser only in its safe form: http or https with a host.
bool openWebLink(const QString& url) {
    if (!isOpenableUrl(QUrl(url))) {
        appLogger.w(QStringLiteral("[Settings] refused to open ") + url);
        return false;
    }
    // The replacement is consulted after the URL check, so tests see refusals exactly as users do.
    if (urlOpener())
        return urlOpener()(url);
    return ExternalLinks::instance()->open(url);
}

} // namespace

SettingsPageState::SettingsPageState(QObject* parent)
    : QObject(parent)
    , m_entries(settings::visibleEntries(settings::entryInputsFromConfig(false),
                                         settings::availablePages())) {
    // The read-outs build their "loading" text here; the tab outlives a language change.
    connect(Localization::instance(), &Localization::localeChanged, this,
            &SettingsPageState::accountChanged);
    // The balance shown here follows every payment, deposit, redemption and transfer.
    connect(AccountEvents::instance(), &AccountEvents::moneyChanged, this,
            &SettingsPageState::reloadUser);
}

SettingsPageState::~SettingsPageState() = default;

void SettingsPageState::setUrlOpenerForTest(std::function<bool(const QString&)> opener) {
    urlOpener() = std::move(opener);
}

// --- Read-outs -------------------------------------------------------------------------

QString SettingsPageState::email() const {
    if (m_loadingUser)
        return trId("common.loading");
    return m_email.value_or(QStringLiteral("—"));
}

QString SettingsPageState::balanceText() const {
    if (m_loadingUser)
        return trId("common.loading");
    return settings::balanceText(m_balance);
}

// False while the first load is pending, so that an unanswered request does not count as missing
// data; afterwards true as long as the email or the balance is unknown.
bool SettingsPageState::accountIncomplete() const {
    return !m_loadingUser && (!m_email || !m_balance);
}

// An empty list means the core has named no modes; the defaults then stand in, and modeIndex
// searches the same list that the view shows.
QStringList SettingsPageState::modeList() const {
    return m_modeList.isEmpty() ? settings::defaultModes() : m_modeList;
}

int SettingsPageState::modeIndex() const {
    return settings::modeIndex(modeList(), mode());
}

QString SettingsPageState::versionLine() const {
    // The platform the client runs on, as the User-Agent names it.
    return currentOsName() + QStringLiteral(" · v") + clientVersion();
}

// Signals even when nothing differs, because callers replace mode and list together and rely on
// one signal for both.
void SettingsPageState::setMode(std::optional<QString> mode, QStringList modes) {
    m_mode = std::move(mode);
    m_modeList = std::move(modes);
    emit modeChanged();
}

void SettingsPageState::setBusyAction(const QString& action) {
    if (m_busyAction == action)
        return;
    m_busyAction = action;
    emit busyActionChanged();
}

// --- Entries ----------------------------------------------------------------------------

void SettingsPageState::start() {
    // A QCoro task starts running at the call and carries on when its Task object is dropped, so
    // both loads proceed side by side without being awaited.
    _loadUserInfo();
    _loadClashMode();
}

void SettingsPageState::reloadUser() {
    _loadUserInfo();
}

void SettingsPageState::refresh() {
    _refresh();
}

QCoro::Task<> SettingsPageState::_refresh() {
    QPointer self(this);
    // Both loads are started before either is awaited, so their requests overlap and the refresh
    // takes about as long as the slower one.
    auto user = _loadUserInfo();
    auto mode = _loadClashMode();
    co_await std::move(user);
    co_await std::move(mode);
    if (self)
        emit refreshFinished(m_email.has_value() && m_balance.has_value());
}

void SettingsPageState::loadClashMode() {
    _loadClashMode();
}

void SettingsPageState::setClashMode(const QString& mode) {
    _setClashMode(mode);
}

void SettingsPageState::toggleAutoRenewal() {
    // Until the account has been read the current value is unknown, and there is nothing to flip.
    if (!m_autoRenewal || m_autoRenewalSaving)
        return;
    _setAutoRenewal(!*m_autoRenewal);
}

void SettingsPageState::openWebsite() {
    if (!m_busyAction.isEmpty())
        return;
    _openWebsite();
}

void SettingsPageState::tapVersion() {
    if (!m_taps.tap())
        return;
    // The unlocked state lives only in this list: the constructor builds it with false, so a new
    // page object starts locked again.
    m_entries =
        settings::visibleEntries(settings::entryInputsFromConfig(true), settings::availablePages());
    emit entriesChanged();
    AppToast::info(trId("settings.debug_log_unlocked"));
}

bool SettingsPageState::chooseLocale(const QString& locale) {
    // Choosing the current locale or an unsupported one changes nothing and returns false.
    if (locale == Localization::instance()->locale() ||
        !Localization::supportedLocales().contains(locale))
        return false;
    Localization::instance()->setLocale(locale);
    // The tray builds its labels when its menu is rebuilt, so this has to come after the locale is
    // set.
    TrayService::refreshLabels();
    // Texts made in C++ follow too.
    emit accountChanged();
    emit modeChanged();
    return true;
}

void SettingsPageState::openSupport() {
    _openSupport();
}

void SettingsPageState::signOut() {
    if (m_signingOut)
        return;
    _handleLogout();
}

// --- Account ----------------------------------------------------------------------------

QCoro::Task<> SettingsPageState::_loadUserInfo() {
    QPointer self(this);
    std::optional<settings::AccountInfo> info;
    try {
        const Json body = co_await apiClient().get(QStringLiteral("user/info"));
        if (!self)
            co_return;
        // An answer without data leaves info empty and is treated below like a failed request.
        if (const auto data = extractData(body))
            info = settings::readAccountInfo(*data);
    } catch (const std::exception& e) {
        appLogger.d(QStringLiteral("[Settings] user/info failed: ") + QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    // A failed load keeps the values of an earlier one. The loading flag is cleared either way, so
    // after a failed first load the email reads as a dash instead of staying at "loading".
    if (info) {
        m_email = info->email;
        m_balance = info->balance;
        m_autoRenewal = info->autoRenewal;
    }
    m_loadingUser = false;
    emit accountChanged();
}

QCoro::Task<> SettingsPageState::_setAutoRenewal(bool on) {
    QPointer self(this);
    // Checked here as well as in toggleAutoRenewal, since this coroutine can be called directly.
    if (m_autoRenewalSaving)
        co_return;
    m_autoRenewalSaving = true;
    emit accountChanged();
    try {
        // The panel is sent a number, not a boolean: switching on posts {"auto_renewal": 1}.
        const Json body = {{"auto_renewal", on ? 1 : 0}};
        co_await apiClient().post(QStringLiteral("user/update"), body);
        if (!self)
            co_return;
        // The toggle moves only when the reloaded account says so.
        co_await _loadUserInfo();
    } catch (const std::exception& e) {
        if (self)
            AppToast::error(extractErrorMessage(e, trId("common.submit_failed")));
    }
    if (!self)
        co_return;
    m_autoRenewalSaving = false;
    emit accountChanged();
}

// --- Routing mode ------------------------------------------------------------------------

QCoro::Task<> SettingsPageState::_loadClashMode() {
    QPointer self(this);
    // A running core's own answer wins over the stored mode, which is used only when the core is
    // stopped, gives no configuration or throws.
    const std::optional<QString> stored = Preferences::find(kClashModeKey);
    try {
        if (SingboxService::isRunning()) {
            const std::optional<Json> config = co_await SingboxClashApi::fetchClashConfig();
            if (!self)
                co_return;
            if (config) {
                const Json& mode = json_read::field(*config, "mode");
                std::optional<QString> current;
                // A mode that is not text leaves current empty, while the core's mode list is
                // still taken over.
                if (mode.is_string())
                    current = QString::fromStdString(mode.get<std::string>());
                setMode(current, settings::modeListOf(*config));
                co_return;
            }
        }
    } catch (const std::exception& e) {
        appLogger.d(QStringLiteral("[Settings] loading the routing mode failed: ") +
                    QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    // With nothing stored either, the page starts at "rule".
    setMode(stored.value_or(QStringLiteral("rule")), settings::defaultModes());
}

QCoro::Task<> SettingsPageState::_setClashMode(QString mode) {
    QPointer self(this);
    // The core spells its modes as it likes ("Rule"); the same mode in another case is no
    // change.
    if (m_modeSaving || mode.compare(this->mode(), Qt::CaseInsensitive) == 0)
        co_return;
    // The page shows the new mode at once and returns to this one if the core or the store throws.
    // For example, from "rule" to "global" with a failing core call, the selection goes back to
    // "rule" and the preference is not written.
    const std::optional<QString> old = m_mode;
    m_modeSaving = true;
    setMode(mode, m_modeList);
    try {
        // A stopped core is skipped and only the preference is written. This part uses no members,
        // so the choice is stored even if the page goes away during the wait.
        if (SingboxService::isRunning())
            co_await SingboxClashApi::setClashMode(mode);
        // Put back by the home page after every core start.
        Preferences::setString(kClashModeKey, mode);
    } catch (const std::exception& e) {
        appLogger.d(QStringLiteral("[Settings] setting the routing mode failed: ") +
                    QString::fromUtf8(e.what()));
        if (self)
            setMode(old, m_modeList);
    }
    if (!self)
        co_return;
    m_modeSaving = false;
    // setMode signalled while m_modeSaving was still true; this second signal lets the view see
    // that saving has ended.
    emit modeChanged();
}

// --- Website -----------------------------------------------------------------------------

QCoro::Task<> SettingsPageState::_openWebsite() {
    QPointer self(this);
    // A configured address is opened directly, without a request or a busy state; otherwise the
    // panel is asked for a login link.
    const QString website = config::value(u"website_url", QString());
    if (!website.isEmpty()) {
        if (!openWebLink(website))
            AppToast::error(trId("settings.open_failed"));
        co_return;
    }
    setBusyAction(QStringLiteral("website"));
    try {
        const Json body =
            co_await apiClient().post(QStringLiteral("passport/auth/getQuickLoginUrl"));
        if (!self)
            co_return;
        const auto data = extractData(body);
        if (data && data->is_string() && !data->get_ref<const std::string&>().empty()) {
            if (!openWebLink(QString::fromStdString(data->get<std::string>())))
                AppToast::error(trId("settings.open_failed"));
        }
    } catch (const std::exception& e) {
        if (self) {
            appLogger.d(QStringLiteral("Failed to fetch website URL: ") +
                        QString::fromUtf8(e.what()));
            AppToast::error(extractErrorMessage(e, trId("settings.open_failed")));
        }
    }
    // Reached after success and failure alike; while the action stays set, openWebsite ignores
    // further taps.
    if (self)
        setBusyAction({});
}

// --- Support chat ------------------------------------------------------------------------

QCoro::Task<> SettingsPageState::_openSupport() {
    QPointer self(this);
    std::optional<SubscribeData> subscribe;
    try {
        const Json body = co_await apiClient().get(QStringLiteral("user/getSubscribe"));
        if (!self)
            co_return;
        const auto data = extractData(body);
        if (data && data->is_object())
            subscribe = SubscribeData::fromJson(*data);
    } catch (const std::exception& e) {
        // The chat opens all the same, only without the account's figures.
        appLogger.d(QStringLiteral("[Settings] user/getSubscribe for the chat failed: ") +
                    QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    CrispHelper::open(subscribe);
}

// --- Sign-out ----------------------------------------------------------------------------

QCoro::Task<> signOutAccount() {
    // Uses no page object, so it runs to its end even if the settings page is destroyed meanwhile.
    // An exception from the proxy or core clean-up is logged and does not stop the sign-out.
    try {
        co_await SingboxService::clearSystemProxy();
        co_await SingboxService::stop();
    } catch (const std::exception& e) {
        appLogger.w(QStringLiteral("[Settings] clean-up at sign-out failed: ") +
                    QString::fromUtf8(e.what()));
    }
    SingboxService::forgetAccount();
    // What belongs to this account leaves with it: the node chosen from its node list
    // would otherwise be applied to the next account. Device choices (theme, language,
    // routing mode, LAN sharing) stay.
    for (const QString& key : kAccountPreferences)
        Preferences::remove(key);
    // Puts the tray menu's three states to off, matching a client without a running core.
    TrayService::updateState(false, false, false);
    co_await CrispHelper::reset();
    co_await logout();
}

QCoro::Task<> SettingsPageState::_handleLogout() {
    QPointer self(this);
    m_signingOut = true;
    emit signingOutChanged();
    co_await signOutAccount();
    if (!self)
        co_return;
    // The flag is cleared and signalled before navigation, so that no member is touched after
    // replaceAll, which may remove this page.
    m_signingOut = false;
    emit signingOutChanged();
    Navigator::instance()->replaceAll(QStringLiteral("LoginScreen"));
}

} // namespace ovelin
