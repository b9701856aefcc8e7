import QtQuick
import Ovelin
import QtTest

Item {
    width: 400
    height: 400

    IosStyleInput {
        id: secret
        y: 20
        width: 360
        password: true
        text: "hunter2"
    }

    IosStyleInput {
        id: plain
        y: 100
        width: 360
        text: "alice@example.com"
    }

    TestCase {
        name: "IosStyleInput"
        when: windowShown

        function test_eyeTogglesThePassword() {
            const eye = findChild(secret, "eye")
            verify(eye !== null && eye.visible)
            compare(secret.displayText, "•••••••")

            mouseClick(eye)
            compare(secret.displayText, "hunter2")

            mouseClick(eye)
            compare(secret.displayText, "•••••••")
            compare(secret.text, "hunter2")
        }

        function test_plainFieldShowsTextWithoutEye() {
            compare(plain.displayText, "alice@example.com")
            verify(!findChild(plain, "eye").visible)
        }
    }
}
