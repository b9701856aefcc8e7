import QtQuick
import Ovelin

// The home page in the landscape tablet layout.
Rectangle {
    readonly property size sceneSize: Qt.size(1024, 700)
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture { proxyOn: true; withNotices: true }
    }
}
