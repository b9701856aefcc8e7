import QtQuick
import Ovelin

// The transfer sheet: whole yuan of the commission balance into the account balance.
BottomSheetWrapper {
    id: wrapper
    Accessible.name: qsTrId("invite.transfer")
    objectName: "transferSheet"

    // The page the sheet was opened from; its balance is taken on opening.
    property InvitePageState invite: null
    property TransferSheetState controller: ownController

    keyboardAware: true

    TransferSheetState {
        id: ownController
        page: wrapper.invite
    }

    Connections {
        target: wrapper.controller
        function onCloseRequested() {
            if (wrapper.sheet)
                wrapper.sheet.dismiss(true)
        }
    }

    Text {
        text: qsTrId("invite.transfer")
        color: Theme.text
        font.pixelSize: 18
        font.weight: Font.DemiBold
    }

    Rectangle {
        width: parent.width
        height: 64
        radius: 12
        color: Theme.primarySoft

        Column {
            x: 16
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                text: qsTrId("invite.commission_balance")
                color: Theme.onPrimarySoft
                font.pixelSize: 12
            }

            Text {
                text: wrapper.controller.balanceText
                color: Theme.primary
                font.pixelSize: 20
                font.weight: Font.Bold
            }
        }
    }

    IosStyleInput {
        objectName: "amountField"
        width: parent.width
        hint: qsTrId("invite.transfer_amount")
        inputHints: Qt.ImhDigitsOnly
        text: wrapper.controller.amountText
        onTextChanged: wrapper.controller.amountText = text
        onSubmitted: wrapper.controller.submit()
    }

    AppButton {
        objectName: "confirmTransfer"
        width: parent.width
        height: 48
        text: wrapper.controller.submitting ? qsTrId("common.loading") : qsTrId("common.confirm")
        busy: wrapper.controller.submitting
        enabled: !wrapper.controller.submitting
        onClicked: wrapper.controller.submit()
    }
}
