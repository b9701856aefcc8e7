/*
 * Backs the page with the LAN switch, the proxy address and a routing mode. start reads the stored
 * switch and looks up the address; the port is asked from SingboxService each time and not kept.
 * Changing the switch stores it and restarts a running core, and a refresh asks the core for its
 * mode again. Both run as coroutines that check whether the page still exists after waiting.
 */
#include "settings/proxy_settings_state.h"

#include "nlohmann/json.hpp"
#include "panel/models/json_value_readers.h"
#include "proxy/singbox_clash_api.h"
#include "proxy/singbox_service.h"
#include "settings/clipboard_text.h"
#include "settings/settings_page_state.h"
#include "settings/settings_rules.h"
#include "shell/app_logger.h"
#include "shell/app_toast.h"
#include "shell/localization.h"
#include "shell/preferences.h"

#include <QNetworkInterface>

namespace ovelin {

namespace {

const QString kAllowLanKey = QStringLiteral("allow_lan");

// An empty function means no override, and firstLocalAddress then asks the network interfaces.
std::function<std::optional<QString>()>& addressSource() {
    static std::function<std::optional<QString>()> source;
    return source;
}

} // namespace

ProxySettingsState::ProxySettingsState(QObject* parent)
    : QObject(parent) {}

void ProxySettingsState::setSettingsState(SettingsPageState* settings) {
    if (m_settings == settings)
        return;
    m_settings = settings;
    // Taken once; afterwards only a refresh changes it.
    if (settings && !m_clashMode)
        m_clashMode = settings->modeValue();
    emit stateChanged();
}

// Both parts are needed: a port without a known mode, or the reverse, counts as not running.
bool ProxySettingsState::running() const {
    return m_clashMode.has_value() && SingboxService::mixedPort().has_value();
}

QString ProxySettingsState::address() const {
    return settings::proxyAddress(m_allowLan, m_localIp, SingboxService::mixedPort());
}

void ProxySettingsState::start() {
    m_allowLan = Preferences::boolean(kAllowLanKey, false);
    _resolveLocalIp();
    emit stateChanged();
}

std::optional<QString> ProxySettingsState::firstLocalAddress() {
    if (addressSource())
        return addressSource()();
    // The first match wins, in the order Qt lists interfaces and their addresses; interfaces that
    // are down are skipped.
    for (const QNetworkInterface& iface : QNetworkInterface::allInterfaces()) {
        if (!(iface.flags() & QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry& entry : iface.addressEntries()) {
            const QHostAddress ip = entry.ip();
            if (ip.isLoopback() || ip.isLinkLocal())
                continue;
            return ip.toString();
        }
    }
    return std::nullopt;
}

void ProxySettingsState::setAddressSourceForTest(std::function<std::optional<QString>()> source) {
    addressSource() = std::move(source);
}

void ProxySettingsState::_resolveLocalIp() {
    // When no address is found the previous one is kept and nothing is signalled.
    if (auto ip = firstLocalAddress()) {
        m_localIp = std::move(ip);
        emit stateChanged();
    }
}

void ProxySettingsState::setAllowLan(bool on) {
    _setAllowLan(on);
}

QCoro::Task<> ProxySettingsState::_setAllowLan(bool on) {
    QPointer self(this);
    m_allowLan = on;
    emit stateChanged();
    // Saved before the restart, so the choice lasts even if the core is not running or fails to
    // come back.
    Preferences::setBool(kAllowLanKey, on);
    Preferences::sync();
    if (!SingboxService::isRunning())
        co_return;
    // A failed restart reports itself; the switch keeps the new value.
    bool restarted = false;
    try {
        restarted = co_await SingboxService::restartCore();
    } catch (const std::exception& e) {
        appLogger.w(QStringLiteral("[ProxySettings] restart after the LAN switch failed: ") +
                    QString::fromUtf8(e.what()));
    }
    if (!self)
        co_return;
    emit stateChanged();
    // Shown only after a restart that reported success; without a running core the method has
    // already returned.
    if (restarted)
        AppToast::success(trId(on ? "settings.lan_enabled" : "settings.lan_disabled"));
}

void ProxySettingsState::copyAddress() {
    if (!running())
        return;
    const QString text = address();
    copyToClipboard(text);
    AppToast::success(trId("settings.copied_addr").arg(text));
}

void ProxySettingsState::refresh() {
    _refresh();
}

QCoro::Task<> ProxySettingsState::_refresh() {
    QPointer self(this);
    _resolveLocalIp();
    const auto config = co_await SingboxClashApi::fetchClashConfig();
    if (!self)
        co_return;
    // No config keeps the last known mode. A config whose mode is not a string clears it, which
    // makes running false.
    if (config) {
        const auto& mode = json_read::field(*config, "mode");
        if (mode.is_string())
            m_clashMode = QString::fromStdString(mode.get<std::string>());
        else
            m_clashMode.reset();
        emit stateChanged();
    }
    if (m_settings)
        m_settings->loadClashMode();
    // Sent even when the core returned no config, so a waiting page can end its refresh.
    emit refreshFinished();
}

} // namespace ovelin
