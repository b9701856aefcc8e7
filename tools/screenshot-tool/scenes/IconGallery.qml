import QtQuick
import Ovelin

// Every icon of assets/icons at tab-bar and hero sizes, to check the drawings.
Rectangle {
    color: Theme.background

    Grid {
        x: 12
        y: 12
        columns: 4
        spacing: 6

        Repeater {
            model: ["home_outlined", "home_filled", "shopping_bag_outlined", "shopping_bag_filled",
                    "settings_outlined", "settings_filled", "check_circle", "error", "info",
                    "wifi_off", "visibility", "visibility_off", "chevron_right", "arrow_back",
                    "arrow_downward", "done", "close", "content_copy", "support_agent", "power",
                    "refresh", "language", "person", "mail", "lock", "dark_mode", "logout"]

            Column {
                required property string modelData
                width: 88
                spacing: 2
                SvgIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40
                    height: 40
                    name: parent.modelData
                    color: Theme.text
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 6
                    SvgIcon { width: 22; height: 22; name: parent.parent.modelData; color: Theme.primary }
                    SvgIcon { width: 18; height: 18; name: parent.parent.modelData; color: Theme.textMuted }
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: parent.modelData
                    color: Theme.textMuted
                    font.pixelSize: 8
                    elide: Text.ElideRight
                }
            }
        }
    }
}
