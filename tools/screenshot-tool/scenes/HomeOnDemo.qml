import QtQuick
import Ovelin
import "qrc:/Ovelin"

// The home page with both switches on.
Rectangle {
    color: Theme.background

    HomePage {
        anchors.fill: parent
        homeState: HomeFixture { systemProxy: true; tunEnabled: true }
    }
}
