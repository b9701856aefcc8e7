import QtQuick
import Ovelin

// The home page with both switches off.
Rectangle {
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture { proxyOn: false; tunOn: false }
    }
}
