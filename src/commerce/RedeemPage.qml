import QtQuick
import Ovelin

// Redeems a gift card: one code field and the button. A redeemed card closes the page and
// reloads the settings' account (its balance may have changed).
Rectangle {
    id: page
    objectName: "redeemPage"

    property SettingsPageState settingsState: null
    property RedeemState controller: ownController

    color: Theme.background

    RedeemState {
        id: ownController
    }

    Connections {
        target: page.controller
        function onCloseRequested() { Navigator.pop() }
        function onSucceeded() {
            if (page.settingsState)
                page.settingsState.reloadUser()
        }
    }

    CommercePageBar {
        id: bar
        title: qsTrId("redeem.title")
        onBackRequested: Navigator.pop()
    }

    Column {
        anchors.top: bar.bottom
        anchors.topMargin: 24
        x: 24
        width: parent.width - 48
        spacing: 16

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 64
            height: 64
            radius: 32
            color: Theme.primarySoft

            SvgIcon {
                anchors.centerIn: parent
                width: 32
                height: 32
                name: "card_giftcard"
                color: Theme.primary
            }
        }

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTrId("redeem.subtitle")
            wrapMode: Text.Wrap
            color: Theme.textMuted
            font.pixelSize: 14
        }

        Item { width: 1; height: 4 }

        IosStyleInput {
            objectName: "codeField"
            width: parent.width
            hint: qsTrId("redeem.code_hint")
            text: page.controller.code
            onTextChanged: page.controller.code = text
            onSubmitted: if (!page.controller.submitting) page.controller.submit()
        }

        AppButton {
            objectName: "redeemButton"
            width: parent.width
            height: 48
            text: page.controller.submitting ? qsTrId("redeem.submitting") : qsTrId("redeem.submit")
            busy: page.controller.submitting
            enabled: !page.controller.submitting
            onClicked: page.controller.submit()
        }
    }
}
