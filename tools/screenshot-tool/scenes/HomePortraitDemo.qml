import QtQuick
import Ovelin

// The home page in the portrait layout, with notices.
Rectangle {
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture { proxyOn: true; withNotices: true }
    }
}
