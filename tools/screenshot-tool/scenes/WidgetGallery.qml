import QtQuick
import Ovelin

// The shared widgets side by side, as they look on a page.
Rectangle {
    color: Theme.background

    ScrollShadow {
        anchors.fill: parent
        flickable: page
        color: Theme.background

        Flickable {
            id: page
            anchors.fill: parent
            contentHeight: column.height + 40

            Column {
                id: column
                x: 16
                y: 20
                width: parent.width - 32
                spacing: 14

                Text {
                    text: "Account"
                    color: Theme.textMuted
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    leftPadding: 4
                }

                AppCard {
                    width: parent.width
                    padding: 4
                    Column {
                        width: parent.width
                        SettingsInfoTile { width: parent.width; icon: "mail"; label: "E-mail"; value: "alice@example.com" }
                        Rectangle { x: 50; width: parent.width - 50; height: 0.5; color: Theme.divider }
                        SettingsInfoTile { width: parent.width; icon: "person"; label: "Plan"; value: "Pro · 30 days left" }
                        Rectangle { x: 50; width: parent.width - 50; height: 0.5; color: Theme.divider }
                        SettingsActionTile { width: parent.width; icon: "lock"; label: "Change password"; action: function () {} }
                        Rectangle { x: 50; width: parent.width - 50; height: 0.5; color: Theme.divider }
                        SettingsActionTile { width: parent.width; icon: "refresh"; label: "Check for updates"; busy: true }
                        Rectangle { x: 50; width: parent.width - 50; height: 0.5; color: Theme.divider }
                        SettingsActionTile { width: parent.width; icon: "logout"; label: "Sign out"; destructive: true; action: function () {} }
                    }
                }

                IosStyleInput { width: parent.width; hint: "E-mail address" }
                IosStyleInput { width: parent.width; hint: "Password"; password: true; text: "hunter22" }

                AppButton { width: parent.width; text: "Continue" }
                AppButton { width: parent.width; text: "Continue"; busy: true }
                Row {
                    spacing: 10
                    AppButton { width: (column.width - 10) / 2; variant: "outlined"; text: "Copy log"; icon: "content_copy" }
                    AppButton { width: (column.width - 10) / 2; variant: "danger"; text: "Close"; icon: "power" }
                }

                Row {
                    spacing: 24
                    ActivityIndicator { radius: 20; color: Theme.primary }
                    ActivityIndicator { radius: 10 }
                }
            }
        }
    }
}
