import QtQuick
import Ovelin

AuthFormLayout {
    title: "Create account"
    subtitle: "Sign up with your e-mail; we send you a code."
    buttonText: "Sign up"
    showBack: true

    IosStyleInput { width: parent.width; hint: "E-mail address" }
    IosStyleInput { width: parent.width; hint: "Password"; password: true; text: "hunter22" }
    IosStyleInput { width: parent.width; hint: "Invitation code (optional)" }
}
