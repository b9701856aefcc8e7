import QtQuick
import Ovelin

// The node selector sheet open over the home page.
Rectangle {
    color: Theme.background

    HomePage {
        id: page
        anchors.fill: parent
        homeState: HomeFixture { proxyOn: true }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: page._showNodeSelector()
    }
}
