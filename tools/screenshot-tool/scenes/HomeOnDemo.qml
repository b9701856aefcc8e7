import QtQuick
import Ovelin

// The home page with both switches on.
Rectangle {
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture { proxyOn: true; tunOn: true }
    }
}
