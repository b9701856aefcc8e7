import QtQuick
import Ovelin

// Password reset: the e-mail, the code sent to it, and the new password twice.
AuthFormLayout {
    id: screen

    readonly property alias controller: reset

    title: qsTrId("auth.reset_password")
    subtitle: qsTrId("auth.reset_subtitle")
    buttonText: qsTrId("auth.reset_button")
    showBack: true
    fieldSpacing: 12
    busy: reset.busy
    onSubmitted: reset.submit()

    ForgotPasswordController {
        id: reset
        email: emailField.text
        code: codeRow.text
        password: passwordField.text
        confirmation: confirmField.text
    }

    IosStyleInput {
        id: emailField
        objectName: "emailField"
        width: parent.width
        hint: qsTrId("auth.email_hint")
        inputHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onSubmitted: codeRow.field.forceActiveFocus()
    }

    SendCodeRow {
        id: codeRow
        width: parent.width
        form: reset
        onSubmitted: passwordField.forceActiveFocus()
    }

    IosStyleInput {
        id: passwordField
        objectName: "passwordField"
        width: parent.width
        hint: qsTrId("auth.new_password_hint")
        password: true
        onSubmitted: confirmField.forceActiveFocus()
    }

    IosStyleInput {
        id: confirmField
        objectName: "confirmField"
        width: parent.width
        hint: qsTrId("auth.confirm_password_hint")
        password: true
        onSubmitted: reset.submit()
    }
}
