import QtQuick
import Ovelin

BottomSheetWrapper {
    id: wrapper

    Text {
        text: "Theme"
        color: Theme.text
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }

    Text {
        width: parent.width
        text: "Pick how the client looks. System follows the desktop."
        color: Theme.textMuted
        font.pixelSize: 13
        wrapMode: Text.Wrap
    }

    AppCard {
        width: parent.width
        padding: 4
        Column {
            width: parent.width
            SettingsActionTile { width: parent.width; icon: "dark_mode"; label: "Dark"; action: function () {} }
            SettingsActionTile { width: parent.width; icon: "language"; label: "Follow the system"; busy: true }
        }
    }

    IosStyleInput { width: parent.width; hint: "Coupon code" }

    AppButton {
        width: parent.width
        text: "Apply"
        onClicked: if (wrapper.sheet) wrapper.sheet.dismiss("applied")
    }
}
