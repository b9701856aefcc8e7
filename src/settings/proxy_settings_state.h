#pragma once

#include "settings/settings_page_state.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace ovelin {

// The proxy settings page: where other programs and machines reach the core's mixed
// inbound, and the switch that opens it to the local network (a running core restarts on
// the same ports to follow it).
class ProxySettingsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The settings page that opened this one: its routing mode at first use, and its
    // reload after a refresh here.
    Q_PROPERTY(SettingsPageState* settingsState READ settingsState WRITE setSettingsState NOTIFY
                   stateChanged)
    // Whether the page treats the core as running (it knows a routing mode and a port).
    Q_PROPERTY(bool running READ running NOTIFY stateChanged)
    Q_PROPERTY(bool allowLan READ allowLan NOTIFY stateChanged)
    Q_PROPERTY(QString address READ address NOTIFY stateChanged)

public:
    explicit ProxySettingsState(QObject* parent = nullptr);

    SettingsPageState* settingsState() const { return m_settings; }
    void setSettingsState(SettingsPageState* settings);
    bool running() const;
    bool allowLan() const { return m_allowLan; }
    QString address() const;
    std::optional<QString> localIp() const { return m_localIp; }

    // Reads the stored switch and the machine's address.
    Q_INVOKABLE void start();
    Q_INVOKABLE void setAllowLan(bool on);
    Q_INVOKABLE void copyAddress();
    Q_INVOKABLE void refresh();

    QCoro::Task<> _setAllowLan(bool on);
    QCoro::Task<> _refresh();
    void _resolveLocalIp();

    // The first address of the machine that is not loopback (link-local ones left out).
    static std::optional<QString> firstLocalAddress();
    static void setAddressSourceForTest(std::function<std::optional<QString>()> source);

signals:
    void stateChanged();
    void refreshFinished();

private:
    QPointer<SettingsPageState> m_settings;
    std::optional<QString> m_clashMode;
    bool m_allowLan = false;
    std::optional<QString> m_localIp;
};

} // namespace ovelin
