import QtQuick
import Ovelin

// The first notice open in full over the home page.
Rectangle {
    color: Theme.background

    HomePage {
        id: page
        anchors.fill: parent
        homeState: HomeFixture { proxyOn: true; withNotices: true }
    }

    Timer {
        interval: 50
        running: true
        onTriggered: page._showNoticeDetail(0)
    }
}
