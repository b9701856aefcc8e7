import QtQuick
import Ovelin

// The sign-out question over the settings tab.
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
        onTriggered: page._openLogout()
    }
}
