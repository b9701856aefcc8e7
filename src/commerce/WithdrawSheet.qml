import QtQuick
import Ovelin

// The withdrawal sheet: the commission balance, one of the panel's methods and the
// account to pay out to. The panel handles the request as a ticket.
BottomSheetWrapper {
    id: wrapper
    Accessible.name: qsTrId("invite.withdraw")
    // qmllint disable unqualified
    objectName: "withdrawSheet"

    // The page the sheet was opened from; its balance and methods are taken on opening.
    property InvitePageState invite: null
    property WithdrawSheetState controller: ownController

    keyboardAware: true

    WithdrawSheetState {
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
        text: qsTrId("invite.withdraw")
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

    Text {
        text: qsTrId("invite.withdraw")
        color: Theme.textMuted
        font.pixelSize: 13
        font.weight: Font.DemiBold
    }

    Repeater {
        model: wrapper.controller.methods

        Pressable {
            id: option
            required property string modelData
            readonly property bool selected: modelData === wrapper.controller.method
            objectName: "method_" + modelData
            width: parent.width
            height: 46
            action: function () { wrapper.controller.method = option.modelData }

            Rectangle {
                anchors.fill: parent
                radius: 12
                color: option.selected ? Theme.primarySoft : Theme.inputFill
                border.width: option.selected ? 1.5 : 0
                border.color: Theme.primary
            }

            Text {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: option.modelData
                color: option.selected ? Theme.primary : Theme.text
                font.pixelSize: 15
                font.weight: option.selected ? Font.DemiBold : Font.Normal
            }

            SvgIcon {
                visible: option.selected
                anchors.right: parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                name: "check_circle"
                color: Theme.primary
            }
        }
    }

    IosStyleInput {
        objectName: "accountField"
        width: parent.width
        hint: qsTrId("invite.enter_withdraw_account")
        text: wrapper.controller.account
        onTextChanged: wrapper.controller.account = text
        onSubmitted: wrapper.controller.submit()
    }

    AppButton {
        objectName: "confirmWithdraw"
        width: parent.width
        height: 48
        text: wrapper.controller.submitting ? qsTrId("settings.submitting")
                                            : qsTrId("invite.confirm_withdraw")
        busy: wrapper.controller.submitting
        enabled: !wrapper.controller.submitting
        onClicked: wrapper.controller.submit()
    }
}
