import QtQuick
import Ovelin

// The home page of a plan ending within 24 hours: the renew offer.
Rectangle {
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture { plan: "expiring" }
    }
}
