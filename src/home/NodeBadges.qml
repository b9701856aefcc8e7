import QtQuick
import Ovelin

// A node line's marks from the panel: its traffic multiplier when not 1 ("×2") and an
// "offline" mark for a node the panel has not heard from.
Row {
    id: root

    property real uiScale: 1
    property string rateText: ""
    property bool offline: false

    spacing: 4 * uiScale
    visible: rateText !== "" || offline

    Rectangle {
        objectName: "rateBadge"
        visible: root.rateText !== ""
        anchors.verticalCenter: parent.verticalCenter
        width: rateLabel.implicitWidth + 10 * root.uiScale
        height: 18 * root.uiScale
        radius: 5 * root.uiScale
        color: Theme.primarySoft
        Accessible.role: Accessible.StaticText
        Accessible.name: root.rateText !== "" ? qsTrId("home.node_rate_a11y").arg(root.rateText) : ""

        Text {
            id: rateLabel
            anchors.centerIn: parent
            text: root.rateText
            color: Theme.onPrimarySoft
            font.pixelSize: 11 * root.uiScale
            font.weight: Font.DemiBold
        }
    }

    Rectangle {
        objectName: "offlineBadge"
        visible: root.offline
        anchors.verticalCenter: parent.verticalCenter
        width: offlineLabel.implicitWidth + 10 * root.uiScale
        height: 18 * root.uiScale
        radius: 5 * root.uiScale
        color: "transparent"
        border.width: 1
        border.color: Theme.textFaint
        Accessible.role: Accessible.StaticText
        Accessible.name: offlineLabel.text

        Text {
            id: offlineLabel
            anchors.centerIn: parent
            text: qsTrId("home.node_offline")
            color: Theme.textMuted
            font.pixelSize: 11 * root.uiScale
        }
    }
}
