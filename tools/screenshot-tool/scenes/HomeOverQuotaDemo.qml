import QtQuick
import Ovelin

// The home page of a plan that used 96 % of its quota: the reset offer.
Rectangle {
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture { plan: "over_quota"; proxyOn: true }
    }
}
