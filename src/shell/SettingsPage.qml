import QtQuick
import Ovelin

// PLACEHOLDER until the settings feature lands: the settings feature replaces this file
// with its own SettingsPage.qml. The dashboard relies on this interface, keep it:
//   function _loadClashMode()  — the settings tab is selected: reread the routing mode
Item {
    id: page

    function _loadClashMode() {}

    Column {
        anchors.centerIn: parent
        spacing: 10

        SvgIcon {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 48
            height: 48
            name: "settings_outlined"
            color: Theme.textFaint
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTrId("tab.settings")
            color: Theme.textMuted
            font.pixelSize: 16
        }
    }
}
