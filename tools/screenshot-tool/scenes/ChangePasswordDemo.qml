import QtQuick
import Ovelin

// The change-password sheet over the settings tab.
Rectangle {
    color: Theme.background

    SettingsPage {
        id: page
        anchors.fill: parent
        settingsState: SettingsFixture {}
    }

    Timer {
        interval: 50
        running: true
        onTriggered: page._openChangePassword()
    }
}
