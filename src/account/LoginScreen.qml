import QtQuick
import QtQuick.Templates as T
import Ovelin

// Sign-in: e-mail and password, the ways to registration and password reset, and the
// sign-in button. The controller holds the state and talks to the panel.
AuthFormLayout {
    id: screen

    readonly property alias controller: login

    title: qsTrId("auth.login_title").replace("%1", login.brandTitle)
    subtitle: qsTrId("auth.login_subtitle")
    buttonText: qsTrId("auth.login_button")
    busy: login.busy
    onSubmitted: login.submit()
    // The keyboard starts in the first field.
    T.StackView.onActivated: emailField.forceActiveFocus()

    LoginController {
        id: login
        email: emailField.text
        password: passwordField.text
    }

    IosStyleInput {
        id: emailField
        objectName: "emailField"
        width: parent.width
        hint: qsTrId("auth.email_hint")
        inputHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        onSubmitted: passwordField.forceActiveFocus()
    }

    IosStyleInput {
        id: passwordField
        objectName: "passwordField"
        width: parent.width
        hint: qsTrId("auth.password_hint")
        password: true
        onSubmitted: login.submit()
    }

    // Both links on one line where they fit side by side; in longer languages each gets a
    // line of its own, so neither loses its last words.
    Item {
        id: links
        readonly property bool sideBySide: registerLink.implicitWidth + forgotLink.implicitWidth + 16
                                           <= width
        width: parent.width
        height: sideBySide ? 32 : registerLink.height + forgotLink.height

        AuthTextLink {
            id: registerLink
            objectName: "registerLink"
            anchors.left: parent.left
            width: Math.min(implicitWidth, parent.width)
            text: qsTrId("auth.no_account_question")
            onClicked: login.openRegister()
        }

        AuthTextLink {
            id: forgotLink
            objectName: "forgotLink"
            anchors.right: parent.right
            y: links.sideBySide ? 0 : registerLink.height
            width: Math.min(implicitWidth, parent.width)
            horizontalAlignment: Text.AlignRight
            text: qsTrId("auth.forgot_password_question")
            onClicked: login.openForgotPassword()
        }
    }
}
