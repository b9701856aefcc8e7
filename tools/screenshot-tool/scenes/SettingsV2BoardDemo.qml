import QtQuick
import Ovelin

// The settings tab as a V2Board panel's account shows it.
Rectangle {
    color: Theme.background

    SettingsPage {
        anchors.fill: parent
        bottomClearance: 20
        settingsState: SettingsFixture { backend: "V2Board" }
    }
}
