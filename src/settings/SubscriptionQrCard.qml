import QtQuick
import Ovelin

// "Import on your phone": the subscription link as a QR code and a copy button, shown only
// after a tap, with the warning that the link works like a password.
AppCard {
    id: root

    // Handed in by tests and screenshot scenes; otherwise created here.
    property SubscriptionQrState given: null
    readonly property SubscriptionQrState controller: given !== null ? given : ownController
    readonly property bool revealed: controller !== null && controller.revealed

    SubscriptionQrState { id: ownController }

    padding: 16

    Column {
        width: parent.width
        spacing: 10

        Text {
            width: parent.width
            text: qsTrId("settings.subscription_qr")
            color: Theme.text
            font.pixelSize: 15
            font.weight: Font.DemiBold
        }

        Text {
            objectName: "subscriptionWarning"
            width: parent.width
            text: qsTrId("settings.subscription_warning")
            color: Theme.error
            font.pixelSize: 12
            wrapMode: Text.Wrap
        }

        Pressable {
            id: revealButton
            objectName: "revealSubscription"
            width: parent.width
            height: 44
            visible: !root.revealed
            activeFocusOnTab: true
            action: root.controller !== null && !root.controller.loading
                    ? function () { root.controller.reveal() } : null
            Accessible.role: Accessible.Button
            Accessible.name: qsTrId("settings.subscription_reveal")
            Accessible.onPressAction: if (root.controller !== null) root.controller.reveal()
            Keys.onSpacePressed: if (root.controller !== null) root.controller.reveal()
            Keys.onReturnPressed: if (root.controller !== null) root.controller.reveal()

            Rectangle {
                width: revealButton.width
                height: revealButton.height
                radius: 12
                color: Theme.inputFill
                border.width: revealButton.activeFocus ? 1.5 : 0
                border.color: Theme.primary

                Row {
                    anchors.centerIn: parent
                    spacing: 8

                    SvgIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 18
                        height: 18
                        name: "visibility"
                        color: Theme.primary
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: root.controller !== null && root.controller.loading
                              ? qsTrId("common.loading") : qsTrId("settings.subscription_reveal")
                        color: Theme.primary
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                    }
                }
            }
        }

        Text {
            width: parent.width
            visible: !root.revealed && root.controller !== null && root.controller.error !== ""
            text: root.controller !== null ? root.controller.error : ""
            color: Theme.textMuted
            font.pixelSize: 12
        }

        QrCodeView {
            id: qr
            objectName: "subscriptionQr"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.revealed
            width: 200
            height: 200
            text: root.revealed ? root.controller.link : ""
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTrId("settings.subscription_qr_a11y")
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            visible: root.revealed

            AppButton {
                objectName: "copySubscription"
                width: 130
                text: qsTrId("settings.subscription_copy")
                onClicked: root.controller.copyLink()
                Accessible.role: Accessible.Button
                Accessible.name: text
            }

            AppButton {
                objectName: "hideSubscription"
                width: 100
                variant: "tinted"
                text: qsTrId("settings.subscription_hide")
                onClicked: root.controller.hide()
                Accessible.role: Accessible.Button
                Accessible.name: text
            }
        }
    }
}
