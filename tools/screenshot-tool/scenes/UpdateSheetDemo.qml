import QtQuick
import Ovelin

// The update sheet over the home page, as the update checker offers it.
Rectangle {
    id: scene
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture { proxyOn: true }
    }

    Component {
        id: sheet
        UpdateSheet {}
    }

    Timer {
        interval: 50
        running: true
        onTriggered: BottomSheets.showAppBottomSheet(scene, sheet, {
            current: "0.1.0", target: "0.2.0",
            url: "https://downloads.example/Ovelin-Setup-0.2.0.exe" })
    }
}
