import QtQuick
import Ovelin

// The home page in the landscape phone layout.
Rectangle {
    readonly property size sceneSize: Qt.size(800, 450)
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture { proxyOn: true; withNotices: true }
    }
}
