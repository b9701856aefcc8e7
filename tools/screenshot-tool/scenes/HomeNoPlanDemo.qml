import QtQuick
import Ovelin

// The home page of an account without a plan.
Rectangle {
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture { plan: "no_plan" }
    }
}
