import QtQuick
import Ovelin

// The proxy settings page with a running core and LAN access on.
ProxySettingsPage {
    id: page
    settingsState: SettingsFixture {}
    Component.onCompleted: proxyState.setAllowLan(true)
}
