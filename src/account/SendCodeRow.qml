import QtQuick
import Ovelin

// The e-mail code field with its send button. During the 60-second cooldown the button is
// disabled and shows the seconds left.
Item {
    id: root

    // The screen's controller (RegisterController or ForgotPasswordController).
    property EmailCodeForm form: null
    readonly property int cooldown: form ? form.cooldownSeconds : 0
    property alias text: codeField.text
    property alias field: codeField

    signal submitted()

    implicitWidth: parent ? parent.width : 320
    implicitHeight: 48

    IosStyleInput {
        id: codeField
        objectName: "codeField"
        anchors.left: parent.left
        anchors.right: send.left
        anchors.rightMargin: 10
        hint: qsTrId("auth.code_hint")
        inputHints: Qt.ImhDigitsOnly
        onSubmitted: root.submitted()
    }

    AppButton {
        id: send
        objectName: "sendCodeButton"
        anchors.right: parent.right
        width: Math.max(112, implicitWidth)
        height: parent.height
        variant: "outlined"
        enabled: root.form !== null && root.cooldown === 0
        fadeWhenDisabled: root.cooldown === 0
        text: root.cooldown > 0 ? root.cooldown + "s" : qsTrId("auth.send_code")
        onClicked: root.form.sendCode()
    }
}
