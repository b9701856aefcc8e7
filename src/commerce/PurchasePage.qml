import QtQuick
import Ovelin

// PLACEHOLDER until the plan catalogue lands: the commerce feature replaces this file with
// its own PurchasePage.qml.
Item {
    id: page

    Column {
        anchors.centerIn: parent
        spacing: 10

        SvgIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            name: "shopping_bag_outlined"
            color: Theme.textFaint
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("tab.purchase")
            color: Theme.textMuted
            font.pixelSize: 16
        }
    }
}
