import QtQuick
import Ovelin

// Asks before signing out; settles with true when confirmed.
BottomSheetWrapper {
    id: wrapper
    Accessible.name: qsTrId("auth.logout")
    objectName: "logoutSheet"

    Text {
        text: qsTrId("auth.logout")
        color: Theme.text
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }

    Text {
        width: parent.width
        text: qsTrId("settings.logout_desc")
        color: Theme.textMuted
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }

    Item { width: 1; height: 4 }

    AppButton {
        objectName: "confirmLogout"
        width: parent.width
        variant: "danger"
        text: qsTrId("settings.confirm_logout")
        onClicked: if (wrapper.sheet) wrapper.sheet.dismiss(true)
    }

    AppButton {
        objectName: "cancelLogout"
        width: parent.width
        variant: "outlined"
        text: qsTrId("common.cancel")
        onClicked: if (wrapper.sheet) wrapper.sheet.dismiss(false)
    }
}
